// What the arena's and the ladder's attempts, the prayers and the next PvP rank cost, and what the rank and the win
// points pay. The game checks them before it asks, and the server when it answers.
#pragma once

#include <optional>
#include <string_view>

#include "rules/utils/GameData.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace utils {

/// The arena's and the ladder's attempts that each day brings, before any that are bought.
constexpr int kFreeArenaAttempts = 10, kFreeLadderAttempts = 5;
/// Each day the ladder pays this share of a position's weekly reward: a tenth.
constexpr int kLadderDailyShare = 10;

class PvPPrices {
 public:
  explicit PvPPrices(const GameData& data) : data_(data) {}

  /// The arena and the ladder open at a level.
  bool MayFight(int level) const { return level >= data_.Constant("PVP_LEVEL_REQ"); }

  /// The arena's attempts that are still for sale today.
  int ArenaAttemptsForSale(int boughtToday) const { return data_.WholeConstant("BUY_ARENA_TIMES") - boughtToday; }
  /// All that are for sale, or one.
  int ArenaAttemptsToBuy(int boughtToday, bool all) const { return all ? ArenaAttemptsForSale(boughtToday) : 1; }
  double ArenaAttemptsPrice(int count) const { return count * data_.Constant("ARENA_TIME_PRICE"); }

  /// A ladder fight is free while the day's attempts last, and then costs the premium currency.
  Amount LadderFightPrice(int attemptsLeft) const {
    return attemptsLeft > 0 ? 0 : data_.WholeConstant("LADDER_TIME_PRICE");
  }

  bool MayPray(int prayedToday) const { return prayedToday < data_.Constant("LADDER_PRAY_MAX"); }
  /// Each prayer of the day costs one step more than the one before.
  double PrayerPrice(int prayedToday) const { return (prayedToday + 1.0) * data_.Constant("LADDER_PRAY_COST"); }

  /// Nothing above the highest rank.
  const PvPRank* NextRank(int rank) const { return Find(data_.PvPRanks(), rank + 1); }
  /// The key of the text that says what the upgrade lacks, checked in this order, or nothing.
  static std::optional<std::string_view> UpgradeShortfall(const PvPRank& next, Amount gold, Amount honor) {
    if (gold < next.goldcost) return "not_enough_gold";
    if (honor < next.pvppoint) return "not_enough_honor";
    return std::nullopt;
  }

  /// The premium currency that the rank pays once a day; none for a rank that the data does not know.
  Amount DailyRankReward(int rank) const {
    const PvPRank* known = Find(data_.PvPRanks(), rank);
    return known ? known->dailybc : 0;
  }
  static bool Reached(const PvPReward& reward, Amount winPoints) { return winPoints >= reward.winpoint; }

 private:
  const GameData& data_;
};

}  // namespace utils
