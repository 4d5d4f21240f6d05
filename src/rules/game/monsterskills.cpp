/*
 * Decides what a monster does in its turn and applies at once the part that concerns the monsters.
 * PlanTurn asks processMonsterSkill for an action; TryToUse checks whether the skill may be used,
 * and Use fills in the action. Heals, effects and dispels change the state on the spot, while
 * damage, seals and transforms are only reported in the action. A bundle goes on to Unfold, which
 * sends its parts through processMonsterSkill again. Planning counts uses and draws random
 * numbers, so planning a turn twice may give two results.
 */
#include "rules/game/monsterskills.hpp"

#include <algorithm>

#include "rules/game/formulas.hpp"
#include "rules/game/status.hpp"

namespace game {
namespace {

using utils::MonsterSkill;

/// Random skills may list each other.
constexpr int kMostNestedDraws = 8;

struct Kind {
  std::string_view skillType;
  ActionType actionType;
  /// What the monster puts on itself; it does not use the skill again while that lasts.
  std::optional<EffectType> effectType;
};

constexpr std::array<Kind, 12> kKinds{{
    {"attack", ActionType::monsterAttack},
    {"blind", ActionType::monsterBlind},
    {"buffAtk", ActionType::monsterBuffAtk, EffectType::monsterBuffAtk},
    {"buffDef", ActionType::monsterBuffDef, EffectType::monsterBuffDef},
    {"bundle", ActionType::monsterBundle},
    {"heal", ActionType::monsterHeal},
    {"immune", ActionType::monsterImmune, EffectType::monsterImmune},
    {"negate", ActionType::monsterNegate},
    {"nothing", ActionType::monsterNothing},
    {"seal", ActionType::monsterSeal},
    {"smudge", ActionType::monsterSmudge},
    {"transform", ActionType::monsterTransform},
}};

/// A kind that is not known only shows its name.
Kind KindOf(const MonsterSkill& skill) {
  const auto kind = std::ranges::find(kKinds, skill.skillType, &Kind::skillType);
  return kind == kKinds.end() ? Kind{"", ActionType::monsterNothing} : *kind;
}

bool game_HasPlayerBuff(const BattleState& state) {
  using enum EffectType;
  // Poison, fire and the defence debuff work on monsters but count here, as they sit on the
  // player's list.
  constexpr std::array kBuffs{petBuffDef, petBuffAtk, petCDBuffAtk, petRegBuffAtk, petDebuffDef, petPoison, petIgnite};
  return std::ranges::any_of(kBuffs, [&state](EffectType type) { return state.Has(type); });
}

bool game_HasMonsterDebuff(const BattleState& state, const BattleMonster& monster) {
  return state.Has(EffectType::petDebuffDef) || (state.totalTurns == 0 && monster.maxCD != 0 && monster.currentCD != 0);
}

/// Only the first condition that the skill has is looked at.
bool ConditionHolds(const BattleState& state, const BattleMonster& monster, const MonsterSkill& skill) {
  if (skill.useOnPlayerBuff) return game_HasPlayerBuff(state);
  if (skill.useOnDebuff) return game_HasMonsterDebuff(state, monster);
  // Compared in percent: 60 of 200 HP is 30, which meets a useOnHP of 30.
  if (skill.useOnHP != 0) return monster.currentHP / monster.maxHP * 100 <= skill.useOnHP;
  return !skill.useOnLastStand || state.game_GetMonstersAliveCount() == 1;
}

// Lets a bundle start while the cool-down still runs; with a limit of 0 none of its parts could
// act.
bool BundlesSpawnSkill(const BattleState& state, const MonsterSkill& skill) {
  if (skill.skillType != "bundle" || skill.scalar == 0) return false;
  return std::ranges::any_of(skill.useSkills, [&state](int id) {
    const MonsterSkill* part = utils::Find(state.monsterSkills, id);
    return part && part->useOnSpawn;
  });
}

/// Counts the use.
bool TryToUse(BattleState& state, BattleMonster& monster, const MonsterSkill& skill, PhaseMoment moment) {
  if (const auto own = KindOf(skill).effectType; own && HasEffect(monster.monsterEffects, *own)) return false;
  const bool spawning = moment.opening && state.totalTurns == 0;
  // From here a spawn skill depends on the opening alone: cool-down, conditions, chance and use
  // count are not looked at.
  if (skill.useOnSpawn) return spawning;
  // The other parts of such a bundle meet this line too and, with the cool-down running, come out
  // as waits.
  if (monster.currentCD != 0) return spawning && BundlesSpawnSkill(state, skill);

  int& uses = monster.skillUseCount[skill.monsterSkillID];
  // Checked before the draw, so a refused skill takes no random number; a failed chance does not
  // use up one of the useTimes.
  if (!ConditionHolds(state, monster, skill) || uses >= skill.useTimes) return false;
  // The draw runs from 1 to 100: a useChance of 30 passes for 1 to 30, 100 always and 0 never.
  if (state.random.Between(1, 100) > skill.useChance) return false;
  ++uses;
  return true;
}

/// Undoes the heroes' delays, and takes the kinds off the player's list and off the monsters' own.
std::vector<IconRemoval> Dispel(BattleState& state, std::initializer_list<EffectType> types) {
  const std::vector<EffectType> fromPlayer = RemoveEffects(state.playerEffects, types);
  std::vector<IconRemoval> icons;
  for (BattleMonster& monster : state.monsters) {
    if (!monster.IsLive()) continue;
    // A delay shows as a cool-down above maxCD: 5 with a maxCD of 3 falls back to 3, while 2 stays
    // 2.
    monster.currentCD = std::min(monster.currentCD, monster.maxCD);
    for (const EffectType type : RemoveEffects(monster.monsterEffects, types)) icons.push_back({monster.index, type});
    // Taken off the player's list once, but reported for every live monster, as BuildRound puts
    // these icons on each.
    for (const EffectType type : fromPlayer) icons.push_back({monster.index, type});
  }
  return icons;
}

std::vector<Seal> DrawSeals(BattleState& state, const MonsterSkill& skill) {
  if (skill.duration.empty()) return {};
  const int duration = state.random.Pick(skill.duration);
  std::vector<int> candidates;
  for (const std::string& element : skill.targetElement) {
    const ElementFilter filter({element});
    for (const BattlePet& pet : state.pets) {
      // A hero that fits two listed elements is entered twice and so is likelier to be drawn.
      if (filter.Passes(pet.colourtype)) candidates.push_back(pet.index);
    }
  }
  std::vector<Seal> seals;
  while (std::ssize(seals) < skill.scalar && !candidates.empty()) {
    const int drawn = state.random.Pick(candidates);
    seals.push_back({drawn, duration});
    // Removes every entry of that hero, so nobody is sealed twice. The loop ends early when heroes
    // run out: a scalar of 3 with 2 candidates gives 2 seals.
    std::erase(candidates, drawn);
  }
  return seals;
}

MonsterAction Use(BattleState& state, BattleMonster& monster, const MonsterSkill& skill, PhaseMoment moment) {
  using enum EffectType;
  const Kind kind = KindOf(skill);
  MonsterAction action{.actionType = kind.actionType, .slot = monster.index, .skillName = skill.name};
  switch (kind.actionType) {
    case ActionType::monsterAttack:
      // An attack buff replaces this amount, so the skill's percentage then has no effect.
      action.dmgDealt = game_CalculateMonsterDamage(monster, monster.damage * skill.percentage * 0.01);
      action.hitsCount = std::max(1, skill.scalar);
      break;
    case ActionType::monsterBundle:
      action.useSkills = skill.useSkills;
      std::erase_if(action.useSkills, [&state](int id) { return !state.monsterSkills.contains(id); });
      action.skillsLimit = skill.scalar;
      break;
    case ActionType::monsterHeal:
      // Held between 0 and maxHP: 150 of 200 with 50 percent would be 250 and stops at 200.
      monster.currentHP =
          std::min(monster.maxHP, std::max(0.0, monster.currentHP + monster.maxHP * skill.percentage * 0.01));
      break;
    case ActionType::monsterImmune:
      action.removeEffectTable = Dispel(state, {petDebuffDef, petPoison, petIgnite});
      break;
    case ActionType::monsterNegate:
      action.removeEffectTable = Dispel(state, {monsterBuffAtk, monsterBuffDef, petBuffAtk, petBuffDef, petDebuffDef,
                                                petCDBuffAtk, petRegBuffAtk, petPoison, petIgnite, petHeal, petMove});
      break;
    case ActionType::monsterNothing:
      if (const auto* own = utils::Find(state.monsterSkills, monster.monsterSkillID)) action.skillName = own->name;
      break;
    case ActionType::monsterSeal:
      // Seeding makes the draw follow from moment.now instead of from the numbers drawn before.
      state.random.Seed(moment.now);
      action.sealTable = DrawSeals(state, skill);
      break;
    case ActionType::monsterTransform:
      action.targetEleTable = skill.targetElement;
      action.resultEleTable = skill.resultElement;
      break;
    default:
      break;
  }
  if (kind.effectType) {
    // At least one turn, and from the first entry, not a random one as for seals. The percent
    // stays whole; the formulas divide it by 100.
    const int turns = skill.duration.empty() ? 1 : std::max(1, skill.duration.front());
    monster.monsterEffects.push_back({.effectType = *kind.effectType, .rounds = turns, .percent = skill.percentage});
  }
  return action;
}

MonsterAction Plain(ActionType type, const BattleMonster& monster) {
  return {.actionType = monster.currentCD == 0 ? type : ActionType::monsterWait, .slot = monster.index};
}

std::vector<PlannedAction> Unfold(BattleState& state, BattleMonster& monster, MonsterAction bundle,
                                  PhaseMoment moment) {
  std::vector<PlannedAction> plan;
  int acted = 0;
  for (const int id : bundle.useSkills) {
    // The limit counts the parts that act, so waits do not use it up.
    if (acted >= bundle.skillsLimit) break;
    MonsterAction action = processMonsterSkill(state, monster, moment, id);
    if (action.actionType == ActionType::monsterBundle) action.actionType = ActionType::monsterWait;
    if (action.Acts()) ++acted;
    // A wait shares the number of the act before it: wait, act, act, wait gives 0, 0, 1, 1.
    plan.push_back({std::move(action), std::max(1, acted) - 1});
  }
  // Even a wait restarts the cool-down.
  if (plan.empty()) return {{{.slot = monster.index}}};
  // When no part acted, the last entry becomes the basic attack, or a wait while the cool-down
  // runs.
  if (acted == 0) plan.back().action = Plain(ActionType::monsterBasicAtk, monster);
  return plan;
}

}  // namespace

MonsterAction processMonsterSkill(BattleState& state, BattleMonster& monster, PhaseMoment moment,
                                  std::optional<int> skillId) {
  const MonsterAction wait{.slot = monster.index};
  // Tested before TryToUse, so a frozen turn costs the skill none of its uses.
  if (state.Has(EffectType::petFreeze) || state.Has(EffectType::petPetrify)) return wait;
  for (int draws = 0; draws < kMostNestedDraws; ++draws) {
    const MonsterSkill* skill = utils::Find(state.monsterSkills, skillId.value_or(monster.monsterSkillID));
    if (!skill || !TryToUse(state, monster, *skill, moment)) {
      // With an id, given by Unfold or drawn below, a refusal is a wait; only the monster's own
      // skill falls back to the basic attack.
      return skillId ? wait : Plain(ActionType::monsterBasicAtk, monster);
    }
    if (skill->skillType != "random") return Use(state, monster, *skill, moment);
    if (skill->useSkills.empty()) break;
    state.random.Seed(moment.now);
    skillId = state.random.Pick(skill->useSkills);
  }
  return wait;
}

std::vector<PlannedAction> PlanTurn(BattleState& state, BattleMonster& monster, PhaseMoment moment) {
  // Comes before the skill, so confusion beats freezing here and no use is counted.
  if (state.Has(EffectType::petConfuse)) return {{Plain(ActionType::monsterConfused, monster)}};
  MonsterAction action = processMonsterSkill(state, monster, moment);
  if (action.actionType == ActionType::monsterBundle) return Unfold(state, monster, std::move(action), moment);
  return {{std::move(action)}};
}

}  // namespace game
