/*
 * Turns the server's activity payload into two maps, one of instances and one of other activities,
 * plus a map of battle records, and answers queries from them. Nothing about being open or over is
 * stored: each query compares the stored start and end with the clock, so an answer holds only for
 * the moment it is given.
 */
#include "core/localdata/ActivityInv.hpp"

#include "core/localization.hpp"
#include "platform/Platform.hpp"
#include "protocol/synchronize.hpp"
#include "rules/utils/DateTimeParser.hpp"

namespace core {

using platform::EpochSeconds;

// Absent texts become empty and an absent value 0, but times and dailytimes stay optional, so a
// missing number remains distinct from zero.
ActivityInv::ByName ActivityInv::Read(const std::map<std::string, protocol::ActivityEntry>& records,
                                      bool isInstance) const {
  const EpochSeconds now = context_.platform.clock.Now();
  ByName activities;
  for (const auto& [name, record] : records) {
    activities[name] = {.name = name,
                        .isInstance = isInstance,
                        .startTime = utils::parseDateTime(record.validTime.start, now),
                        .endTime = utils::parseDateTime(record.validTime.end, now),
                        .type = record.type.value_or(""),
                        .balls = record.balls.value_or(""),
                        .detail = record.detail.value_or(""),
                        .times = record.times,
                        .dailytimes = record.dailytimes,
                        .value = record.value.value_or(0),
                        .target = record.target.value_or(""),
                        .notice = record.notice.value_or("")};
  }
  return activities;
}

void ActivityInv::InitInventory(const protocol::Activities& payload) {
  // Both activity maps are replaced whole, so an activity that the new payload leaves out is gone.
  instances_ = Read(payload.instance_activity, true);
  others_ = Read(payload.other_activity, false);
  for (const auto& [key, record] : payload.record) records_[key] = {record.current_times, record.daily_times};
}

std::optional<ActivityStatus> ActivityInv::StatusOf(const ByName& activities, const std::string& name) const {
  const Activity* activity = utils::Find(activities, name);
  if (!activity) return std::nullopt;
  const EpochSeconds now = context_.platform.clock.Now();
  ActivityStatus status{*activity};
  // The start counts as running and the end does not. With a start of 100 and an end of 200, now
  // 70 gives off and 30 seconds, now 100 gives on and 100 seconds, and now 200 gives off and no
  // time.
  status.on = now >= status.startTime && now < status.endTime;
  if (now < status.startTime) status.time = status.startTime - now;
  if (status.on) status.time = status.endTime - now;
  status.desc = GetActivityDescription(status.type);
  return status;
}

std::optional<BattleRecord> ActivityInv::GetBattleRecord(const std::string& key) const {
  const BattleRecord* record = utils::Find(records_, key);
  return record ? std::optional(*record) : std::nullopt;
}

std::string ActivityInv::GetActivityDescription(std::string_view type) const {
  if (type == "normal") return context_.texts.Get("instance_open");
  if (type == "gold") return context_.texts.Get("instance_gold_up");
  if (type == "drop") return context_.texts.Get("instance_drop_up");
  return type == "stamina" ? context_.texts.Get("instance_stamina_down") : "";
}

std::vector<Activity> ActivityInv::GetListedActivity() const {
  // An activity that starts exactly two days from now is not yet listed, and the end time plays no
  // part in the choice.
  const EpochSeconds horizon = context_.platform.clock.Now() + 2 * utils::kSecondsPerDay;
  std::vector<Activity> listed;
  for (const ByName* activities : {&instances_, &others_}) {
    for (const auto& [name, activity] : *activities) {
      // Other activities need only the start test; an instance must also have an id that begins
      // with "activity".
      if (activity.startTime < horizon && (!activity.isInstance || name.starts_with("activity")))
        listed.push_back(activity);
    }
  }
  SortBy(listed, [](const Activity& activity) { return activity.startTime; });
  return listed;
}

}  // namespace core
