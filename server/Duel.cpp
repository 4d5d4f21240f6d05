/*
 * Checks and stores the team a player sends to a fight, and decides a fight between two accounts.
 * Both sides of a duel come from DefenceTeam, the attacker's too, so EnlistTeam has to run first
 * for a newly sent team to take part.
 */
#include "server/Duel.hpp"

#include <limits>

#include "rules/game_pvp/PvPFight.hpp"
#include "rules/utils/PvPPrices.hpp"
#include "server/Routes.hpp"

namespace server {

game_pvp::PvPTeamRecord DefenceTeam(const Account& account) {
  game_pvp::PvPTeamRecord team{account.player.nickname, account.player.pvp_rank, account.pvp.today.atk_up_times};
  // The second list is tried only when no hero of the first is left. A sent team that has lost two
  // of its three heroes fights with the remaining one and is not filled up.
  for (const utils::Team& uids : {account.pvp.team, account.player.teams[0]}) {
    for (const int uid : uids) {
      if (const utils::PetInstance* hero = utils::Find(account.pets, uid)) team.pets.push_back(*hero);
    }
    if (!team.pets.empty()) break;
  }
  return team;
}

void EnlistTeam(const World& world, Account& account, const std::vector<int>& uids) {
  Require(utils::PvPPrices(world.data).MayFight(account.player.level), protocol::Reason{"level_requirement_15"});
  Require(!uids.empty(), protocol::Reason{"team_no_leader"});
  std::set<int> kinds;
  for (const int uid : uids) {
    Require(account.pets.contains(uid) && std::ssize(uids) <= utils::kTeamSize, protocol::Reason{"pvp_team_invalid"});
    Require(kinds.insert(account.pets.at(uid).petid).second, protocol::Reason{"pvp_team_no_same_pet"});
  }
  // Stored after the checks, so a refused request leaves the former team in place.
  account.pvp.team = uids;
}

game_pvp::PvPBattleRecord Duel(World& world, const Account& attacker, const Account& defender) {
  // Skills are made for monsters with far more HP than a team has.
  constexpr game_pvp::PvPBattleSetting kBalance{.damageModifier = 0.8,
                                                .skillModifier = 0.6,
                                                .singleSkillModifier = 0.7,
                                                .retaliateModifier = 0.5,
                                                .healModifier = 0.5};
  game_pvp::PvPBattleRecord fight{.team1 = DefenceTeam(attacker), .team2 = DefenceTeam(defender), .setting = kBalance};
  // The seed must be in the setting before the fight is decided: the same setting goes out with
  // the reply, and a replay needs it to reach the same winner.
  fight.setting.seed = world.random.Between(1, std::numeric_limits<int>::max());
  fight.winner = game_pvp::PvPFight(world.data, fight.team1, fight.team2, fight.setting).Decide();
  return fight;
}

}  // namespace server
