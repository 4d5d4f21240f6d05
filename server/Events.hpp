// The dated events: activities and the login-stamp card. They repeat from the day on which the server was first
// started, so they never run out.
#pragma once

#include "server/World.hpp"

namespace protocol {
struct ActivityEntry;
}

namespace server {

struct Activity {
  EpochSeconds start = 0, end = 0;
  /// What the client gets besides the times: `type`, `balls`, `times`, `dailytimes`, `detail` and `value` for an
  /// instance, `target` and `notice` for a draw.
  platform::Json fields;

  bool RunsAt(EpochSeconds time) const { return start <= time && time < end; }
  /// The fields, read through the declaration by which they travel.
  protocol::ActivityEntry Entry() const;
  ORBFATE_FIELDS(start, end, fields)
};

/// By instance id, or by "drawpet" and "drawfate".
using ActivityRuns = std::map<std::string, Activity>;

struct Calendar {
  static constexpr std::string_view kName = "calendar";

  int firstDay = 0;
  /// Set by the operator; each takes the place of the scheduled activity of its name.
  ActivityRuns special;

  ORBFATE_FIELDS(firstDay, special)
};

struct StampEvent {
  int id = 0, firstDay = 0, days = 0;
};

void OpenCalendar(World& world);
/// For each name the run that is under way, else one that ended less than a day ago, else the next one.
ActivityRuns CurrentActivities(World& world);

StampEvent CurrentStampEvent(World& world);
/// Day number to award.
platform::Json StampAwards(const World& world);
/// The player's stamps in the current event.
std::vector<std::string>& StampsOf(World& world, Account& account);
/// Adds a stamp unless the card is full, and mails its award. True when there was one.
bool AddStamp(World& world, Account& account, const std::string& mark);

}  // namespace server
