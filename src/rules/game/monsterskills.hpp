// What a monster does in its phase: one of the 13 kinds of skill, a plain attack, or nothing.
#pragma once

#include "platform/Clock.hpp"
#include "rules/game/BattleState.hpp"
#include "rules/game/SavedBattle.hpp"

namespace game {

enum class ActionType {
  monsterWait,
  monsterBasicAtk,
  monsterConfused,
  monsterAttack,
  monsterBlind,
  monsterBuffAtk,
  monsterBuffDef,
  monsterBundle,
  monsterHeal,
  monsterImmune,
  monsterNegate,
  monsterNothing,
  monsterSeal,
  monsterSmudge,
  monsterTransform,
};

struct IconRemoval {
  int slot = 0;
  EffectType effectType{};
};

/// Buffs, heals and the removal of effects have already happened; the rest happens when the action is played.
struct MonsterAction {
  ActionType actionType = ActionType::monsterWait;
  int slot = 0;
  /// The caption; empty for an action without one.
  std::string skillName;
  double dmgDealt = 0;
  int hitsCount = 1;
  std::vector<IconRemoval> removeEffectTable;
  std::vector<Seal> sealTable;
  utils::List targetEleTable, resultEleTable;
  /// A bundle's skills, and how many of them may act.
  std::vector<int> useSkills;
  int skillsLimit = 0;

  bool Acts() const { return actionType != ActionType::monsterWait; }
};

struct PhaseMoment {
  /// The phase in which a round's monsters have just come in.
  bool opening = false;
  /// Random and seal skills seed the generator with it, so that the monsters of one phase draw alike.
  platform::EpochSeconds now = 0;
};

/// Without a skill id, the monster's own skill, with a plain attack to fall back on.
MonsterAction processMonsterSkill(BattleState& state, BattleMonster& monster, PhaseMoment moment,
                                  std::optional<int> skillId = {});

struct PlannedAction {
  MonsterAction action;
  /// A bundle's actions follow each other: 0 for its first, and so on. Any other action has none.
  std::optional<int> placeInBundle;
};

/// A monster's whole turn: confusion comes first, and a bundle is unfolded.
std::vector<PlannedAction> PlanTurn(BattleState& state, BattleMonster& monster, PhaseMoment moment);

}  // namespace game
