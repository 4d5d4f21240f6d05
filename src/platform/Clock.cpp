/*
 * Converts between epoch seconds and local time in the process's zone, and tells the wall time
 * from the machine or from a stepped clock.
 */
#include "platform/Clock.hpp"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace platform {

DateTime ToLocal(EpochSeconds time) {
  const std::time_t moment = time;
  std::tm local{};
  if (!localtime_r(&moment, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     local.tm_wday};
}

// The -1 lets mktime work out whether summer time applies.
EpochSeconds FromLocal(const DateTime& local) {
  std::tm fields{.tm_sec = local.second,
                 .tm_min = local.minute,
                 .tm_hour = local.hour,
                 .tm_mday = local.day,
                 .tm_mon = local.month - 1,
                 .tm_year = local.year - 1900,
                 .tm_isdst = -1};
  return std::mktime(&fields);
}

void SetTimeZone(const std::string& zone) {
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

EpochSeconds Clock::Now() const {
  if (!wallAtStartMs_) return std::time(nullptr);
  // Sixty steps of a sixtieth of a second must make a whole second, whatever the rounding.
  constexpr double kRoundingMs = 0.01;
  // The floor rounds downwards before 1970 too: -500 ms gives second -1, where a bare cast would
  // give 0.
  return static_cast<EpochSeconds>(std::floor((*wallAtStartMs_ + elapsedMs_ + kRoundingMs) / 1000));
}

}  // namespace platform
