/*
 * Works out what follows from a player's record: bag sizes and caps, the next battle, stamina over
 * time, and the prices and checks of small purchases. The functions keep no state; the record, the
 * game data and the current time come from the caller. Stamina is the part with an order:
 * RegenerateEnergy moves the points and their update time together, TakeEnergy feeds it a reply's
 * values, and EnergyCountdown reads the result.
 */
#include "rules/utils/PlayerRecord.hpp"

#include <cmath>

#include "platform/Random.hpp"
#include "rules/utils/stringtools.hpp"

namespace utils {

PlayerLimits LimitsOf(const GameData& data, const PlayerProfile& player) {
  const PlayerLevel* row = Find(data.PlayerLevels(), player.level);
  const PlayerLevel level = row ? *row : PlayerLevel();
  // Rank 1 adds nothing, whatever its row says, and neither does a rank that the data lacks.
  const PvPRank* rank = player.pvp_rank > 1 ? Find(data.PvPRanks(), player.pvp_rank) : nullptr;
  // Used twice for each bag: with the steps bought for the present size, and with the most steps
  // on sale for the largest. A base of 30 and 2 steps of 5 give 40.
  const auto size = [&](double base, Amount steps, std::string_view step) {
    return FloorToInt(base + static_cast<double>(steps) * data.Constant(step));
  };
  const double heroes = data.Constant("BASE_BAG_VOLUME"), fates = data.Constant("BASE_FATE_VOLUME");
  return {.energy = level.energy + (rank ? rank->stamina : 0),
          .cost = level.cost + (rank ? rank->teamcost : 0),
          .heroBag = size(heroes, player.bagexpand, "BAG_EXP_INCRE"),
          .heroBagAllowed = size(heroes, data.WholeConstant("MAX_BAG_EXP"), "BAG_EXP_INCRE"),
          .fateBag = size(fates, player.fateexpand, "FATE_EXP_INCRE"),
          .fateBagAllowed = size(fates, data.WholeConstant("MAX_FATE_EXP"), "FATE_EXP_INCRE"),
          .friendBag = size(level.friends, player.friendexpand, "FRIEND_EXP_INCRE"),
          .friendBagAllowed = size(level.friends, data.WholeConstant("MAX_FRIEND_EXP"), "FRIEND_EXP_INCRE")};
}

int GetNextLevelExp(int level) { return FloorToInt(62 * std::pow(level, 1.4)); }

NormalBattle NextNormalBattle(const GameData& data, int highest_normal) {
  // 305 is battle 5 of instance 3. It leads to battle 1 of instance 4 if 5 is the highest battle
  // there, otherwise to battle 6. The form leaves room for 99 battles in an instance.
  const int instance = highest_normal / 100, battle = highest_normal % 100;
  const bool finished = battle == HighestKey(data.Battles(NormalInstanceId(instance)));
  return finished ? NormalBattle{instance + 1, 1} : NormalBattle{instance, battle + 1};
}

std::string BattleKey(std::string_view instance, int battle) { return fmt::format("{}_{}", instance, battle); }

std::optional<PlayLimit> PlayLimitOf(std::optional<int> times, std::optional<int> dailytimes) {
  if (dailytimes) return PlayLimit{*dailytimes, true};
  if (times) return PlayLimit{*times, false};
  return std::nullopt;
}

bool HalvesStamina(std::string_view eventType) { return eventType == "stamina"; }

std::string VictoryDigest(std::string_view key, std::string_view instance, int battle) {
  // The parts are joined without a separator; another order or spacing gives another digest, and
  // the two sides would no longer agree.
  return platform::Md5(fmt::format("{}{}{}", key, instance, battle));
}

Amount ContinueCost(const GameData& data) { return data.WholeConstant("GAME_CONTINUE_COST"); }

Amount StaminaCost(const BattleRow& battle, bool halfStamina) {
  // Whole division: 7 becomes 3, and 1 would become 0 without the lower bound.
  return halfStamina ? std::max(1, battle.Stamina / 2) : battle.Stamina;
}

platform::EpochSeconds EnergyInterval(const GameData& data) {
  // The constant is in minutes. At least 1 second, since RegenerateEnergy divides by it.
  return std::max(1, FloorToInt(60 * data.Constant("ENERGY_REGEN_INTERVAL")));
}

void RegenerateEnergy(const GameData& data, PlayerRecord& player, platform::EpochSeconds now) {
  const Amount cap = LimitsOf(data, player).energy;
  const platform::EpochSeconds interval = EnergyInterval(data);
  // A record without an update time, or one that lies in the future, counts as no time passed, so
  // stamina is never taken away here.
  const platform::EpochSeconds elapsed = std::max<Amount>(0, now - player.energyupdatetime.value_or(now));
  if (player.energy < cap) player.energy = std::min(cap, player.energy + elapsed / interval);
  // Keeps the seconds that did not make a whole point: at an interval of 300, 700 seconds give 2
  // points and set the time 100 seconds back from now. At the cap the time follows now, so waiting
  // while full earns nothing later. This must come after the points are added, as it tests the new
  // amount.
  player.energyupdatetime = player.energy < cap ? now - elapsed % interval : now;
}

void TakeEnergy(const GameData& data, PlayerRecord& player, Amount energy,
                std::optional<platform::EpochSeconds> updatetime, platform::EpochSeconds now) {
  // The amount and its time must both be in place before the count, which starts from them.
  player.energy = energy;
  if (updatetime) player.energyupdatetime = updatetime;
  RegenerateEnergy(data, player, now);
}

platform::EpochSeconds EnergyCountdown(const GameData& data, const PlayerRecord& player, platform::EpochSeconds now) {
  if (player.energy >= LimitsOf(data, player).energy) return 0;
  const platform::EpochSeconds interval = EnergyInterval(data);
  const platform::EpochSeconds elapsed = std::max<Amount>(0, now - player.energyupdatetime.value_or(now));
  // The lower bound matters for a record not yet counted up to now, where more than an interval
  // may have passed.
  return std::clamp<platform::EpochSeconds>(interval - elapsed, 1, interval);
}

Amount StampCost(const GameData& data, const std::vector<std::string>& stamps) {
  // Only "b" stamps raise the price: up to 4 of them use BUY_STAMP_COST1, 5 to 9 the second, and
  // 10 or more the third.
  const auto tier = std::min<std::ptrdiff_t>(std::ranges::count(stamps, "b") / 5, 2) + 1;
  return data.WholeConstant(fmt::format("BUY_STAMP_COST{}", tier));
}

bool MayBuyStamp(std::size_t stamps, int daysPassed, int cardDays) {
  // Signed, because comparing the unsigned count with a negative number of days would turn the
  // days into a huge number.
  const auto count = static_cast<std::ptrdiff_t>(stamps);
  return count < cardDays && count <= daysPassed;
}

std::string_view MobilePointFault(Amount amount, Amount balance) {
  if (amount < 1) return "mobilepoint_invalidnumber";
  return amount > balance ? "mobilepoint_exceedlimit" : "";
}

// Converting infinity or a NaN to a whole number is undefined, so these count as 0.
Amount SaleGold(double goldgain) { return std::isfinite(goldgain) ? static_cast<Amount>(std::floor(goldgain)) : 0; }

bool MayHelpAgain(const GameData& data, platform::EpochSeconds helpedAt, platform::EpochSeconds now) {
  // Strictly more: at exactly the interval the friend must still wait.
  return now - helpedAt > data.WholeConstant("FRIEND_USE_INTERVAL");
}

}  // namespace utils
