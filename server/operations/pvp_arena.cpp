// pvp/: arena fights and attempts, the PvP rank and the rewards.

#include "platform/Log.hpp"
#include "rules/utils/pvpRankUtils.hpp"
#include "server/Content.hpp"
#include "server/Duel.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

/// The rank and reward pages show a refusal's reason as it comes, so it is sent as a finished text.
void RequireOrSay(const World& world, bool condition, std::string_view key) {
  if (!condition) Require(false, "reason", world.content.Data("repository/localization_data")[key][DEFINED_LANGUAGE]);
}

/// One of the few players whose teams score nearest to the account's.
Account& PickOpponent(World& world, const Account& account) {
  constexpr std::size_t kNearest = 8;
  const auto scoreOf = [&](const Account& player) {
    return utils::pvpRankUtils(world.data).GetTeamScoreByPetStats(DefenceTeam(player).pets);
  };
  const double own = scoreOf(account);
  std::vector<std::pair<double, int>> rivals;
  for (const int uid : world.store.Uids()) {
    const Account& other = *world.store.Find(uid);
    const bool fights = other.kind == AccountKind::Computer || !other.pvp.team.empty();
    const double score = fights && uid != account.uid ? scoreOf(other) : 0;
    if (score > 0) rivals.emplace_back(std::abs(score - own), uid);
  }
  Require(!rivals.empty(), "reason", "not_ready_yet");
  std::ranges::sort(rivals);
  rivals.resize(std::min(rivals.size(), kNearest));
  Account& opponent = *world.store.Find(world.random.Pick(rivals).second);
  opponent.TurnDay(world.Today());
  return opponent;
}

Json ArenaBattle(World& world, Account& account, const Request& request) {
  struct Gain {
    int honor, winPoints;
  };
  constexpr Gain kWin{20, 3}, kLoss{5, 1};
  PvPState& pvp = account.pvp;
  Require(world.store.Shared<Switches>().pvp_on, "reason", "not_ready_yet");
  EnlistTeam(world, account, request);
  Require(pvp.today.arena_times-- > 0, "reason", "reach_daily_arena_times");

  const game_pvp::PvPBattleRecord fight = Duel(world, account, PickOpponent(world, account));
  const Gain gain = fight.winner == 1 ? kWin : kLoss;
  pvp.honor += gain.honor;
  pvp.win_point += gain.winPoints;
  pvp.win_count += fight.winner == 1 ? 1 : 0;
  ++pvp.total_count;
  return DuelReply(fight)
      .Set("new_honor", pvp.honor)
      .Set("new_win_point", pvp.win_point)
      .Set("new_arena_times", pvp.today.arena_times)
      .Set("honor_gain", gain.honor)
      .Set("win_point_gain", gain.winPoints);
}

Json SimulationError(World&, Account& account, const Request& request) {
  const Json fight = Json::Parse(request.Text("pvp_params")).value_or(Json());
  platform::log::Info("server: player {} replayed the fight of seed {} to another winner than {}", account.uid,
                      fight["setting"]["seed"].Number(), fight["winner"].Int());
  return {};
}

Json BuyArenaTimes(World& world, Account& account, const Request& request) {
  PvPDay& today = account.pvp.today;
  const int left = world.data.WholeConstant("BUY_ARENA_TIMES") - today.arena_buy_times;
  Require(left > 0);
  const int count = request.Has("all") && request.Text("all") == "true" ? left : 1;
  PayPremium(account, count * world.data.Constant("ARENA_TIME_PRICE"));
  today.arena_buy_times += count;
  today.arena_times += count;
  return Json::Object(
      {{"new_buy_times", today.arena_buy_times}, {"new_arena_times", today.arena_times}, {"newbc", account.player.bc}});
}

Json UpgradeRank(World& world, Account& account, const Request&) {
  utils::PlayerRecord& player = account.player;
  const utils::PvPRank& next = Existing(world.data.PvPRanks(), ++player.pvp_rank);
  RequireOrSay(world, player.gold >= next.goldcost, "not_enough_gold");
  RequireOrSay(world, account.pvp.honor >= next.pvppoint, "not_enough_honor");
  Pay(player.gold, next.goldcost);
  return Json::Object({{"new_rank", player.pvp_rank}, {"new_gold", player.gold}});
}

Json DailyRankReward(World& world, Account& account, const Request&) {
  const int reward = Existing(world.data.PvPRanks(), account.player.pvp_rank).dailybc;
  Require(reward > 0);
  RequireOrSay(world, !std::exchange(account.pvp.today.pvp_bc_collected, true), "pvp_already_collected");
  account.player.bc += reward;
  return Json::Object({{"bc_gain", reward}});
}

Json WinpointReward(World& world, Account& account, const Request& request) {
  const int index = request.Int("idx");
  const auto& [winpoint, type, count] = Existing(world.data.PvPRewards(), index);
  Require(account.pvp.win_point >= winpoint);
  RequireOrSay(world, account.pvp.collected_award.insert(index).second, "pvp_already_collected");

  utils::Loot loot;
  if (type == "pet") loot.pet = {account.AddPet(count)};
  if (type == "fate") loot.fate = {account.AddFate(count)};
  if (type == "bc") account.player.bc += loot.bc_gain = count;
  if (type == "fp") account.player.fp += loot.fp_gain = count;
  if (type == "gold") account.player.gold += loot.gold_gain = count;
  return Json::Object({{"loottable", loot.ToRecord()}, {"index", index}});
}

}  // namespace

void AddArena(Routes& routes) {
  Answer(routes, "pvp/ArenaBattle.php", ArenaBattle);
  Answer(routes, "pvp/simulation_error.php", SimulationError);
  Answer(routes, "pvp/buyArenaTimes.php", BuyArenaTimes);
  Answer(routes, "pvp/upgradeRank.php", UpgradeRank);
  Answer(routes, "pvp/dailyRankReward.php", DailyRankReward);
  Answer(routes, "pvp/winpointReward.php", WinpointReward);
}

}  // namespace server
