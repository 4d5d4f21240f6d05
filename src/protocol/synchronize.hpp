// The operation of fetching a category of the player's data, and what each category brings.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/Operation.hpp"
#include "protocol/Records.hpp"

namespace protocol {

struct SynchronizeData {
  static constexpr std::string_view kPath = "user/synchronize_data.php";
  static constexpr bool kFetch = true;
  struct Request {
    Signed session;
    /// The category's name: the kMode of one of AllCategories.
    Token mode;
    /// The game's version, for every category but the server settings.
    std::optional<int> ver;
    /// Only for the server settings, in place of `ver`: the versions of the announcement and the news that the client
    /// holds, and its platform, joined by ";".
    std::optional<Token> param;

    ORBFATE_FIELDS(session, mode, ver, param)
  };
  struct Reply {
    /// On the player's first synchronisation of the player record on a new day.
    std::optional<Flag> newday;
    /// The Payload of the category that `mode` names; read and written with PayloadOf and WritePayload.
    platform::Json data;

    ORBFATE_FIELDS(newday, data)
  };
  using Refusal = Reason;
};

/// The player record: the profile that the server keeps as it goes, and the members that go in another form.
struct PlayerData : utils::PlayerProfile {
  /// "YYYY-MM-DD hh:mm:ss": the moment from which the next stamina point is counted.
  std::string energyupdatetime;
  /// Heroes' uids joined by ";", -1 for an empty slot.
  std::string t1, t2, t3, t4, t5;
  /// The unfinished battle; null when there is none, and an empty text or no field reads the same.
  Nullable<std::string> instanceid;
  /// Absent for a player who is no VIP.
  std::optional<std::string> vipexpiry;
  int tutstep = 0;

  ORBFATE_FIELDS_AFTER(utils::PlayerProfile, energyupdatetime, t1, t2, t3, t4, t5, instanceid, vipexpiry, tutstep)
};

/// The player record that the data brings, read over the profile that the client holds: a member of the profile that
/// is absent or of another kind keeps what the client holds, rather than emptying the player's purse.
inline PlayerData PlayerDataOver(const utils::PlayerProfile& held, const platform::Json& data) {
  PlayerData payload{held};
  json::Read(data, payload);
  return payload;
}

struct FriendList {
  std::vector<AllyEntry> list;
  /// The uids of the friends who helped in a battle too recently to help again, joined by ";".
  std::string used;

  ORBFATE_FIELDS(list, used)
};

struct FriendRequestList {
  std::vector<AllyEntry> list;

  ORBFATE_FIELDS(list)
};

struct LabelledPet {
  int petid = utils::kNone;

  ORBFATE_FIELDS(petid)
};

struct LabelledFate {
  int fateid = utils::kNone;

  ORBFATE_FIELDS(fateid)
};

/// What a mail holds, as the label of its row shows it: only the amounts that are not 0 are there.
struct MailLabel {
  std::optional<utils::Amount> bc, fp, ep, gold, stamina;
  /// Points of the other edition, which only a linked account may collect.
  std::optional<Flag> vtreward;
  /// A DrawTicket, for a draw ticket.
  std::optional<std::string> special_draw;
  std::optional<std::vector<LabelledPet>> pet;
  std::optional<std::vector<LabelledFate>> fate;
  std::optional<std::vector<FragmentEntry>> fragment;

  ORBFATE_FIELDS(bc, fp, ep, gold, stamina, vtreward, special_draw, pet, fate, fragment)
};

struct MailEntry {
  int uid = utils::kNone;
  int fromserver = 0, senderid = 0;
  /// The MailLabel as JSON text.
  std::string loot;
  /// The two lines; each is a text, or "#" and a text key.
  std::string content, params;

  ORBFATE_FIELDS(uid, fromserver, senderid, loot, content, params)
};

struct Notification {
  /// "YYYY-MM-DD hh:mm:ss".
  std::string time;
  std::string msg;

  ORBFATE_FIELDS(time, msg)
};

/// The switches and the news. The announcement and the news ticker come only when the client holds another version.
struct ServerSettings {
  std::optional<int> annouce_version;
  std::optional<std::string> annoucement;
  std::optional<int> bar_version;
  std::optional<std::string> bar_content;
  std::vector<Notification> notifications;
  /// The game's version under review, whose players see no redemption.
  std::optional<double> review_version;
  std::optional<bool> redeem, pet_fragment_on, fate_fragment_on, pvp_on, ladder_on;

  ORBFATE_FIELDS(annouce_version, annoucement, bar_version, bar_content, notifications, review_version, redeem,
                 pet_fragment_on, fate_fragment_on, pvp_on, ladder_on)
};

struct ValidTime {
  /// "YYYY-MM-DD hh:mm:ss".
  std::string start, end;

  ORBFATE_FIELDS(start, end)
};

/// An activity: `type`, `balls`, `times`, `dailytimes`, `detail` and `value` for an instance's, `target` and `notice`
/// for a draw's.
struct ActivityEntry {
  ValidTime validTime;
  /// "normal", "gold", "drop" or "stamina".
  std::optional<std::string> type;
  std::optional<std::string> balls, detail;
  std::optional<int> times, dailytimes;
  std::optional<double> value;
  std::optional<std::string> target, notice;

