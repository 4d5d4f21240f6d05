#include "core/localdata/PvPInv.hpp"

#include "core/httpHandler/HttpHandler.hpp"
#include "core/localdata/LocalData.hpp"
#include "platform/Platform.hpp"
#include "rules/utils/DateTimeParser.hpp"

namespace core {

bool PvPInv::CheckPvPDataStatus(platform::Callback onDone) {
  if (owner_.PlayerInv.level < context_.data.Constant("PVP_LEVEL_REQ")) {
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
  const bool dayHasTurned = local.hour == 0 && local.minute > 1 && platform::ToLocal(fetchedAt_).hour != 0;
  return dataDirty || now - fetchedAt_ > utils::kSecondsPerHour || dayHasTurned;
}

void PvPInv::RequestDataFromDB() {
  context_.http.SendRequest("user/get_pvp_data.php", owner_.SignedForm(), [this](const Reply& reply) {
    const platform::Json data = reply["data"];
    if (!reply.Succeeded() || !data.IsObject()) return;
    PvPCounters::operator=({.honor = data["honor"].Int(),
                            .win_point = data["win_point"].Int(),
                            .collected_award = utils::splitToInt(data["collected_award"].Text(), ";"),
                            .ladder_times = data["ladder_times"].Int(),
                            .arena_times = data["arena_times"].Int(),
                            .arena_buy_times = data["arena_buy_times"].Int(),
                            .atk_up_times = data["atk_up_times"].Int(),
                            .bc_box = data["bc_box"].Int(),
                            .pvp_bc_collected = data["pvp_bc_collected"].Int() == 1,
                            .win_count = data["win_count"].Int(),
                            .total_count = data["total_count"].Int(),
                            .dataDirty = false});
    fetchedAt_ = context_.platform.clock.Now();
    if (const platform::Callback onFetched = std::exchange(onFetched_, {})) onFetched();
  });
}

bool PvPInv::HasNewPVPReward() const {
  if (!pvp_bc_collected && GetDailyRewardBC() > 0) return true;
  return std::ranges::any_of(context_.data.PvPRewards(), [this](const auto& reward) {
    return reward.second.winpoint <= win_point && std::ranges::count(collected_award, reward.first) == 0;
  });
}

bool PvPInv::CanRankUpgrade() const {
  const auto& ranks = context_.data.PvPRanks();
  const int rank = owner_.PlayerInv.pvp_rank;
  const utils::PvPRank* next = rank < utils::HighestKey(ranks) ? utils::Find(ranks, rank + 1) : nullptr;
  return next && honor >= next->pvppoint;
}

int PvPInv::GetDailyRewardBC() const {
  const utils::PvPRank* rank = utils::Find(context_.data.PvPRanks(), owner_.PlayerInv.pvp_rank);
  return rank ? rank->dailybc : 0;
}

void PvPInv::GetPlayerPVPInfo(int rank, std::function<void(const PvPPlayerInfo&)> callback,
                              std::string_view mode) const {
  context_.http.SendRequest("pvp/ladder_target_detail.php", owner_.SignedForm().Add("rank", rank).Add("mode", mode),
                            [callback = std::move(callback)](const Reply& reply) {
                              if (reply.Succeeded())
                                callback({reply["detail"], reply["detail"]["player_uid"].Int(kNone)});
                            });
}

}  // namespace core
