// The numbers of a battle: damage, heals and multipliers, with the hooks through which effects change them. Several
// effects act on one value in the order of their list.
#pragma once

#include "rules/game/BattleState.hpp"

namespace game {

double TotalHP(const BattleState& state);
double ComboMultiplier(const BattleState& state, int combo);
/// For the last scored group of the colour; rounded down.
double BallDamage(const BattleState& state, const BattlePet& pet, int colour);
double BallDamage(const BattleState& state, const BattlePet& pet);
/// Of all heroes, sealed or not, for the last scored group of the colour; not rounded.
double TeamHeal(const BattleState& state, int colour);

/// What a move brings to each of its ball hits.
struct MoveTotals {
  int combo = 0;
  /// The number of different elements that attack.
  int elements = 0;
};

/// The combo multiplier and the fates' raises; not rounded.
double RaiseBallHit(const BattleState& state, double damage, MoveTotals move);
/// A hit on a monster: at least 1, but -1 for a base of 0.
double game_CalculatePlayerDamage(const BattleState& state, const BattleMonster& monster, double base, Element element,
                                  bool absolute = false);
/// A monster's attack. Its attack buff replaces the given damage, even by a lower one.
double game_CalculateMonsterDamage(const BattleMonster& monster, std::optional<double> damage = {});
/// What the team's defence effects leave of a monster's hit; it may be below 0.
double DamageAfterDefence(const BattleState& state, Element attacker, double damage);
/// The slot that an attack without a target goes to; 0 when no monster is live.
int game_AssignSelectedMonster(const BattleState& state, Element element);

}  // namespace game
