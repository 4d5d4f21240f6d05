// The time-limited activities, and how often the player has played their battles.
#pragma once

#include "core/localdata/Store.hpp"
#include "platform/Clock.hpp"

namespace protocol {
struct Activities;
struct ActivityEntry;
}  // namespace protocol

namespace core {

struct Activity {
  /// An instance's id, or the type of another activity.
  std::string name;
  bool isInstance = false;
  platform::EpochSeconds startTime = 0, endTime = 0;
  /// "normal", "gold", "drop" or "stamina".
  std::string type;
  std::string balls, detail;
  std::optional<int> times, dailytimes;
  double value = 0;
  /// Of a draw event: the currency that it is about, and the kinds that it features.
  std::string target, notice;
};

/// An activity as of now.
struct ActivityStatus : Activity {
  bool on = false;
  /// Seconds to its start, or while it runs to its end; none once it is over.
  std::optional<platform::EpochSeconds> time;
  std::string desc;
};

struct BattleRecord {
  int current_times = 0, daily_times = 0;
};

class ActivityInv {
 public:
  explicit ActivityInv(const Context& context) : context_(context) {}

  /// The battle records that the payload does not name stay.
  void InitInventory(const protocol::Activities& payload);
  void ClearBattleRecords() { records_.clear(); }

  std::optional<ActivityStatus> GetInstanceActivity(const std::string& id) const { return StatusOf(instances_, id); }
  std::optional<ActivityStatus> GetOtherActivityByType(const std::string& type) const {
    return StatusOf(others_, type);
  }
  /// By the instance id, "_" and the battle's number.
  std::optional<BattleRecord> GetBattleRecord(const std::string& key) const;
  /// Empty for an unknown type.
  std::string GetActivityDescription(std::string_view type) const;
  /// Those that have begun or begin within two days, the earliest first.
  std::vector<Activity> GetListedActivity() const;

 private:
  using ByName = std::map<std::string, Activity>;

  ByName Read(const std::map<std::string, protocol::ActivityEntry>& records, bool isInstance) const;
  std::optional<ActivityStatus> StatusOf(const ByName& activities, const std::string& name) const;

  const Context& context_;
  ByName instances_, others_;
  std::map<std::string, BattleRecord> records_;
};

}  // namespace core
