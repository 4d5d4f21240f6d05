/*
 * Plays a PvP fight in rounds of up to two turns, on state that both sides keep from round to
 * round. A turn runs the upkeep, then at most one active skill, then a roll of balls whose damage,
 * heal and retaliation are computed first and applied afterwards. Skills and balls draw from one
 * shared generator, so the order of the draws is part of the result. A turn stops early when a
 * side is down after the upkeep or the skill, and the round counter moves on only at the end of a
 * round.
 */
#include "rules/game_pvp/PvPFight.hpp"

#include "rules/game_pvp/pvpFateskills.hpp"
#include "rules/game_pvp/pvpSideeffects.hpp"

namespace game_pvp {
namespace {

using pvpFateskills::GetMultiplier;

void playerRegenHP(PvPPlayerStats& stats, double amount) {
  stats.currentHP = std::min(stats.currentHP + amount, stats.maxHP);
}

/// Leaves a side that is down with 1 HP when its leader's fate allows it, and answers whether it did.
bool FateReviveCheck(PvPTeamState& state, double ratioBefore) {
  if (!state.playerStats.Down() || !pvpFateskills::CanRevive(state.fateEffects, ratioBefore)) return false;
  state.playerStats.currentHP = 1;
  return true;
}

/// The factor on the damage that a side takes. It is never clamped.
double GetDefendModifier(const PvPTeamState& state) {
  double modifier = 1;
  for (const double cut : {GetMultiplier(state.fateEffects, {"buff", "Def"}),
                           GetMultiplier(state.fateEffects, {"buffOnHP", "Def", nullptr, state.playerStats.Ratio()})}) {
    // A multiplier outside 0 to 1 counts as no cut, so a 1 changes nothing. Cuts of 0.2 and 0.5
    // combine to 0.8 * 0.5 = 0.4 instead of adding up.
    if (cut > 0 && cut < 1) modifier *= 1 - cut;
  }
  return modifier * (1 - pvpSideeffects::GetSideeffectDefendMultiplier(state.sideEffects));
}

void CalculateRealDamage(PvPAttackRecord& record) {
  // Replaces the total before defence that the roll left. The heroes are floored one by one: 101
  // and 101 at 0.5 give 50 + 50 = 100, not 101.
  record.totalDamage = 0;
  for (const double damage : record.displayDamage) {
    record.realDamage.push_back(std::floor(damage * record.defendModifier));
    record.totalDamage += record.realDamage.back();
  }
}

}  // namespace

PvPFight::PvPFight(const utils::GameData& data, const PvPTeamRecord& team1, const PvPTeamRecord& team2,
                   const PvPBattleSetting& setting)
    : data_(data), setting_(setting), mt_(setting.seed) {
  PvPUtils stats(data);
  // The setting has to be in place before the sides are built, since their maximum HP depends on
  // it.
  stats.SetConstant(setting);
  team1_ = stats.StartingState(1, team1);
  team2_ = stats.StartingState(2, team2);
}

PvPRoundRecord PvPFight::CalculateRoundResult() {
  PvPRoundRecord record{.team1 = Turn(team1_, team2_)};
  if (!GetWinner()) record.team2 = Turn(team2_, team1_);
  record.team1.RemoveSideEffects = team1_.removedEffects;
  record.team2.RemoveSideEffects = team2_.removedEffects;
  ++round_;
  return record;
}

std::optional<int> PvPFight::GetWinner() const {
  if (team1_.playerStats.Down()) return 2;
  if (team2_.playerStats.Down()) return 1;
  if (round_ > data_.Constant("PVP_MAX_ROUND")) return 2;
  return std::nullopt;
}

int PvPFight::Decide() {
  for (;;) {
    CalculateRoundResult();
    if (const std::optional<int> winner = GetWinner()) return *winner;
  }
}

PvPTurnRecord PvPFight::Turn(PvPTeamState& attacker, PvPTeamState& defender) {
  PvPTurnRecord turn;
  PvPAttackRecord& record = turn.DmgTable.emplace(roundStartUpdate(attacker));
  if (attacker.playerStats.Down()) return turn;

  const double ratioBefore = defender.playerStats.Ratio();
  turn.SkillVisual = UseActiveSkills(attacker, defender);
  if (turn.SkillVisual) {
    record.enemyRevive = FateReviveCheck(defender, ratioBefore);
    if (defender.playerStats.Down()) return turn;
  }

  CalculateRollBallResult(record, attacker, turn.RandomedBalls.emplace(RandomBalls()), defender);
  ResolveAttack(record, attacker, defender);
  return turn;
}

PvPAttackRecord PvPFight::roundStartUpdate(PvPTeamState& state) const {
  // Round 1 takes nothing off, so a hero with a cool-down of 3 is first ready in round 4 and,
  // having fired then, again in round 7.
  if (round_ > 1) {
    for (PvPPetStats& hero : state.petStats) hero.currentCD -= 1;
  }
  pvpSideeffects::roundStartUpdate(state);

  PvPAttackRecord record{.dotDamage = pvpSideeffects::GetSideeffectDotDamage(state.sideEffects)};
  // The HP may pass below 0 here and come back with the heal: 80 - 100 + 30 leaves 10, and Turn
  // tests only afterwards.
  if (record.dotDamage > 0) state.playerStats.currentHP -= record.dotDamage;
  const double heal = state.petStats.empty() ? 0 : pvpFateskills::GetHealOnClear(state.fateEffects, state.petStats[0]);
  record.healOnStart = std::max(0.0, std::floor(heal * setting_.healModifier));
  if (record.healOnStart > 0) playerRegenHP(state.playerStats, record.healOnStart);
  return record;
}

std::optional<PvPSkillVisual> PvPFight::UseActiveSkills(PvPTeamState& myStats, PvPTeamState& enemyStats) {
  const pvpActiveSkills skills(
      {data_, setting_, mt_, myStats, enemyStats, GetDefendModifier(enemyStats) + SuddenDeath()});
  for (PvPPetStats& hero : myStats.petStats) {
    if (hero.currentCD > 0) continue;
    if (std::optional<PvPSkillVisual> visual = skills.processPetSkill(hero)) {
      // Only a skill that took effect costs its cool-down; otherwise the hero stays ready and the
      // next one is tried.
      hero.currentCD = hero.maxCD;
      return visual;
    }
  }
  return std::nullopt;
}

Balls PvPFight::RandomBalls() {
  Balls balls{};
  for (int& ball : balls) ball = static_cast<int>(mt_.mt_random(1, kHeart));
  return balls;
}

void PvPFight::CalculateRollBallResult(PvPAttackRecord& record, const PvPTeamState& attacker, const Balls& balls,
                                       const PvPTeamState& defender) const {
  const auto count = [&](int colour) { return static_cast<double>(std::ranges::count(balls, colour)); };
  const int hits =
      static_cast<int>(std::ranges::count_if(attacker.elements, [&](int each) { return count(each) > 0; }));
  const PvPFateEffectTable& fate = attacker.fateEffects;
  double heal = 0;
  for (const PvPPetStats& hero : attacker.petStats) {
    const double byFate = GetMultiplier(fate, {"buff", "Atk", &hero}) *
                          GetMultiplier(fate, {"buffOnHP", "Atk", &hero, attacker.playerStats.Ratio()}) *
                          GetMultiplier(fate, {.skilltype = "buffOnEleHit", .attribute = "Atk", .elmHits = hits});
    const double byEffect = pvpSideeffects::GetSideeffectAttackMultiplier(attacker.sideEffects, hero);
    // A hero whose colour was not rolled still adds a 0, which keeps the list in step with the
    // heroes. Damage of 120 with two balls and factors of 1 shows 240.
    record.displayDamage.push_back(
        std::floor(hero.damage * count(hero.eleType) * setting_.damageModifier * byFate * byEffect));
    record.totalDamage += record.displayDamage.back();
    heal += std::floor(hero.regen * GetMultiplier(fate, {"buff", "Reg", &hero}) * setting_.healModifier);
  }
  // Based on the total before defence, so it must be computed before ResolveAttack replaces that
  // total.
  record.retaliateDmg =
      std::floor(record.totalDamage * pvpSideeffects::GetSideeffectRetaliateMultipier(defender.sideEffects));
  record.healValue = count(kHeart) > 0 ? std::max(0.0, heal) * count(kHeart) : 0;
}

void PvPFight::ResolveAttack(PvPAttackRecord& record, PvPTeamState& attacker, PvPTeamState& defender) const {
  const double defenderRatio = defender.playerStats.Ratio();
  // Computed again, because the skill may have changed the defender's HP or effects.
  record.defendModifier = GetDefendModifier(defender) + SuddenDeath();
  CalculateRealDamage(record);
  defender.playerStats.currentHP -= record.totalDamage;
  // Also without hearts, which cuts a skill's heal back to the maximum.
  playerRegenHP(attacker.playerStats, record.healValue);

  // Tested before the defender's revive below: a defender that falls does not strike back, even
  // when its fate then leaves it with 1 HP.
  if (defender.playerStats.Down()) record.retaliateDmg = 0;
  if (record.retaliateDmg > 0) {
    const double attackerRatio = attacker.playerStats.Ratio();
    attacker.playerStats.currentHP -= record.retaliateDmg;
    record.myRevive = FateReviveCheck(attacker, attackerRatio);
  }
  if (FateReviveCheck(defender, defenderRatio)) record.enemyRevive = true;
}

double PvPFight::SuddenDeath() const {
  const double start = data_.Constant("PVP_DM_ROUND");
  // The caller adds this to the defence factor and does not multiply it in: with a start of 20 and
  // a step of 10, round 22 gives 2 * 10 / 100 = 0.2, so a factor of 0.5 becomes 0.7.
  return round_ > start ? ((round_ - start) * data_.Constant("PVP_DM_INCR")) / 100 : 0;
}

}  // namespace game_pvp
