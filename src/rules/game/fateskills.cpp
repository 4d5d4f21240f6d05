/*
 * Translates a hero's fate record into Effects and answers what the battle asks of them later.
 * FateEffects walks the record and its bundles; processFateSkill then copies the result to
 * state.playerEffects, the list that the revive, heal-on-clear and plus-ball hooks scan.
 * Percentages become factors here, so 150 is stored as 1.5, while the meaning of trigger depends
 * on the effect type: an HP share for a revival, a number of balls for a plus ball.
 */
#include "rules/game/fateskills.hpp"

#include <algorithm>

#include "rules/utils/stringtools.hpp"

namespace game {
namespace {

using enum EffectType;
using utils::FateKind;
using Fates = utils::Repository<FateKind>;

constexpr double kPlusBallThreshold = 2;

/// The effect that a kind of fate makes for one of its `attributes`; without an attribute it always makes it.
struct Recipe {
  std::string_view skillType, attribute;
  EffectType effectType;
};

constexpr std::array<Recipe, 13> kRecipes{{
    {"buff", "Atk", fateBuffAtk},
    {"buff", "Def", fateBuffDef},
    {"buff", "Reg", fateBuffReg},
    {"buff", "HP", fateBuffHP},
    {"buffOnHP", "Atk", fateBuffOnHPAtk},
    {"buffOnHP", "Def", fateBuffOnHPDef},
    {"buffOnCombo", "Atk", fateBuffOnComboAtk},
    {"buffOnEleHit", "Atk", fateBuffOnEleHitAtk},
    {"healOnClear", "", fateHealOnClear},
    {"healOnEle", "", fateHealOnEle},
    {"revive", "", fateRevive},
    {"ballPlus", "", fateBallPlus},
    {"move", "", fateMove},
}};

/// Such as ">50", "<30" or "100".
void ReadHPCondition(std::string_view scalar, Effect& effect) {
  constexpr std::string_view kDigits = "0123456789";
  // Without a sign hpCondition keeps its default, and HPConditionHolds then asks for equality:
  // "100" means exactly full HP.
  if (scalar.find('<') != scalar.npos) effect.hpCondition = '<';
  if (scalar.find('>') != scalar.npos) effect.hpCondition = '>';
  // The min keeps the cut within the text when it has no digit; ">50" becomes "50" and then a
  // trigger of 0.5.
  scalar.remove_prefix(std::min(scalar.find_first_of(kDigits), scalar.size()));
  effect.trigger = utils::ToNumber(scalar.substr(0, scalar.find_first_not_of(kDigits))) / 100;
}

// The fate's targetElement and petType must not be empty, since their front() is read.
Effect MakeEffect(EffectType type, const FateKind& fate, const BattlePet& pet) {
  Effect effect{.effectType = type,
                .petIndex = pet.index,
                .percent = fate.percentage / 100,
                .trigger = utils::ToNumber(fate.scalar),
                .elements = ElementFilter(fate.targetElement),
                .petType = fate.petType.front(),
                .element = ElementNamed(fate.targetElement.front()),
                .onSingle = fate.onSingle};
  if (type == fateBuffOnHPAtk || type == fateBuffOnHPDef) ReadHPCondition(fate.scalar, effect);
  // Fixed from the hero's own regen when the effect is made, so recovery raises do not change it.
  if (type == fateHealOnClear) effect.amount = pet.regen * effect.percent;
  if (type == fateRevive) effect.trigger = effect.percent;
  if (type == fateMove) effect.amount = utils::ToNumber(fate.scalar) * 1000;
  return effect;
}

// The bundles are passed by value, so each branch knows only its own ancestors: a loop is cut, yet
// two sibling bundles may both list the same fate and add it twice.
void Collect(const Fates& fates, int fateid, const BattlePet& pet, std::vector<int> bundles, Effects& effects) {
  const FateKind* fate = utils::Find(fates, fateid);
  if (!fate || std::ranges::count(bundles, fateid) > 0) return;
  if (fate->skillType == "bundle") {
    bundles.push_back(fateid);
    for (const std::string& id : fate->attributes)
      Collect(fates, utils::ToInt(id, utils::kNone), pet, bundles, effects);
    return;
  }
  const auto add = [&](std::string_view attribute) {
    for (const Recipe& recipe : kRecipes) {
      if (recipe.skillType != fate->skillType || recipe.attribute != attribute) continue;
      effects.push_back(MakeEffect(recipe.effectType, *fate, pet));
    }
  };
  add("");
  for (const std::string& attribute : fate->attributes) {
    // The empty attribute was served above; a second pass would double the effect.
    if (!attribute.empty()) add(attribute);
  }
}

/// At most once a turn, and so never before a round's first move.
bool Revive(BattleState& state, Effect& fate, double damage) {
  // Judged with the damage added back: 0 HP left, 60 damage and a total of 100 make 0.6, enough
  // for a trigger of 0.5.
  if ((state.hp.currHP + damage) / state.hp.totalHP < fate.trigger) return false;
  // A turn number kept from an earlier round must not block this one.
  if (fate.lastReviveRound < state.currentRound) fate.lastReviveTurn = 0;
  if (fate.lastReviveTurn >= state.totalTurns) return false;
  fate.lastReviveRound = state.currentRound;
  fate.lastReviveTurn = state.totalTurns;
  state.game_SetPlayerCurrentHP(1);
  return true;
}

}  // namespace

Effects FateEffects(const Fates& fates, int fateid, const BattlePet& pet) {
  Effects effects;
  Collect(fates, fateid, pet, {}, effects);
  return effects;
}

void processFateSkill(BattleState& state, const BattlePet& pet) {
  state.playerEffects.insert(state.playerEffects.end(), pet.fateEffects.begin(), pet.fateEffects.end());
}

bool onFateRevive(BattleState& state, double damage) {
  bool revived = false;
  for (Effect& effect : state.playerEffects) {
    if (effect.effectType == fateRevive) revived = Revive(state, effect, damage);
  }
  return revived;
}

bool onFateHealOnClear(BattleState& state) {
  for (const Effect& effect : state.playerEffects) {
    if (effect.effectType == fateHealOnClear) state.Heal(effect.amount);
  }
  return state.Has(fateHealOnClear);
}

bool onFateHealOnEle(const Effect& effect, int colour) {
  return effect.effectType == fateHealOnEle && game_GetElementStringFromColour(colour) == EntryOf(effect.element).name;
}

double onFateBallPlus(const BattleState& state, int colour) {
  double threshold = kPlusBallThreshold;
  for (const Effect& effect : state.playerEffects) {
    if (effect.effectType == fateBallPlus && effect.elements.Lists(static_cast<Element>(colour))) {
      // A scalar of 4 gives 1, so four balls are enough. The lowest threshold wins, and the
      // default of 2 is the ceiling.
      threshold = std::min(threshold, effect.trigger - 3);
    }
  }
  return threshold;
}

}  // namespace game
