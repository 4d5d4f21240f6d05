// pvp/: the ladder's fights, lists, prayers, box and defence replays.

#include "rules/utils/stringtools.hpp"
#include "server/Ladder.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

/// The first three fields of a list's entry. A ";" in a nickname would shift the others, so it is sent full-width.
std::string Listed(const Account& account) {
  return fmt::format("{};{};{}", account.uid, fmt::join(utils::split(";", account.player.nickname), "；"),
                     account.player.pvp_rank);
}

const Scores& ScoresOf(const Ladder& ladder, const std::string& mode) {
  Require(mode == "this_week" || mode == "last_week" || mode == "legend");
  return mode == "this_week" ? ladder.thisWeek : mode == "last_week" ? ladder.lastWeek : ladder.titles;
}

int ScoreOf(const Scores& scores, int uid) { return scores.contains(uid) ? scores.at(uid) : 0; }

Json LadderBattle(World& world, Account& account, const Request& request) {
  Require(world.store.Shared<Switches>().ladder_on, "reason", "not_ready_yet");
  CurrentLadder(world);
  EnlistTeam(world, account, request);
  const int position = request.Int("rank");
  Require(position >= 1 && position < PositionOf(world, account.uid), "reason", "ladder_rank_invalid");

  const bool pays = account.pvp.today.ladder_times <= 0;
  const int price = pays ? world.data.WholeConstant("LADDER_TIME_PRICE") : 0;
  Require(account.player.bc >= price, "reason", "not_enough_bc");
  if (pays) {
    PayPremium(account, price);
  } else {
    --account.pvp.today.ladder_times;
  }

  const Challenge challenge = AttackPosition(world, account, position);
  Json reply = challenge.fight ? DuelReply(*challenge.fight) : Json::Object({{"winner", 1}});
  if (pays) reply.Set("new_bc", account.player.bc);
  return reply.Set("new_ladder_times", account.pvp.today.ladder_times)
      .Set("new_honor", account.pvp.honor)
      .Set("new_rank", PositionOf(world, account.uid))
      .Set("honor_gain", challenge.honor_gain);
}

Json TodayInfo(World& world, Account& account, const Request&) {
  Json data = Json::Object(), replays = Json::Array();
  for (const auto& [position, uid] : CurrentLadder(world).holders) {
    data.Set(std::to_string(position), Listed(*world.store.Find(uid)));
  }
  for (const auto& [id, replay] : account.pvp.defences) {
    replays.Push(Json::Object({{"id", id},
                               {"nickname", replay["team1"]["nickname"]},
                               {"pvp_rank", replay["team1"]["pvp_rank"]},
                               {"winner", replay["result"]["winner"]}}));
  }
  return Json::Object({{"data", data}, {"bc_box", account.pvp.bc_box}, {"replays", replays}});
}

Json PastInfo(World& world, Account& account, const Request& request) {
  const Ladder& ladder = CurrentLadder(world);
  const std::string& mode = request.Text("mode");
  const Scores& scores = ScoresOf(ladder, mode);
  Json data = Json::Object();
  for (const auto& [place, uid] : Standings(world, scores)) {
    data.Set(std::to_string(place), fmt::format("{};{};{}", Listed(*world.store.Find(uid)), scores.at(uid),
                                                mode == "legend" ? ScoreOf(ladder.weeks, uid) : place));
  }
  return Json::Object({{"data", data}, {"myscore", ScoreOf(scores, account.uid)}});
}

Json TargetDetail(World& world, Account&, const Request& request) {
  const Ladder& ladder = CurrentLadder(world);
  const std::string& mode = request.Text("mode");
  const std::map<int, int> list = mode == "today" ? ladder.holders : Standings(world, ScoresOf(ladder, mode));
  const int uid = Existing(list, request.Int("rank"));
  return Json::Object({{"detail", DefenceTeam(*world.store.Find(uid)).ToReply().Set("player_uid", uid)}});
}

Json AttackUp(World& world, Account& account, const Request&) {
  const int prayers = ++account.pvp.today.atk_up_times;
  Require(prayers <= world.data.Constant("LADDER_PRAY_MAX"));
  Pay(account.player.gold, prayers * world.data.Constant("LADDER_PRAY_COST"));
  return Json::Object({{"new_gold", account.player.gold}, {"new_atk_up_times", prayers}});
}

Json CollectBox(World&, Account& account, const Request&) {
  const int amount = std::exchange(account.pvp.bc_box, 0);
  Require(amount > 0);
  account.player.bc += amount;
  return Json::Object({{"bc_box", amount}, {"new_bc", account.player.bc}});
}

Json ReplayDetail(World&, Account& account, const Request& request) {
  return Json::Object({{"replay", Existing(account.pvp.defences, request.Int("replayid"))}});
}

}  // namespace

void AddLadder(Routes& routes) {
  Answer(routes, "pvp/ladder_battle.php", LadderBattle);
  Answer(routes, "pvp/ladder_today_info.php", TodayInfo);
  Answer(routes, "pvp/ladder_get_past_info.php", PastInfo);
  Answer(routes, "pvp/ladder_target_detail.php", TargetDetail);
  Answer(routes, "pvp/attack_up.php", AttackUp);
  Answer(routes, "pvp/collect_bc_box.php", CollectBox);
  Answer(routes, "pvp/getReplayDetail.php", ReplayDetail);
}

}  // namespace server
