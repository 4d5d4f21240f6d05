// The base of the battle's timed chains. A chain owns every delay after which the state changes, so that nothing waits
// for a transition, and its timers end with the battle.
#pragma once

#include "game/BattleContext.hpp"
#include "platform/Object.hpp"
#include "platform/Scheduler.hpp"
#include "rules/game/BattleState.hpp"

namespace game::chains {

struct Fight;

/// From the start of a projectile to its arrival.
constexpr double kFlightMs = 250;

/// Why the monsters get a phase.
enum class PhaseCause {
  Opening,
  /// A move, a spin or a hero's skill, which the phase brings to its end.
  Turn,
  /// A hit sent back during another phase, which still has its own closing step to come.
  Retaliation,
};

class Chain {
 public:
  explicit Chain(Fight& fight);
  Chain(const Chain&) = delete;
  Chain& operator=(const Chain&) = delete;

 protected:
  void After(double ms, platform::Callback step) const;
  void Play(std::string_view sound) const;
  void PlayComboSound(int combo) const;
  void PlayDamageSound(Element element) const;

  Fight& fight_;
  const BattleContext& context_;
  BattleState& state_;
  BattleEffects& vfx_;
};

}  // namespace game::chains
