/*
 * Keeps a side's timed effects in a map keyed by kind, ages them at the start of a round and reads
 * the fight's modifiers from those left. An absent effect reads as the neutral value, so callers
 * need not check for it.
 */
#include "rules/game_pvp/pvpSideeffects.hpp"

#include "rules/game_pvp/pvpFateskills.hpp"

namespace game_pvp::pvpSideeffects {
namespace {

double ModifierOf(const PvPSideEffects& effects, EffectKind kind) {
  const PvPSideEffect* effect = utils::Find(effects, kind);
  return effect ? effect->modifier : 0;
}

}  // namespace

bool IsHostile(EffectKind kind) { return kind == EffectKind::petPoison || kind == EffectKind::petDebuffDef; }

bool canApplySideEffect(const PvPTeamState& state, const PvPSideEffect& effect) {
  return !state.sideEffects.contains(effect.type);
}

// Overwrites an effect of the same kind, so canApplySideEffect has to be asked first to keep the
// running one.
void addSideEffect(PvPSideEffects& effects, const PvPSideEffect& effect) { effects[effect.type] = effect; }

void roundStartUpdate(PvPTeamState& state) {
  // The list holds only what ran out in this call.
  state.removedEffects.clear();
  for (auto& [kind, effect] : state.sideEffects) {
    effect.duration -= 1;
    // A duration of 1 ends at the next call, and 2 lasts through one more.
    if (effect.duration <= 0) state.removedEffects.push_back(effect);
  }
  // Erasing waits until the loop over the map is done, as it would invalidate the loop's iterator.
  for (const PvPSideEffect& effect : state.removedEffects) state.sideEffects.erase(effect.type);
}

double GetSideeffectAttackMultiplier(const PvPSideEffects& effects, const PvPPetStats& hero) {
  const PvPSideEffect* buff = utils::Find(effects, EffectKind::petBuffAtk);
  return buff && pvpFateskills::Matches(buff->petType, buff->targetElement, &hero) ? buff->modifier : 1;
}

double GetSideeffectDefendMultiplier(const PvPSideEffects& effects) {
  // A buff of 0.25 and a debuff of 0.5 give -0.25.
  return ModifierOf(effects, EffectKind::petBuffDef) - ModifierOf(effects, EffectKind::petDebuffDef);
}

double GetSideeffectRetaliateMultipier(const PvPSideEffects& effects) {
  return ModifierOf(effects, EffectKind::petRetaliate);
}

double GetSideeffectDotDamage(const PvPSideEffects& effects) {
  const PvPSideEffect* poison = utils::Find(effects, EffectKind::petPoison);
  return poison ? poison->dotDmg : 0;
}

}  // namespace game_pvp::pvpSideeffects
