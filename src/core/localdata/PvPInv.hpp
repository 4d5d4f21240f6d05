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
  /// The ladder box's amount from a reply.
  void TakeBox(utils::Amount amount);
  bool HasNewPVPReward() const;
  bool CanRankUpgrade() const;
  utils::Amount GetDailyRewardBC() const;
  /// The list is a protocol::LadderMode.
  void GetPlayerPVPInfo(int rank, std::function<void(const PvPPlayerInfo&)> callback, std::string_view mode) const;

 private:
  void RequestDataFromDB();
  /// The box grows only when the server pays a day of the ladder, whose rewards come by mail: once what waits on the
  /// reply has gone out, a box that has grown since it was first fetched fetches the mail again.
  void FetchTheLaddersMail();
  bool IsStale() const;

  const Context& context_;
  LocalData& owner_;
  platform::EpochSeconds fetchedAt_ = 0;
  platform::Callback onFetched_;
};

}  // namespace core
