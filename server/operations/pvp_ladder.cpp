// pvp/: the ladder's fights, lists, prayers, box and defence replays.

#include "protocol/pvp_ladder.hpp"

#include "rules/utils/PvPPrices.hpp"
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

using protocol::LadderMode;

// Takes one of the three scored modes and refuses any other, today's list included, so
// TargetDetail handles that mode before it calls here. The result is a reference into the ladder,
// not a copy.
const Scores& ScoresOf(const Ladder& ladder, const std::string& mode) {
  Require(mode == LadderMode::kThisWeek || mode == LadderMode::kLastWeek || mode == LadderMode::kLegend);
  return mode == LadderMode::kThisWeek   ? ladder.thisWeek
         : mode == LadderMode::kLastWeek ? ladder.lastWeek
                                         : ladder.titles;
}

// A player without an entry scores 0, and asking adds no entry to the scores.
int ScoreOf(const Scores& scores, int uid) { return scores.contains(uid) ? scores.at(uid) : 0; }

// The position is checked before anything is charged, and the fight comes after the charge. The
// reply is filled last, from the account and the ladder as the attack has left them.
protocol::LadderBattle::Reply LadderBattle(World& world, Account& account,
                                           const protocol::LadderBattle::Request& request) {
  Require(world.store.Shared<Switches>().ladder_on, protocol::Reason{"not_ready_yet"});
  CurrentLadder(world);
  EnlistTeam(world, account, request.pets);
  const int position = request.rank;
  // Only a place ahead of the player's own can be attacked: from position 5 that is 1 to 4, and
  // from position 1 there is none.
  Require(position >= 1 && position < PositionOf(world, account.uid), protocol::Reason{"ladder_rank_invalid"});

  // Both the price and the choice of paying are taken from the attempts left before this fight.
  // With 2 left, the fight uses one up and 1 remains; with 0 left, the price is paid and the count
  // stays at 0.
  const utils::Amount price = utils::PvPPrices(world.data).LadderFightPrice(account.pvp.today.ladder_times);
  const bool pays = account.pvp.today.ladder_times <= 0;
  Require(account.player.bc >= price, protocol::Reason{"not_enough_bc"});
  if (pays) {
    PayPremium(account, price);
  } else {
    --account.pvp.today.ladder_times;
  }

  const Challenge challenge = AttackPosition(world, account, position);
  // The winner set here stands when the challenge holds no fight to describe.
  protocol::LadderBattle::Reply reply{.winner = 1};
  if (challenge.fight) Describe(*challenge.fight, reply);
  // The balance is sent only when this fight was paid for.
  if (pays) reply.new_bc = account.player.bc;
  reply.new_ladder_times = account.pvp.today.ladder_times;
  reply.new_honor = account.pvp.honor;
  // Asked again after the attack, since the position read for the check above may no longer hold.
  reply.new_rank = PositionOf(world, account.uid);
  reply.honor_gain = challenge.honor_gain;
  return reply;
}

/// A stored attack on the player's position, as it is replayed.
protocol::DefenceReplay Replayed(const Json& defence) {
  return protocol::DecodeReply<protocol::DefenceReplay>(defence);
}

protocol::LadderTodayInfo::Reply TodayInfo(World& world, Account& account, const protocol::LadderTodayInfo::Request&) {
  // The list of replays is set from the start, so it is there even without any defence, and the
  // loop below can add to it directly.
  protocol::LadderTodayInfo::Reply reply{.bc_box = account.pvp.bc_box,
                                         .replays = std::vector<protocol::LadderDefence>()};
  for (const auto& [position, uid] : CurrentLadder(world).holders) {
    reply.data[std::to_string(position)] = Listed(*world.store.Find(uid));
  }
  // Only a summary of each defence is sent, with the id under which ReplayDetail finds the whole
  // replay.
  for (const auto& [id, defence] : account.pvp.defences) {
    const protocol::DefenceReplay replay = Replayed(defence);
    reply.replays->push_back({.id = id,
                              .nickname = replay.team1.nickname,
                              .pvp_rank = replay.team1.pvp_rank,
                              .winner = replay.result.winner});
  }
  return reply;
}

