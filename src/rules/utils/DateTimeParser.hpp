// The server's local dates, "2031-03-01", and date-times, "2031-03-01 12:00:00".
#pragma once

#include <string>

#include "platform/Clock.hpp"

namespace utils {

using platform::EpochSeconds;

constexpr EpochSeconds kSecondsPerHour = 3600;
constexpr EpochSeconds kSecondsPerDay = 86400;

/// A text that is empty or has another form gives `now`.
EpochSeconds parseDateTime(const std::string& text, EpochSeconds now);
/// Local midnight.
EpochSeconds parseDate(const std::string& text, EpochSeconds now);
std::string FormatDateTime(EpochSeconds time);
std::string FormatDate(EpochSeconds time);

}  // namespace utils
