// One PvP fight, a round at a time. The server decides fights with it and the client replays them with it, so every
// product is taken in double precision in the order written here; nothing may be reordered.
#pragma once

#include "rules/game_pvp/PvPUtils.hpp"

namespace game_pvp {

class PvPFight {
 public:
  PvPFight(const utils::GameData& data, const PvPTeamRecord& team1, const PvPTeamRecord& team2,
           const PvPBattleSetting& setting);

  /// Side 1's turn, then side 2's unless the fight is over.
  PvPRoundRecord CalculateRoundResult();
  /// 1 or 2; nothing while the fight goes on. A fight that runs out of rounds goes to side 2.
  std::optional<int> GetWinner() const;
  /// Plays all the rounds that are left, and answers the winner.
  int Decide();

  const PvPTeamState& Team1() const { return team1_; }
  const PvPTeamState& Team2() const { return team2_; }

 private:
  PvPTurnRecord Turn(PvPTeamState& attacker, PvPTeamState& defender);
  PvPAttackRecord roundStartUpdate(PvPTeamState& state) const;
  /// Fires the first skill that is ready and takes effect.
  std::optional<PvPSkillVisual> UseActiveSkills(PvPTeamState& myStats, PvPTeamState& enemyStats);
  Balls RandomBalls();
  void CalculateRollBallResult(PvPAttackRecord& record, const PvPTeamState& attacker, const Balls& balls,
                               const PvPTeamState& defender) const;
  void ResolveAttack(PvPAttackRecord& record, PvPTeamState& attacker, PvPTeamState& defender) const;
  /// What sudden death adds to both sides' defence multipliers.
  double SuddenDeath() const;

  const utils::GameData& data_;
  PvPBattleSetting setting_;
  mersenne_twister mt_;
  PvPTeamState team1_, team2_;
  int round_ = 1;
};

}  // namespace game_pvp