  ORBFATE_FIELDS(validTime, type, balls, detail, times, dailytimes, value, target, notice)
};

/// The events of the draws, among the other activities, and the target of one that features kinds in the premium draw
/// (any other features them in the friendship draw).
struct DrawEvent {
  static constexpr std::string_view kPets = "drawpet", kFates = "drawfate", kPremium = "cash";
};

struct PlayRecord {
  int current_times = 0, daily_times = 0;

  ORBFATE_FIELDS(current_times, daily_times)
};

struct Activities {
  /// By instance id.
  std::map<std::string, ActivityEntry> instance_activity;
  /// By type, such as DrawEvent::kPets.
  std::map<std::string, ActivityEntry> other_activity;
  /// By the instance id, "_" and the battle's number.
  std::map<std::string, PlayRecord> record;

  ORBFATE_FIELDS(instance_activity, other_activity, record)
};

/// A day's award on the stamp card: one of these.
struct StampAward {
  std::optional<utils::Amount> bc, gold, fp;
  /// A kind.
  std::optional<int> pet, fate;

  ORBFATE_FIELDS(bc, gold, fp, pet, fate)
};

struct CountdownCard {
  std::optional<int> id;
  /// "YYYY-MM-DD".
  std::string startdate, enddate;
  /// By the day's number, from "1".
  std::map<std::string, StampAward> award;

  ORBFATE_FIELDS(id, startdate, enddate, award)
};

struct StampInfo {
  /// One for each day stamped: "1" for a login, "b" for a stamp bought.
  std::vector<std::string> stamp;

  ORBFATE_FIELDS(stamp)
};

struct Countdown {
  std::optional<CountdownCard> count_down;
  StampInfo stamp_info;

  ORBFATE_FIELDS(count_down, stamp_info)
};

/// The categories, by the `mode` that names each, and the payload that each brings.
struct PlayerCategory {
  static constexpr std::string_view kMode = "player";
  using Payload = PlayerData;
};
struct PetCategory {
  static constexpr std::string_view kMode = "pet";
  /// The heroes' texts.
  using Payload = std::vector<std::string>;
};
struct FriendCategory {
  static constexpr std::string_view kMode = "friend";
  using Payload = FriendList;
};
struct FriendRequestCategory {
  static constexpr std::string_view kMode = "friendrequest";
  using Payload = FriendRequestList;
};
struct FateCategory {
  static constexpr std::string_view kMode = "fate";
  /// The fate cards' texts.
  using Payload = std::vector<std::string>;
};
struct MailCategory {
  static constexpr std::string_view kMode = "mail";
  using Payload = std::vector<MailEntry>;
};
struct ServerSettingCategory {
  static constexpr std::string_view kMode = "serversetting";
  using Payload = ServerSettings;
};
struct ActivityCategory {
  static constexpr std::string_view kMode = "activity";
  using Payload = Activities;
};
struct CountdownCategory {
  static constexpr std::string_view kMode = "countdown";
  using Payload = Countdown;
};
struct FragmentCategory {
  static constexpr std::string_view kMode = "fragment";
  using Payload = std::vector<FragmentEntry>;
};

template <class... Categories>
struct CategoryList {
  static constexpr std::size_t kSize = sizeof...(Categories);
  template <class Category>
  static constexpr bool kHolds = (std::is_same_v<Category, Categories> || ...);
  /// The category's place in the list.
  template <class Category>
  requires kHolds<Category>
  static constexpr std::size_t IndexOf() {
    constexpr std::array<bool, kSize> matches{std::is_same_v<Category, Categories>...};
    return static_cast<std::size_t>(std::ranges::find(matches, true) - matches.begin());
  }
};

/// Every category, in the order in which the game's pass fetches the stale ones.
using AllCategories =
    CategoryList<PlayerCategory, PetCategory, FriendCategory, FriendRequestCategory, FateCategory, MailCategory,
                 ServerSettingCategory, ActivityCategory, CountdownCategory, FragmentCategory>;

/// One of the declared categories, which is all that a request for the player's data may name.
template <class Type>
concept SyncCategory = AllCategories::kHolds<Type>;

/// Some of the categories, which only their declarations make: `CategorySet::Of<PetCategory, FateCategory>()`.
class CategorySet {
 public:
  template <SyncCategory... Categories>
  static constexpr CategorySet Of() {
    CategorySet set;
    ((set.bits_ |= std::uint32_t{1} << AllCategories::IndexOf<Categories>()), ...);
    return set;
  }

  /// By the category's place in AllCategories.
  constexpr bool Holds(std::size_t index) const { return (bits_ >> index & 1) != 0; }

 private:
  static_assert(AllCategories::kSize <= 32);
  std::uint32_t bits_ = 0;
};

template <class Category>
platform::Json WritePayload(const typename Category::Payload& payload) {
  return json::Write(payload);
}

/// The payload, or an empty one when the data has another shape than the category's.
template <class Category>
typename Category::Payload PayloadOf(const platform::Json& data) {
  typename Category::Payload payload{};
  json::Read(data, payload);
  return payload;
}

using SynchronizationOperations = OperationList<SynchronizeData>;

}  // namespace protocol
