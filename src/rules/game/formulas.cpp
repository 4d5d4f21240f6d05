/*
 * Computes damage, healing and team HP by running a base value through the effect lists. For a
 * ball, BallDamage applies the attack effects and the group score and rounds down, RaiseBallHit
 * multiplies by the combo and the fates when the hit is played, and game_CalculatePlayerDamage
 * takes off the defence and weighs the elements. Nothing here changes the state. Player effects
 * hold percent as a factor, monster effects as a whole percentage, so the two need different
 * arithmetic.
 */
#include "rules/game/formulas.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using enum EffectType;

constexpr double kPerCombo = 0.25;
constexpr double kPerExtraBall = 0.25;
constexpr double kPerPlusBall = 0.2;

// With sc 3, e3 2 and ballPlus 1, a value of 100 becomes 100 * 3 * 1.5 * 1.2 = 540.
double Scored(double value, const GroupScore& score) {
  return value * score.sc * (1 + score.e3 * kPerExtraBall) * (1 + kPerPlusBall * score.ballPlus);
}

bool Fits(const Effect& effect, const BattlePet& pet) {
  return effect.elements.Passes(pet.colourtype) && (effect.petType == "0" || effect.petType == pet.petType);
}

// Looks at the hero that brought the effect, not at the one whose damage is being worked out.
bool FitsOwner(const BattleState& state, const Effect& effect) {
  return effect.elements.Passes(state.PetAt(effect.petIndex).colourtype);
}

bool HPConditionHolds(const BattleState& state, const Effect& effect) {
  const double ratio = state.hp.currHP / state.hp.totalHP;
  if (effect.hpCondition == '>') return ratio > effect.trigger;
  // Exact equality works for full HP, as equal numbers divide to exactly 1.
  return effect.hpCondition == '<' ? ratio < effect.trigger : ratio == effect.trigger;
}

/// A fate's raise of the HP or the recovery never brings it to 0.
double RaiseStat(const Effect& effect, const BattlePet& pet, double value) {
  const double raised = value * effect.percent;
  return Fits(effect, pet) && raised != 0 ? raised : value;
}

// Order matters because petRegBuffAtk adds while the others multiply: 100 with a factor of 2 and
// then 50 more is 250, the other way round 300.
double onBuffAtk(const BattleState& state, const Effect& effect, const BattlePet& pet, double damage) {
  const auto raisedIf = [&](bool applies) { return applies ? damage * effect.percent : damage; };
  switch (effect.effectType) {
    case petBuffAtk:
      return raisedIf(Fits(effect, pet));
    case petCDBuffAtk:
      return raisedIf(true);
    case petRegBuffAtk:
      return damage + pet.regen * effect.percent;
    case fateBuffAtk:
      return raisedIf(Fits(effect, pet) && !(effect.onSingle && state.game_IsMultiStrike()));
    case fateBuffOnHPAtk:
      return raisedIf(HPConditionHolds(state, effect) && effect.elements.Passes(pet.colourtype));
    default:
      return damage;
  }
}

/// The part of the damage that the effect takes away.
double onBuffDef(const BattleState& state, const Effect& effect, Element attacker, double damage) {
  switch (effect.effectType) {
    case petBuffDef:
    case fateBuffDef:
      return effect.elements.Passes(attacker) ? damage * effect.percent : 0;
    case fateBuffOnHPDef:
      return HPConditionHolds(state, effect) && FitsOwner(state, effect) ? damage * effect.percent : 0;
    default:
      return 0;
  }
}

double Regeneration(const BattleState& state, const BattlePet& pet) {
  // While this lasts, recovery feeds the attack in onBuffAtk and heals nothing.
  if (state.Has(petRegBuffAtk)) return 0;
  double regen = pet.regen;
  for (const Effect& effect : state.playerEffects) {
    if (effect.effectType == fateBuffReg) regen = RaiseStat(effect, pet, regen);
  }
  return regen;
}

