/*
 * Turns moments into local day numbers and back, leaving the time zone to the platform's ToLocal
 * and FromLocal.
 */
#include "server/World.hpp"

#include <chrono>

namespace server {

int DayOf(EpochSeconds time) {
  const platform::DateTime local = platform::ToLocal(time);
  const std::chrono::sys_days date = std::chrono::year(local.year) / local.month / local.day;
  return static_cast<int>(date.time_since_epoch().count());
}

// Day 0 goes in as day 1, and later days run on past the month's end.
EpochSeconds TimeOf(int day, int hour) { return platform::FromLocal({.day = 1 + day, .hour = hour}); }

}  // namespace server
