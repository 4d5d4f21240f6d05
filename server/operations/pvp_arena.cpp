// pvp/: arena fights and attempts, the PvP rank and the rewards; and the PvP counters.

#include "protocol/pvp_arena.hpp"

#include "platform/Log.hpp"
#include "rules/utils/PvPPrices.hpp"
#include "rules/utils/pvpRankUtils.hpp"
#include "server/Content.hpp"
#include "server/Duel.hpp"
#include "server/Ladder.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

/// The rank and reward pages show a refusal's reason as it comes, so it is sent as a finished text.
void RequireOrSay(const World& world, bool condition, std::string_view key) {
  // Runs arena fights, sells further attempts, and hands out ranks and rewards. The PvP counters
  // live in the account's pvp state, with those of the current day under its today part, while
  // gold, premium currency and the rank belong to the player record. Rewards are marked as
  // collected in the same step that checks the mark. A fight goes from the team and the attempt
  // through the choice of an opponent to the duel, and its winner decides the gain.
  if (condition) return;
  Require(false,
          protocol::SaidReason{world.content.Data("repository/localization_data")[key][DEFINED_LANGUAGE].AsText()});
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
    // Computer accounts are always eligible, while other players need a stored PvP team.
    const bool fights = other.kind == AccountKind::Computer || !other.pvp.team.empty();
    // A score of 0 stands for everyone to be left out: the account itself, those who do not fight,
    // and teams that score nothing.
    const double score = fights && uid != account.uid ? scoreOf(other) : 0;
    if (score > 0) rivals.emplace_back(std::abs(score - own), uid);
  }
  Require(!rivals.empty(), protocol::Reason{"not_ready_yet"});
  // Pairs sort by distance first and uid second. For an own score of 100, rivals at 90, 130 and
  // 105 have the distances 10, 30 and 5 and end up as 105, 90, 130. Only the nearest eight stay in
  // the draw, and the min keeps a shorter list from being padded with empty pairs.
  std::ranges::sort(rivals);
  rivals.resize(std::min(rivals.size(), kNearest));
  Account& opponent = *world.store.Find(world.random.Pick(rivals).second);
  opponent.TurnDay(world.Today());
  return opponent;
}

protocol::ArenaBattle::Reply ArenaBattle(World& world, Account& account,
                                         const protocol::ArenaBattle::Request& request) {
  struct Gain {
    utils::Amount honor, winPoints;
  };
  constexpr Gain kWin{20, 3}, kLoss{5, 1};
  PvPState& pvp = account.pvp;
  Require(world.store.Shared<Switches>().pvp_on, protocol::Reason{"not_ready_yet"});
  EnlistTeam(world, account, request.pets);
  // The count is compared before it is lowered: with 1 attempt left the fight takes place and the
  // reply shows 0, and with 0 left it is refused.
  Require(pvp.today.arena_times-- > 0, protocol::Reason{"reach_daily_arena_times"});

  const game_pvp::PvPBattleRecord fight = Duel(world, account, PickOpponent(world, account));
  // Winner 1 is the account that asked for the fight, and any other value counts as a loss. One
  // win and one loss together bring 25 honor and 4 win points.
  const Gain gain = fight.winner == 1 ? kWin : kLoss;
  pvp.honor += gain.honor;
  pvp.win_point += gain.winPoints;
  pvp.win_count += fight.winner == 1 ? 1 : 0;
  ++pvp.total_count;
  protocol::ArenaBattle::Reply reply{.new_honor = pvp.honor,
                                     .new_win_point = pvp.win_point,
                                     .new_arena_times = pvp.today.arena_times,
                                     .honor_gain = gain.honor,
                                     .win_point_gain = gain.winPoints};
  Describe(fight, reply);
  return reply;
}

protocol::Nothing SimulationError(World&, Account& account, const protocol::ReportSimulationError::Request& request) {
  // The parameters arrive as JSON inside a string, and text that cannot be parsed is replaced by
  // an empty value. The report is only logged: the fight's result and the account stay as they
  // are.
  const auto fight =
      protocol::DecodeReply<protocol::SimulationReport>(Json::Parse(request.pvp_params).value_or(Json()));
  platform::log::Info("server: player {} replayed the fight of seed {} to another winner than {}", account.uid,
                      fight.setting.seed, fight.winner);
  return {};
}

protocol::BuyArenaTimes::Reply BuyArenaTimes(World& world, Account& account,
                                             const protocol::BuyArenaTimes::Request& request) {
  const utils::PvPPrices prices(world.data);
  PvPDay& today = account.pvp.today;
  Require(prices.ArenaAttemptsForSale(today.arena_buy_times) > 0);
  // The number for sale depends on how many were bought today, so the count and its price are
  // fixed before the counters below move.
  const int count = prices.ArenaAttemptsToBuy(today.arena_buy_times, request.all == protocol::Token::True());
  PayPremium(account, prices.ArenaAttemptsPrice(count));
  // The two counters mean different things: attempts bought today and attempts left. Buying 3 with
  // 2 already bought and 1 left gives 5 and 4.
  today.arena_buy_times += count;
  today.arena_times += count;
  return {.new_buy_times = today.arena_buy_times, .new_arena_times = today.arena_times, .newbc = account.player.bc};
}

