// The ten kinds of fate, as the effects that they put on the player's list for the whole battle.
#pragma once

#include "rules/game/BattleState.hpp"

namespace game {

/// Empty for no fate and for an unknown kind. A bundle that comes to list itself is not followed again.
Effects FateEffects(const utils::Repository<utils::FateKind>& fates, int fateid, const BattlePet& pet);
/// Puts the hero's fate to work: at the start of the battle, and whenever its seal ends.
void processFateSkill(BattleState& state, const BattlePet& pet);

/// After a hit that left no HP: whether the team is saved, with 1 HP. The last fate that is asked decides.
bool onFateRevive(BattleState& state, double damage);
/// Whether there was such a fate.
bool onFateHealOnClear(BattleState& state);
/// The number of balls beyond three from which a group of this colour earns a plus ball.
double onFateBallPlus(const BattleState& state, int colour);
/// Whether a group of the colour also heals, by a "healOnEle" fate.
bool onFateHealOnEle(const Effect& effect, int colour);

}  // namespace game
