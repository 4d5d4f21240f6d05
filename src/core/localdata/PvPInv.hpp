// The player's arena and ladder counters. They are no category of the synchronisation: this store fetches its own.
#pragma once

#include <functional>

#include "core/localdata/Store.hpp"
#include "platform/Clock.hpp"
#include "platform/Task.hpp"
#include "rules/game_pvp/PvPRecords.hpp"

namespace core {

class LocalData;

struct PvPCounters {
  utils::Amount honor = 0, win_point = 0;
  /// Keys of the win-point rewards.
  std::vector<int> collected_award;
  int ladder_times = 0, arena_times = 0, arena_buy_times = 0, atk_up_times = 0;
  utils::Amount bc_box = 0;
  bool pvp_bc_collected = true;
  std::int64_t win_count = 0, total_count = 0;
  bool dataDirty = true;
};

struct PvPPlayerInfo {
  game_pvp::PvPTeamRecord opponent;
  int playeruid = kNone;
};

class PvPInv : public PvPCounters {
 public:
  PvPInv(const Context& context, LocalData& owner) : context_(context), owner_(owner) {}

  /// Whether it had to fetch; only then does it call back.
  bool CheckPvPDataStatus(platform::Callback onDone = {});
  void MarkDataDirty() { dataDirty = true; }
  /// Another player's counters are fetched afresh, and their first reply about the ladder asks for their mail.
  void ForgetPlayer();
  /// The ladder box's amount from a reply.
  void TakeBox(utils::Amount amount);
  /// After a reply to one of the fetches at which the server settles the ladder's past days.
  void HeardTheLadder(bool boxGrown = false);
  bool HasNewPVPReward() const;
  bool CanRankUpgrade() const;
  utils::Amount GetDailyRewardBC() const;
  /// The list is a protocol::LadderMode.
  void GetPlayerPVPInfo(int rank, std::function<void(const PvPPlayerInfo&)> callback, std::string_view mode);

 private:
  void RequestDataFromDB();
  /// The server settles the ladder's past days at the first of those fetches that it hears on a new day: it pays each
  /// day into the holders' boxes and by mail, and each week by mail to every player in its standings, box or none. So
  /// the first reply that the game reads on a day, or in a run, fetches the mail again once what waits on the reply has
  /// gone out, and so does one that shows the box grown.
  void FetchTheLaddersMail();
  bool IsStale() const;

  const Context& context_;
  LocalData& owner_;
  platform::EpochSeconds fetchedAt_ = 0;
  /// When the last reply about the ladder was read; 0 before the first of the run.
  platform::EpochSeconds heardAt_ = 0;
  platform::Callback onFetched_;
};

}  // namespace core
