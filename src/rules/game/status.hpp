// How effects, seals and cool-downs run their course from turn to turn and from round to round.
#pragma once

#include <initializer_list>

#include "rules/game/BattleState.hpp"
#include "rules/game/SavedBattle.hpp"

namespace game {

/// Without an element the monster goes back to its own, unless an ignite, freeze or petrify still holds it.
void game_SwitchMonsterElement(const BattleState& state, BattleMonster& monster, std::optional<Element> element = {});
/// Null for a kind whose turns are not shown.
int* CounterOf(BattleState& state, EffectType type);
/// Takes the kinds off a list, without their icons or their own ending, and answers those that were on it.
std::vector<EffectType> RemoveEffects(Effects& effects, std::initializer_list<EffectType> types);

/// A hero's first seal removes its effects, its fate's too, so the total HP may fall.
void game_SealPetSkills(BattleState& state, const std::vector<Seal>& seals);
/// Whether a seal ended.
bool CountSealsDown(BattleState& state);

/// At the end of a monster phase: the player's effects count down, and those that have run out go.
void TickPlayerEffects(BattleState& state);
/// At the start of a round: the effects that last for one round go.
void onRound(BattleState& state);
void TickMonsterEffects(BattleState& state);
/// Nothing counts down under a freeze or a petrify.
void CountMonstersDown(BattleState& state);
/// The heroes that are ready afterwards.
std::vector<int> CountPetsDown(BattleState& state);

/// Starts the time of a move, in milliseconds; a "petMove" effect also holds the move open.
double StartMoveTime(BattleState& state);
/// A monster without HP is set to exactly 0 and releases the locked target. Whether there was one.
bool SettleFallenMonsters(BattleState& state);
/// Every seal ends at once, as at a paid continue. Whether there was one.
bool LiftSeals(BattleState& state);

}  // namespace game
