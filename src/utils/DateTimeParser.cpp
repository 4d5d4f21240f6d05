/*
 * Converts between local date texts such as 2024-03-05 10:20:30 and epoch seconds; a text with too
 * few numbers gives the caller's now instead of an error.
 */
#include "utils/DateTimeParser.hpp"

#include <cstdio>

namespace utils {
namespace {

EpochSeconds Parse(const std::string& text, bool withTime, EpochSeconds now) {
  platform::DateTime local;
  // Skips whatever stands before the first digit. Without a digit the search gives npos, which min
  // turns into the text's end; sscanf then returns a negative count and now is the result.
  const char* digits = text.c_str() + std::min(text.size(), text.find_first_of("0123456789"));
  const int read = std::sscanf(digits, "%4d-%2d-%2d %2d:%2d:%2d", &local.year, &local.month, &local.day, &local.hour,
                               &local.minute, &local.second);
  if (read < (withTime ? 6 : 3)) return now;
  // For a date alone, a time that was read along with it is dropped.
  return platform::FromLocal(withTime ? local : platform::DateTime{local.year, local.month, local.day});
}

}  // namespace

EpochSeconds parseDateTime(const std::string& text, EpochSeconds now) { return Parse(text, true, now); }
EpochSeconds parseDate(const std::string& text, EpochSeconds now) { return Parse(text, false, now); }

std::string FormatDateTime(EpochSeconds time) {
  const platform::DateTime local = platform::ToLocal(time);
  return fmt::format("{} {:02}:{:02}:{:02}", FormatDate(time), local.hour, local.minute, local.second);
}

std::string FormatDate(EpochSeconds time) {
  const platform::DateTime local = platform::ToLocal(time);
  return fmt::format("{:04}-{:02}-{:02}", local.year, local.month, local.day);
}

}  // namespace utils
