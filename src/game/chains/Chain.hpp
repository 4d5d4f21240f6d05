// The base of the battle's timed chains. A chain owns every delay after which the state changes, so that nothing waits
// for a transition, and its timers end with the battle.
#pragma once

#include "game/rules/BattleState.hpp"
#include "ui/Module.hpp"

namespace game {
class BattleEffects;
}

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

class Chain : protected ui::Module {
 public:
  explicit Chain(Fight& fight);

 protected:
  void After(double ms, ui::Callback step) const;
  void PlayComboSound(int combo) const;
  void PlayDamageSound(Element element) const;

  Fight& fight_;
  BattleState& state_;
  BattleEffects& vfx_;
};

}  // namespace game::chains
