// The player's profile as both the client and the server hold it, with the limits that follow from it.
#pragma once

#include "platform/Clock.hpp"
#include "rules/utils/Amount.hpp"
#include "rules/utils/GameData.hpp"
#include "rules/utils/Instances.hpp"

namespace utils {

/// Hero uids, -1 for an empty slot; the first leads.
using Team = std::vector<int>;

/// The members of the player's record that the server keeps and the sync brings alike: the same names and kinds, in
/// the stored form and on the wire. A member that the game must see at login is declared here alone.
struct PlayerProfile {
  std::string nickname;
  Amount bc = 0, gold = 0, fp = 0;
  /// Within the level.
  Amount exp = 0;
  int level = 1;
  Amount bagexpand = 0, fateexpand = 0, friendexpand = 0;
  Amount energy = 0;
  /// The last normal battle won: its instance × 100 + its number.
  int highest_normal = 0;
  int pvp_rank = 1;
  Amount mobilepoint = 0, vteventpoint = 0;
  int vtlinkstatus = 0;
  std::string vtusername, unlinkmobiletxid;

  ORBFATE_FIELDS(nickname, bc, gold, fp, exp, level, bagexpand, fateexpand, friendexpand, energy, highest_normal,
                 pvp_rank, mobilepoint, vteventpoint, vtlinkstatus, vtusername, unlinkmobiletxid)
};

/// As the server keeps it, and the client holds it: the profile, and what the sync brings in another form.
struct PlayerRecord : PlayerProfile {
  /// The moment from which the next stamina point is counted.
  std::optional<platform::EpochSeconds> energyupdatetime;
  /// `t1` to `t5`.
  std::array<Team, kTeamCount> teams;
  /// The instance id, "_" and the battle while a battle is unfinished; otherwise empty.
  std::string instanceid;
  std::optional<platform::EpochSeconds> vipexpiry;

  ORBFATE_FIELDS_AFTER(PlayerProfile, energyupdatetime, teams, instanceid, vipexpiry)
};

struct PlayerLimits {
  int energy = 0, cost = 0;
  int heroBag = 0, heroBagAllowed = 0;
  int fateBag = 0, fateBagAllowed = 0;
  int friendBag = 0, friendBagAllowed = 0;
};

struct NormalBattle {
  int instance = 0, battle = 0;
};

PlayerLimits LimitsOf(const GameData& data, const PlayerProfile& player);
/// The experience that finishes a level.
int GetNextLevelExp(int level);
NormalBattle NextNormalBattle(const GameData& data, int highest_normal);
/// A battle as `instanceid` and the play counts name it.
std::string BattleKey(std::string_view instance, int battle);
/// How often an event's battle may be played.
struct PlayLimit {
  int plays = 0;
  /// Counted each day, rather than over the event's whole run.
  bool daily = false;
};
/// The event's daily limit when it sets one, else its limit for the whole run; none without either.
std::optional<PlayLimit> PlayLimitOf(std::optional<int> times, std::optional<int> dailytimes);
/// Whether an event of the type halves the stamina of its battles.
bool HalvesStamina(std::string_view eventType);
/// Halved, it is rounded down but never below 1.
Amount StaminaCost(const BattleRow& battle, bool halfStamina);
/// The `secret` of a victory's report: the digest of the key that the game shares with its server, the instance and
/// the battle's number.
std::string VictoryDigest(std::string_view key, std::string_view instance, int battle);
/// The premium currency that a continue after a defeat costs.
Amount ContinueCost(const GameData& data);
/// The one rule of stamina, which the server and the client both follow: adds the stamina that has come back by now,
/// and moves `energyupdatetime` on so that no second is lost.
void RegenerateEnergy(const GameData& data, PlayerRecord& player, platform::EpochSeconds now);
/// Takes the stamina that a reply carries and counts it up to now by the rule. Without an update time the record's
/// own stands.
void TakeEnergy(const GameData& data, PlayerRecord& player, Amount energy,
                std::optional<platform::EpochSeconds> updatetime, platform::EpochSeconds now);
/// The seconds until the record's next point comes back, from 1 to the interval; 0 at the cap. Count the record up to
/// now first.
platform::EpochSeconds EnergyCountdown(const GameData& data, const PlayerRecord& player, platform::EpochSeconds now);
platform::EpochSeconds EnergyInterval(const GameData& data);
/// The most days that the login-stamp card shows.
constexpr int kStampCardDays = 15;
/// The price of the next login stamp, which rises with every five that were bought.
Amount StampCost(const GameData& data, const std::vector<std::string>& stamps);
/// Whether the stamp of a missed day may be bought: the card is not full, and it has no more stamps than whole days
/// have passed since the event's first day.
bool MayBuyStamp(std::size_t stamps, int daysPassed, int cardDays);
/// The key of the text that says why this amount of mobile points cannot be sent; empty when it can.
std::string_view MobilePointFault(Amount amount, Amount balance);
/// The gold that a sale adds to the balance: its `goldgain` without the fraction.
Amount SaleGold(double goldgain);
/// Whether a friend who last helped at that moment may help again.
bool MayHelpAgain(const GameData& data, platform::EpochSeconds helpedAt, platform::EpochSeconds now);

}  // namespace utils