protocol::LadderPastInfo::Reply PastInfo(World& world, Account& account,
                                         const protocol::LadderPastInfo::Request& request) {
  const Ladder& ladder = CurrentLadder(world);
  const std::string& mode = request.mode.text;
  const Scores& scores = ScoresOf(ladder, mode);
  protocol::LadderPastInfo::Reply reply{.myscore = ScoreOf(scores, account.uid)};
  for (const auto& [place, uid] : Standings(world, scores)) {
    // Five fields, the last of which depends on the mode: the place for the two weekly lists, the
    // entry in weeks for the legends, or 0 without one. A player 7 named Ann with pvp_rank 3 and
    // 120 points, second last week, becomes "7;Ann;3;120;2".
    reply.data[std::to_string(place)] = fmt::format("{};{};{}", Listed(*world.store.Find(uid)), scores.at(uid),
                                                    mode == LadderMode::kLegend ? ScoreOf(ladder.weeks, uid) : place);
  }
  return reply;
}

protocol::LadderTargetDetail::Reply TargetDetail(World& world, Account&,
                                                 const protocol::LadderTargetDetail::Request& request) {
  const Ladder& ladder = CurrentLadder(world);
  const std::string& mode = request.mode.text;
  // The rank is looked up in the same numbering that TodayInfo and PastInfo use as their keys, so
  // a client can send back the key it was shown.
  const std::map<int, int> list =
      mode == LadderMode::kToday ? ladder.holders : Standings(world, ScoresOf(ladder, mode));
  const int uid = Existing(list, request.rank);
  return {.detail = {.team = {DefenceTeam(*world.store.Find(uid))}, .player_uid = uid}};
}

protocol::PrayForAttack::Reply AttackUp(World& world, Account& account, const protocol::PrayForAttack::Request&) {
  const utils::PvPPrices prices(world.data);
  // The count before this prayer decides both the permission and the price: the day's first is
  // judged and priced with 0, then stored and sent as 1.
  const int prayed = account.pvp.today.atk_up_times;
  Require(prices.MayPray(prayed));
  Pay(account.player.gold, prices.PrayerPrice(prayed));
  account.pvp.today.atk_up_times = prayed + 1;
  return {.new_gold = account.player.gold, .new_atk_up_times = prayed + 1};
}

protocol::CollectLadderBox::Reply CollectBox(World&, Account& account, const protocol::CollectLadderBox::Request&) {
  // Reading and emptying the box is one step, so a second request finds 0 and is refused.
  const utils::Amount amount = std::exchange(account.pvp.bc_box, 0);
  Require(amount > 0);
  account.player.bc += amount;
  return {.bc_box = amount, .new_bc = account.player.bc};
}

protocol::GetReplayDetail::Reply ReplayDetail(World&, Account& account,
                                              const protocol::GetReplayDetail::Request& request) {
  // The search covers the account's own defences alone, so an id from another player's list is of
  // no use here.
  return {.replay = Replayed(Existing(account.pvp.defences, request.replayid))};
}

}  // namespace

void AddLadder(Routes& routes) {
  Serve<protocol::LadderBattle>(routes, LadderBattle);
  Serve<protocol::LadderTodayInfo>(routes, TodayInfo);
  Serve<protocol::LadderPastInfo>(routes, PastInfo);
  Serve<protocol::LadderTargetDetail>(routes, TargetDetail);
  Serve<protocol::PrayForAttack>(routes, AttackUp);
  Serve<protocol::CollectLadderBox>(routes, CollectBox);
  Serve<protocol::GetReplayDetail>(routes, ReplayDetail);
}

}  // namespace server
