// The millisecond clock, the wall clock and the time zone. A stepped clock moves only when it is told to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// Seconds since 1970 began, in universal time.
using EpochSeconds = std::int64_t;

/// A local date and time; the month and the day count from 1. Fields out of range carry over, so day + 1 is tomorrow.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  /// 0 is Sunday. Filled by ToLocal and ignored by FromLocal.
  int weekday = 0;
};

DateTime ToLocal(EpochSeconds time);
EpochSeconds FromLocal(const DateTime& local);
/// Sets the zone of the whole process, as the TZ variable does.
void SetTimeZone(const std::string& zone);

class Clock {
 public:
  /// Follows the machine's wall clock.
  Clock() = default;
  /// A stepped clock whose wall time starts at the given moment.
  explicit Clock(EpochSeconds start) : wallAtStartMs_(static_cast<double>(start) * 1000) {}

  /// Time the application has been running, as of this frame. It stands still while the application is suspended.
  double Milliseconds() const { return elapsedMs_; }
  EpochSeconds Now() const;

  void Advance(double ms) { elapsedMs_ += ms; }
  /// Moves only the wall clock, which is a stepped one from then on.
  void SetNow(EpochSeconds now) { wallAtStartMs_ = static_cast<double>(now) * 1000 - elapsedMs_; }

 private:
  double elapsedMs_ = 0;
  std::optional<double> wallAtStartMs_;
};

}  // namespace platform