protocol::UpgradeRank::Reply UpgradeRank(World& world, Account& account, const protocol::UpgradeRank::Request&) {
  utils::PlayerRecord& player = account.player;
  // NextRank is given the old rank, while the player already holds the new one afterwards: at rank
  // 4 it looks up from 4 and leaves 5. The reply and StaminaOf below therefore work with the new
  // rank.
  const utils::PvPRank* next = utils::PvPPrices(world.data).NextRank(player.pvp_rank++);
  Require(next != nullptr);
  // Honor is only a threshold: it is compared here but not deducted, and gold alone is paid. The
  // shortfall is the key of the text to show, which RequireOrSay looks up only when it refuses.
  const auto shortfall = utils::PvPPrices::UpgradeShortfall(*next, player.gold, account.pvp.honor);
  RequireOrSay(world, !shortfall, shortfall.value_or(""));
  Pay(player.gold, next->goldcost);
  return {.new_rank = player.pvp_rank, .new_gold = player.gold, .stamina = {StaminaOf(player)}};
}

protocol::CollectDailyRankReward::Reply DailyRankReward(World& world, Account& account,
                                                        const protocol::CollectDailyRankReward::Request&) {
  const utils::Amount reward = utils::PvPPrices(world.data).DailyRankReward(account.player.pvp_rank);
  Require(reward > 0);
  // The exchange sets the mark and returns its old value, so the first call of the day finds false
  // and passes, and the next finds true and is refused. A rank without a reward is refused above,
  // before the mark is set.
  RequireOrSay(world, !std::exchange(account.pvp.today.pvp_bc_collected, true), "pvp_already_collected");
  account.player.bc += reward;
  return {.bc_gain = reward};
}

protocol::CollectWinPointReward::Reply WinpointReward(World& world, Account& account,
                                                      const protocol::CollectWinPointReward::Request& request) {
  const int index = request.idx;
  const utils::PvPReward& reward = Existing(world.data.PvPRewards(), index);
  Require(utils::PvPPrices::Reached(reward, account.pvp.win_point));
  // The insertion is check and mark in one: second is true only if the index was not yet in the
  // set. It comes after the win point test, so asking too early does not use the reward up.
  RequireOrSay(world, account.pvp.collected_award.insert(index).second, "pvp_already_collected");

  // The meaning of count depends on the type. For "pet" and "fate" it is the id of the one hero or
  // card to add, so a count of 7 gives one hero of kind 7; for the currencies it is the amount.
  const auto& [winpoint, type, count] = reward;
  utils::Loot loot;
  if (type == "pet") loot.pet = {account.AddPet(count)};
  if (type == "fate") loot.fate = {account.AddFate(count)};
  // The assignment on the right runs first and its value is then added, so the loot and the
  // player's balance get the same amount.
  if (type == "bc") account.player.bc += loot.bc_gain = count;
  if (type == "fp") account.player.fp += loot.fp_gain = count;
  if (type == "gold") account.player.gold += loot.gold_gain = count;
  return {.loottable = loot, .index = index};
}

protocol::GetPvPData::Reply GetPvPData(World& world, Account& account, const protocol::GetPvPData::Request&) {
  // Settling comes before any counter is read, so that the reply shows the state after it.
  SettleLadder(world);
  const PvPState& pvp = account.pvp;
  // Collected rewards are sent as one text, so the indexes 1 and 3 become "1;3", and an empty set
  // gives an empty text.
  return {.data = protocol::PvPData{.honor = pvp.honor,
                                    .win_point = pvp.win_point,
                                    .ladder_times = pvp.today.ladder_times,
                                    .arena_times = pvp.today.arena_times,
                                    .arena_buy_times = pvp.today.arena_buy_times,
                                    .atk_up_times = pvp.today.atk_up_times,
                                    .bc_box = pvp.bc_box,
                                    .win_count = pvp.win_count,
                                    .total_count = pvp.total_count,
                                    .pvp_bc_collected = pvp.today.pvp_bc_collected ? 1 : 0,
                                    .collected_award = fmt::to_string(fmt::join(pvp.collected_award, ";"))}};
}

}  // namespace

void AddArena(Routes& routes) {
  Serve<protocol::ArenaBattle>(routes, ArenaBattle);
  Serve<protocol::ReportSimulationError>(routes, SimulationError);
  Serve<protocol::BuyArenaTimes>(routes, BuyArenaTimes);
  Serve<protocol::UpgradeRank>(routes, UpgradeRank);
  Serve<protocol::CollectDailyRankReward>(routes, DailyRankReward);
  Serve<protocol::CollectWinPointReward>(routes, WinpointReward);
  Serve<protocol::GetPvPData>(routes, GetPvPData);
}

}  // namespace server
