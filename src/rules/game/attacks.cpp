/*
 * Turns gathered damage and lasting effects into attacks on monster slots, then lands them one hit
 * at a time. The builders return plain Attack values, and a monster's HP falls when PlayHit takes
 * one of their hits. A ball hit carries damage without the combo, which PlayHit adds through
 * RaiseBallHit, so the volley's MoveTotals must travel with it. TickEndOfMove reads state.combo,
 * so the combo must still be in the state when it runs.
 */
#include "rules/game/attacks.hpp"

#include <algorithm>
#include <cmath>

#include "rules/game/fateskills.hpp"
#include "rules/game/status.hpp"

namespace game {
namespace {

using enum EffectType;

constexpr double kSpinShare = 0.5;

// A single-target attack carries one hit for slot 0, which PlayHit aims later. Otherwise each live
// monster gets a hit of the full damage, and with none live the list stays empty.
Attack BallAttack(const BattleState& state, const BattlePet& pet, double damage, bool everyMonster) {
  Attack attack{.petIndex = pet.index, .damage = damage};
  if (!everyMonster) attack.hits.push_back({0, damage, pet.colourtype});
  for (const BattleMonster& monster : state.monsters) {
    if (everyMonster && monster.IsLive()) attack.hits.push_back({monster.index, damage, pet.colourtype});
  }
  return attack;
}

/// Poison passes any defence and shows its number on the hero; fire does neither.
Attack DamageOverTime(const BattleState& state, const Effect& effect) {
  const bool poison = effect.effectType == petPoison;
  // Fire leaves the portrait number at 0, so HasDamage has to test for petIgnite as well.
  Attack attack{.petIndex = effect.petIndex, .skillType = effect.effectType, .damage = poison ? effect.amount : 0};
  for (const BattleMonster& monster : state.monsters) {
    if (!monster.IsLive() || monster.IsImmune()) continue;
    attack.hits.push_back({monster.index, effect.amount, poison ? Element::Wood : Element::Fire, poison});
  }
  return attack;
}

void TickLastingEffects(BattleState& state, MoveTicks& ticks) {
  ticks.monstersCounted = !state.Has(petFreeze) && !state.Has(petPetrify);
  CountMonstersDown(state);
  for (const Effect& effect : state.playerEffects) {
    if (effect.effectType == petHeal) {
      state.Heal(effect.amount);
      ticks.healedBySkill = true;
    } else if (effect.effectType == petPoison || effect.effectType == petIgnite) {
      if (Attack attack = DamageOverTime(state, effect); !attack.hits.empty()) ticks.attacks.push_back(attack);
    }
  }
  TickMonsterEffects(state);
}

}  // namespace

bool Volley::HasDamage() const {
  const auto strikes = [](const Attack& attack) { return attack.damage > 0 || attack.skillType == petIgnite; };
  return std::ranges::any_of(skillAttacks, strikes) || std::ranges::any_of(ballAttacks, strikes);
}

Volley BallVolley(BattleState& state) {
  Volley volley{.move = {.combo = state.combo}};
  if (state.Has(petStrikeAll)) state.game_SetMultiStrike(true);
  for (int colour = 1; colour <= kColourCount; ++colour) {
    const std::size_t before = volley.ballAttacks.size();
    for (const BattlePet& pet : state.pets) {
      if (Code(pet.colourtype) != colour || pet.IsSealed() || pet.dmgValue <= 0) continue;
      volley.ballAttacks.push_back(BallAttack(state, pet, pet.dmgValue, state.multiStrike[colour]));
    }
    // A colour counts once however many heroes attack with it: two of one colour and one of
    // another make 2.
    if (volley.ballAttacks.size() > before) ++volley.move.elements;
  }
  state.game_SetMultiStrike(false);
  return volley;
}

Attack SpinAttack(const BattleState& state, const BattlePet& pet, SpinScore score) {
  // Rounded once, after both factors: ball damage 101 with a multiplier of 1.5 gives 75.75, so 75.
  const double base = std::max(1.0, std::floor(BallDamage(state, pet) * kSpinShare * score.multiplier));
  return BallAttack(state, pet, base, score.hitsEveryMonster);
}

double SpinDamage(const BattleState& state, const BattlePet& pet) {
  return std::floor(BallDamage(state, pet) * kSpinShare);
}

double SpinHeal(const BattleState& state) { return TeamHeal(state, Code(Element::Heart)) * kSpinShare; }

std::vector<Attack> onRetaliate(const BattleState& state, int slot, double damage) {
  std::vector<Attack> attacks;
  for (const Effect& effect : state.playerEffects) {
    if (effect.effectType != petRetaliate) continue;
    const double base = damage * effect.percent;
    attacks.push_back({effect.petIndex, petRetaliate, base, {{slot, base, effect.element}}});
  }
  return attacks;
}

MoveTicks TickEndOfMove(BattleState& state) {
  MoveTicks ticks;
  const bool afterReset = !RemoveEffects(state.playerEffects, {petReset}).empty();
  // A reset that is used up here spares the move its lasting effects, unless the combo is 0.
  if (!afterReset || state.combo == 0) TickLastingEffects(state, ticks);
  if (state.combo > 0 || state.carried.autoSpin) {
    ticks.readyPets = CountPetsDown(state);
    ticks.healedByFate = onFateHealOnClear(state);
  }
  return ticks;
}

std::optional<double> PlayHit(BattleState& state, const Attack& attack, Hit& hit, MoveTotals move) {
  const Element own = state.PetAt(attack.petIndex).colourtype;
  // Aimed only now, so that the choice follows the monsters' present HP; the slot is written back
  // into the caller's hit.
  if (hit.slot == 0) hit.slot = game_AssignSelectedMonster(state, own);
  if (hit.slot == 0 || hit.baseDamage <= 0) return std::nullopt;

  BattleMonster& monster = state.MonsterAt(hit.slot);
  // Skills bypass the combo and the fates' raises.
  const double base = attack.skillType ? hit.baseDamage : RaiseBallHit(state, hit.baseDamage, move);
  const Element element = attack.skillType == petIgnite ? Element::Fire : own;
  // The -1 that stands for a base of 0 must not add HP.
  const double finalDamage = std::max(0.0, game_CalculatePlayerDamage(state, monster, base, element, hit.absolute));
  monster.currentHP -= finalDamage;
  return finalDamage;
}

}  // namespace game
