// Fights between two players' teams, which the arena and the ladder share.
#pragma once

#include "rules/game_pvp/PvPRecords.hpp"
#include "server/Request.hpp"

namespace server {

/// The team last sent to a fight, or else the first team, less the heroes that are gone; it may be left with none.
game_pvp::PvPTeamRecord DefenceTeam(const Account& account);
/// Makes the uids that a fight's request sends the account's defence team. Refuses a team or a player who may not
/// fight.
void EnlistTeam(const World& world, Account& account, const std::vector<int>& uids);
/// Draws a seed and decides the fight with the rules that the client replays it with.
game_pvp::PvPBattleRecord Duel(World& world, const Account& attacker, const Account& defender);
/// Fills in the `setting`, `myteam`, `opponent` and `winner` of a fight's reply.
template <class Reply>
void Describe(const game_pvp::PvPBattleRecord& fight, Reply& reply) {
  reply.setting = fight.setting;
  reply.myteam = {fight.team1};
  reply.opponent = {fight.team2};
  reply.winner = fight.winner;
}

}  // namespace server
