// The hits that a move, a spin, a skill or a lasting effect sends at the monsters. Each chain of the battle carries its
// own, so that two that overlap cannot play or drop each other's.
#pragma once

#include "rules/game/BattleState.hpp"
#include "rules/game/formulas.hpp"
#include "rules/game/scoring.hpp"

namespace game {

struct Hit {
  /// 0 is aimed when the hit is played.
  int slot = 0;
  double baseDamage = 0;
  /// The look and sound of the impact; the advantage is the hero's.
  Element element = Element::None;
  bool absolute = false;
};

struct Attack {
  int petIndex = 0;
  /// None for balls.
  std::optional<EffectType> skillType;
  /// The number on the hero's portrait.
  double damage = 0;
  std::vector<Hit> hits;
};

struct Volley {
  std::vector<Attack> skillAttacks, ballAttacks;
  MoveTotals move;

  bool HasDamage() const;
};

/// Turns the damage that the heroes have gathered into attacks, and clears the multi-strike flags.
Volley BallVolley(BattleState& state);
/// Of a hero that takes part in a spin.
Attack SpinAttack(const BattleState& state, const BattlePet& pet, SpinScore score);
/// Half the damage of the same number of ball groups, before the cats' multiplier.
double SpinDamage(const BattleState& state, const BattlePet& pet);
double SpinHeal(const BattleState& state);
/// The answers to a monster's hit that the team has survived.
std::vector<Attack> onRetaliate(const BattleState& state, int slot, double damage);

struct MoveTicks {
  /// Poison and fire.
  std::vector<Attack> attacks;
  bool monstersCounted = false;
  bool healedBySkill = false, healedByFate = false;
  std::vector<int> readyPets;
};

/// All that the end of a move or a spin sets going, for the combo count in the state.
MoveTicks TickEndOfMove(BattleState& state);

/// Aims the hit if need be, and takes its damage off the monster. Nothing when there is no damage or no monster.
std::optional<double> PlayHit(BattleState& state, const Attack& attack, Hit& hit, MoveTotals move);

}  // namespace game
