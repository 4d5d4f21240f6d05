// Whatever lasts beyond one blow: the effects of fates, of hero skills and of monster skills.
#pragma once

#include <string>
#include <vector>

#include "rules/game/BattleTables.hpp"

namespace game {

/// The hero kinds also name the result of a cast, so some of them never stand on an effect list.
enum class EffectType {
  fateBuffAtk,
  fateBuffDef,
  fateBuffReg,
  fateBuffHP,
  fateBuffOnHPAtk,
  fateBuffOnHPDef,
  fateBuffOnEleHitAtk,
  fateBuffOnComboAtk,
  fateHealOnClear,
  fateHealOnEle,
  fateMove,
  fateRevive,
  fateBallPlus,

  petAttack,
  petColourAtk,
  petCrossAtk,
  petSacrifice,
  petLeech,
  petRandom,
  petHpScaleAtk,
  petHpPercentAtk,
  petDelay,
  petHeal,
  petTransform,
  petReset,
  petStrikeAll,
  petExtraEle,
  petCDBuffAtk,
  petRegBuffAtk,
  petPoison,
  petIgnite,
  petFreeze,
  petPetrify,
  petConfuse,
  petBuffDef,
  petBuffAtk,
  petDebuffDef,
  petRetaliate,
  petMove,

  monsterBuffAtk,
  monsterBuffDef,
  monsterImmune,
};

/// The elements that an effect is limited to. In the data, a first entry of "0" stands for all of them.
class ElementFilter {
 public:
  ElementFilter() = default;
  explicit ElementFilter(const std::vector<std::string>& names);

  bool Passes(Element element) const { return everyElement_ || Lists(element); }
  bool Lists(Element element) const;

 private:
  bool everyElement_ = true;
  std::vector<Element> listed_;
};

/// Each kind reads only the values that it needs.
struct Effect {
  EffectType effectType{};
  /// The hero whose seal removes the effect; 0 for none.
  int petIndex = 0;
  /// The turns left; 0 for a kind that does not count them.
  int rounds = 0;
  bool expired = false;

  /// The multiplier or the share taken: a fraction, but a whole percent in a monster's effect.
  double percent = 0;
  /// Damage, heal or milliseconds.
  double amount = 0;
  /// The combos, elements or balls, or the share of the HP, from which a fate acts.
  double trigger = 0;
  /// '>', '<' or '='.
  char hpCondition = '=';
  ElementFilter elements;
  /// "0" for every type.
  std::string petType = "0";
  /// The one element that the effect heals on, adds to, or strikes back in.
  Element element = Element::None;
  bool onSingle = false;
  bool hasMoved = false;
  int lastReviveRound = 0, lastReviveTurn = 0;
};

using Effects = std::vector<Effect>;

bool HasEffect(const Effects& effects, EffectType type);

/// A status icon: its picture is empty for the kinds that have none.
struct EffectIcon {
  std::string_view png;
  bool onLeft = false;
};

EffectIcon IconOf(EffectType type);

}  // namespace game
