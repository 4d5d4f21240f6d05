/*
 * Carries out one hero's active skill on the state of both sides. processPetSkill looks the skill
 * up, Dispatch picks the branch for its kind, and the helpers change HP, a cool-down or the side
 * effects and describe the change for the replay. An empty answer means that the skill had no
 * effect, and the fight relies on that to try the next hero.
 */
#include "rules/game_pvp/pvpActiveSkills.hpp"

#include "rules/game_pvp/pvpSideeffects.hpp"
#include "rules/utils/stringtools.hpp"

namespace game_pvp {
namespace {

/// A poison's duration when its row gives none, and the cool-down from which a hero is not worth delaying.
constexpr double kForever = 999;

bool IsRange(const std::vector<double>& field) { return field.size() == 2; }

}  // namespace

bool IsSkillPvPUsable(const utils::PetSkill& skill) {
  constexpr std::array<std::string_view, 12> kKinds{"attack",     "leech",        "heal",    "random",
                                                    "hpScaleAtk", "hpPercentAtk", "buffDef", "buffAtk",
                                                    "retaliate",  "poison",       "delay",   "debuffDef"};
  return std::ranges::count(kKinds, skill.skillType) > 0;
}

std::optional<PvPSkillVisual> pvpActiveSkills::processPetSkill(const PvPPetStats& hero) const {
  const utils::PetSkill* skill = utils::Find(turn_.data.PetSkills(), hero.skillID);
  std::optional<PvPSkillVisual> visual = skill ? Dispatch(hero, *skill) : std::nullopt;
  if (visual) visual->from = hero;
  return visual;
}

// Where a percentage is divided by 100, before or after it multiplies, differs by kind and changes the rounding.
std::optional<PvPSkillVisual> pvpActiveSkills::Dispatch(const PvPPetStats& hero, const utils::PetSkill& skill) const {
  const std::string& kind = skill.skillType;
  // Both lists need at least one entry, whatever the kind.
  const double scalar = skill.scalar.front(), percentage = skill.percentage.front();
  if (kind == "attack") {
    return Damage(SkillKind::petAttack, skill, percentage != 0 ? hero.damage * (percentage / 100) : scalar);
  }
  if (kind == "random") return Damage(SkillKind::petRandom, skill, RandomBase(hero, skill));
  if (kind == "hpScaleAtk") {
    // The lower the side's own HP, the harder the hit: at a quarter, a scalar of 100 becomes 400,
    // and a second value of 300 caps it. The ratio is above 0 because Turn has already returned
    // when the attacker is down.
    const double scaled = (1 / turn_.myStats.playerStats.Ratio()) * scalar;
    return Damage(SkillKind::petHpScaleAtk, skill, IsRange(skill.scalar) ? std::min(skill.scalar[1], scaled) : 0);
  }
  if (kind == "hpPercentAtk") {
    return Damage(SkillKind::petHpPercentAtk, skill, turn_.enemyStats.playerStats.currentHP * (percentage / 100));
  }
  if (kind == "leech") {
    const PvPSkillVisual bite = Damage(SkillKind::petLeech, skill, hero.damage * scalar);
    // The heal follows the damage after defence: 400 at a factor of 0.5 bites for 200, and 50
    // percent of that heals 100.
    return Heal(bite, (bite.realdmg * percentage) / 100);
  }
  if (kind == "heal") {
    // Only a fixed heal takes the heal modifier; one in percent of the hero's recovery does not.
    return Heal({.type = SkillKind::petHeal},
                scalar != 0 ? scalar * turn_.setting.healModifier : hero.regen * (percentage / 100));
  }
  if (kind == "delay") return Delay(utils::ToNumber(skill.duration));
  const std::optional<PvPSideEffect> effect = EffectOf(hero, skill);
  return effect ? Apply(*effect) : std::nullopt;
}

PvPSkillVisual pvpActiveSkills::Damage(SkillKind kind, const utils::PetSkill& skill, double base) const {
  const bool absolute = skill.absolute == 1;
  // An absolute skill skips both the modifier and the defence. Otherwise both steps are floored:
  // 100.9 becomes 100, and that becomes 75 at a factor of 0.75.
  if (!absolute) base *= skill.multi == 1 ? turn_.setting.skillModifier : turn_.setting.singleSkillModifier;
  PvPSkillVisual visual{.type = kind, .dmg = std::floor(base)};
  visual.realdmg = absolute ? visual.dmg : std::floor(visual.dmg * turn_.defendModifier);
  turn_.enemyStats.playerStats.currentHP -= visual.realdmg;
  return visual;
}

double pvpActiveSkills::RandomBase(const PvPPetStats& hero, const utils::PetSkill& skill) const {
  // Takes exactly one draw, and none when neither field is a range, so the branch taken shifts the
  // later numbers of the fight.
  if (IsRange(skill.scalar)) return turn_.mt.mt_random(skill.scalar[0], skill.scalar[1]);
  if (!IsRange(skill.percentage)) return 0;
  return hero.damage * (turn_.mt.mt_random(skill.percentage[0], skill.percentage[1]) / 100);
}

// Not capped: the surplus counts for this turn's HP ratio, until the hearts' heal cuts it back.
PvPSkillVisual pvpActiveSkills::Heal(PvPSkillVisual visual, double amount) const {
  visual.healHP = std::floor(amount);
  turn_.myStats.playerStats.currentHP += visual.healHP;
  return visual;
}

std::optional<PvPSkillVisual> pvpActiveSkills::Delay(double rounds) const {
  PvPPetStats* target = nullptr;
  for (PvPPetStats& hero : turn_.enemyStats.petStats) {
    const utils::PetSkill* skill = utils::Find(turn_.data.PetSkills(), hero.skillID);
    // A tie goes to the hero in front: cool-downs of 3, 1 and 1 pick the second hero. Those at 999
    // or more are passed over.
    if (skill && IsSkillPvPUsable(*skill) && hero.currentCD < (target ? target->currentCD : kForever)) target = &hero;
  }
  if (!target) return std::nullopt;
  target->currentCD += rounds;
  return PvPSkillVisual{.type = SkillKind::petDelay, .duration = rounds, .targetIndex = target->index};
}

std::optional<PvPSideEffect> pvpActiveSkills::EffectOf(const PvPPetStats& hero, const utils::PetSkill& skill) const {
  const std::string& kind = skill.skillType;
  const double percentage = skill.percentage.front(), duration = utils::ToNumber(skill.duration);
  if (kind == "debuffDef") {
    // Spread over the duration in whole percent: 50 over 3 upkeeps gives 16, stored as 0.16.
    return PvPSideEffect{EffectKind::petDebuffDef, duration, std::floor(percentage / duration) / 100};
  }
  if (kind == "buffDef") return PvPSideEffect{EffectKind::petBuffDef, duration, percentage / 100};
  if (kind == "buffAtk") {
    // The filter is compared as one text, so a list of elements matches no hero.
    return PvPSideEffect{.type = EffectKind::petBuffAtk,
                         .duration = duration,
                         .modifier = percentage / 100,
                         .petType = skill.petType,
                         .targetElement = fmt::format("{}", fmt::join(skill.targetElement, "|"))};
  }
  if (kind == "retaliate") {
    return PvPSideEffect{EffectKind::petRetaliate, duration, (percentage / 100) * turn_.setting.retaliateModifier};
  }
  if (kind != "poison") return std::nullopt;
  // The damage is fixed at casting and later comes off the HP at upkeep without the defence
  // factor: 300 damage at 50 percent and a modifier of 1 gives 150.
  return PvPSideEffect{.type = EffectKind::petPoison,
                       .duration = duration == 0 ? kForever : duration,
                       .dotDmg = std::floor(((hero.damage * percentage) / 100) * turn_.setting.skillModifier)};
}

std::optional<PvPSkillVisual> pvpActiveSkills::Apply(const PvPSideEffect& effect) const {
  PvPTeamState& carrier = pvpSideeffects::IsHostile(effect.type) ? turn_.enemyStats : turn_.myStats;
  // Asked before anything is added, so a refused effect is not put on the carrier and the hero's
  // skill stays ready.
  if (!pvpSideeffects::canApplySideEffect(carrier, effect)) return std::nullopt;
  pvpSideeffects::addSideEffect(carrier.sideEffects, effect);
  return PvPSkillVisual{.type = SkillKind::SideEffect, .effect = effect};
}

}  // namespace game_pvp