// Every change is a share of the base def, so they add up: def 100 with a monster buff of 50 and a
// debuff of 0.3 is 120. Strong debuffs may take it below 0, which raises the damage.
double Defence(const BattleState& state, const BattleMonster& monster) {
  double defence = monster.def;
  for (const Effect& effect : monster.monsterEffects) {
    if (effect.effectType == monsterBuffDef) defence += monster.def * effect.percent / 100;
  }
  for (const Effect& effect : state.playerEffects) {
    if (effect.effectType == petDebuffDef && !monster.IsImmune()) defence -= monster.def * effect.percent;
  }
  return defence;
}

}  // namespace

double TotalHP(const BattleState& state) {
  double total = 0;
  for (const BattlePet& pet : state.pets) {
    double hp = pet.hp;
    for (const Effect& effect : state.playerEffects) {
      if (effect.effectType == fateBuffHP) hp = RaiseStat(effect, pet, hp);
    }
    total += hp;
  }
  return std::floor(total);
}

double ComboMultiplier(const BattleState& state, int combo) {
  // Combo 5 with a bonus of 20 gives 1 + 1 + 0.2 = 2.2; combos 0 and 1 earn nothing.
  return 1 + std::max(0, combo - 1) * kPerCombo + state.sameFateBonus / 100;
}

double BallDamage(const BattleState& state, const BattlePet& pet, int colour) {
  // Keeps a colour that does not score from being used as an index below.
  if (!IsScoringColour(colour)) return 0;
  double damage = pet.damage;
  for (const Effect& effect : state.playerEffects) damage = onBuffAtk(state, effect, pet, damage);
  return std::floor(Scored(damage, state.scores[colour]));
}

double BallDamage(const BattleState& state, const BattlePet& pet) {
  return BallDamage(state, pet, Code(pet.colourtype));
}

double TeamHeal(const BattleState& state, int colour) {
  double heal = 0;
  for (const BattlePet& pet : state.pets) heal += Scored(Regeneration(state, pet), state.scores[colour]);
  return std::max(0.0, heal);
}

double RaiseBallHit(const BattleState& state, double damage, MoveTotals move) {
  damage *= ComboMultiplier(state, move.combo);
  for (const Effect& effect : state.playerEffects) {
    const bool onElements = effect.effectType == fateBuffOnEleHitAtk && move.elements >= effect.trigger;
    const bool onCombo =
        effect.effectType == fateBuffOnComboAtk && move.combo >= effect.trigger && FitsOwner(state, effect);
    if (onElements || onCombo) damage *= effect.percent;
  }
  return damage;
}

double game_CalculatePlayerDamage(const BattleState& state, const BattleMonster& monster, double base, Element element,
                                  bool absolute) {
  if (base == 0) return -1;
  double damage = base;
  if (!absolute) {
    // Defence goes first, so an advantage doubles what is left: 100 against 30 makes 140, not 170.
    damage -= Defence(state, monster);
    const int advantage = Advantage(monster.colourtype, element);
    if (advantage != 0) damage *= advantage > 0 ? 2 : 0.5;
  }
  return std::max(1.0, std::floor(damage));
}

double game_CalculateMonsterDamage(const BattleMonster& monster, std::optional<double> damage) {
  for (const Effect& effect : monster.monsterEffects) {
    // Taken from monster.damage, so several buffs do not add up: the last one counts.
    if (effect.effectType == monsterBuffAtk) damage = monster.damage * effect.percent * 0.01;
  }
  return std::max(0.0, damage.value_or(monster.damage));
}

double DamageAfterDefence(const BattleState& state, Element attacker, double damage) {
  // Each effect acts on what the one before it left: two of 0.5 bring 100 to 25, not 0.
  for (const Effect& effect : state.playerEffects) damage -= onBuffDef(state, effect, attacker, damage);
  return damage;
}

int game_AssignSelectedMonster(const BattleState& state, Element element) {
  if (state.target != 0 && state.MonsterAt(state.target).IsLive()) return state.target;
  // First a monster that the element is strong against, then a neutral one, each in slot order; a
  // live one at a disadvantage is the last resort below.
  for (const int advantage : {1, 0}) {
    for (const BattleMonster& monster : state.monsters) {
      if (monster.HasHP() && Advantage(monster.colourtype, element) == advantage) return monster.index;
    }
  }
  const auto live = std::ranges::find_if(state.monsters, &BattleMonster::IsLive);
  return live == state.monsters.end() ? 0 : live->index;
}

}  // namespace game
