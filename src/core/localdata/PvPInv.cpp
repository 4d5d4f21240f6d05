/*
 * Fetches the arena and ladder counters when they are stale and answers from them which rewards
 * wait and whether the rank can rise. CheckPvPDataStatus decides on a fetch and keeps the caller's
 * callback until the reply has filled the counters. Replies about the ladder, whether from that
 * fetch, a box or a target's detail, end in HeardTheLadder, which decides whether the mail must be
 * synchronised again.
 */
#include "core/localdata/PvPInv.hpp"

#include "core/httpHandler/Operations.hpp"
#include "core/localdata/LocalData.hpp"
#include "platform/Platform.hpp"
#include "protocol/pvp_ladder.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/PvPPrices.hpp"

namespace core {

bool PvPInv::CheckPvPDataStatus(platform::Callback onDone) {
  if (!utils::PvPPrices(context_.data).MayFight(owner_.PlayerInv.level)) {
    // Back to the defaults, in which the daily reward counts as collected and the data as dirty.
    // So nothing is offered below the level, and the first check after reaching it fetches.
    PvPCounters::operator=({});
    return false;
  }
  if (!IsStale()) return false;
  onFetched_ = std::move(onDone);
  RequestDataFromDB();
  return true;
}

bool PvPInv::IsStale() const {
  const platform::EpochSeconds now = context_.platform.clock.Now();
  const platform::DateTime local = platform::ToLocal(now);
  // Catches a new day before the hour is up: counters fetched at 23:40 are stale at 00:02, though
  // only 22 minutes old. A fetch made within hour 0 ends this condition.
  const bool dayHasTurned = local.hour == 0 && local.minute > 1 && platform::ToLocal(fetchedAt_).hour != 0;
  return dataDirty || now - fetchedAt_ > utils::kSecondsPerHour || dayHasTurned;
}

void PvPInv::RequestDataFromDB() {
  Send<protocol::GetPvPData>(context_.http, owner_, {}, [this](const protocol::AnswerOf<protocol::GetPvPData>& answer) {
    // A failed fetch leaves the counters, `dataDirty` and `fetchedAt_` alone, so they stay as
    // stale as they were.
    if (!answer.Succeeded() || !answer->data) return;
    const protocol::PvPData& data = *answer->data;
    // Compared before the assignment below overwrites the old amount.
    const bool grown = data.bc_box > bc_box;
    PvPCounters::operator=({.honor = data.honor,
                            .win_point = data.win_point,
                            .collected_award = utils::splitToInt(data.collected_award, ";"),
                            .ladder_times = data.ladder_times,
                            .arena_times = data.arena_times,
                            .arena_buy_times = data.arena_buy_times,
                            .atk_up_times = data.atk_up_times,
                            .bc_box = data.bc_box,
                            .pvp_bc_collected = data.pvp_bc_collected == 1,
                            .win_count = data.win_count,
                            .total_count = data.total_count,
                            .dataDirty = false});
    fetchedAt_ = context_.platform.clock.Now();
    // The member is emptied before the call, so the callback may start another check and leave its
    // own callback there.
    if (const platform::Callback onFetched = std::exchange(onFetched_, {})) onFetched();
    HeardTheLadder(grown);
  });
}

void PvPInv::ForgetPlayer() {
  PvPCounters::operator=({});
  fetchedAt_ = heardAt_ = 0;
}

// The exchange stores the new amount and yields the old one: 30 to 50 has grown, 50 to 0 has not.
void PvPInv::TakeBox(utils::Amount amount) { HeardTheLadder(amount > std::exchange(bc_box, amount)); }

void PvPInv::HeardTheLadder(bool boxGrown) {
  const platform::EpochSeconds now = context_.platform.clock.Now();
  const platform::DateTime today = platform::ToLocal(now), before = platform::ToLocal(heardAt_);
  // Local calendar days are compared, not elapsed time: replies at 23:59 and 00:01 fall on
  // different days. `heardAt_` is moved on only after this.
  const bool firstOfTheDay =
      heardAt_ == 0 || std::tie(today.year, today.month, today.day) != std::tie(before.year, before.month, before.day);
  heardAt_ = now;
  if (firstOfTheDay || boxGrown) FetchTheLaddersMail();
}

void PvPInv::FetchTheLaddersMail() {
  owner_.MarkDataDirty<protocol::MailCategory>();
  // A request sent while another is in flight is dropped, so this one waits its turn. The mail is
  // marked at once, so a synchronisation that runs sooner fetches it too.
  context_.http.WhenFree([this] { owner_.ResynchronizeData(); });
}

bool PvPInv::HasNewPVPReward() const {
  if (!pvp_bc_collected && GetDailyRewardBC() > 0) return true;
  // A win-point reward waits when its points are reached and its key is not yet among the
  // collected ones.
  return std::ranges::any_of(context_.data.PvPRewards(), [this](const auto& reward) {
    return utils::PvPPrices::Reached(reward.second, win_point) &&
           std::ranges::count(collected_award, reward.first) == 0;
  });
}

bool PvPInv::CanRankUpgrade() const {
  const utils::PvPRank* next = utils::PvPPrices(context_.data).NextRank(owner_.PlayerInv.pvp_rank);
  // There is no next rank at the top, hence false; honor equal to the rank's points is enough.
  return next && honor >= next->pvppoint;
}

utils::Amount PvPInv::GetDailyRewardBC() const {
  return utils::PvPPrices(context_.data).DailyRankReward(owner_.PlayerInv.pvp_rank);
}

void PvPInv::GetPlayerPVPInfo(int rank, std::function<void(const PvPPlayerInfo&)> callback, std::string_view mode) {
  const auto onAnswer =
      [this, callback = std::move(callback)](const protocol::AnswerOf<protocol::LadderTargetDetail>& answer) {
        // On failure the callback is not called. On success it runs before the mail is asked for,
        // so its own requests go first.
        if (!answer.Succeeded()) return;
        callback({answer->detail.team.value, answer->detail.player_uid});
        HeardTheLadder();
      };
  Send<protocol::LadderTargetDetail>(context_.http, owner_, {.rank = rank, .mode = {std::string(mode)}}, onAnswer);
}

}  // namespace core
