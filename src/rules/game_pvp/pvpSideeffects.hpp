// The timed effects that skills put on a side of a PvP fight: at most one of each kind, never stacked or refreshed.
#pragma once

#include "rules/game_pvp/PvPState.hpp"

namespace game_pvp::pvpSideeffects {

/// Whether the kind goes on the other side, and not on the caster's.
bool IsHostile(EffectKind kind);
bool canApplySideEffect(const PvPTeamState& state, const PvPSideEffect& effect);
void addSideEffect(PvPSideEffects& effects, const PvPSideEffect& effect);
/// Ages the side's effects, and moves those that have run out to `removedEffects`.
void roundStartUpdate(PvPTeamState& state);

double GetSideeffectAttackMultiplier(const PvPSideEffects& effects, const PvPPetStats& hero);
/// The share of damage that is cut; negative when more is taken.
double GetSideeffectDefendMultiplier(const PvPSideEffects& effects);
double GetSideeffectRetaliateMultipier(const PvPSideEffects& effects);
double GetSideeffectDotDamage(const PvPSideEffects& effects);

}  // namespace game_pvp::pvpSideeffects
