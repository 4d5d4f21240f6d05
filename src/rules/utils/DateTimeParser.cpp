#include "rules/utils/DateTimeParser.hpp"

#include <array>
#include <charconv>
#include <string_view>

namespace utils {
namespace {

constexpr std::string_view kDigits = "0123456789";

using Groups = std::array<int, 6>;

/// Reads a group of digits before each separator and one after the last, from the start of a text.
bool ReadGroups(std::string_view text, std::string_view separators, Groups& groups) {
  for (std::size_t group = 0; group <= separators.size(); ++group) {
    // The reading of a number would take a sign as well.
    if (text.empty() || kDigits.find(text.front()) == std::string_view::npos) return false;
    const auto [after, error] = std::from_chars(text.data(), text.data() + text.size(), groups.at(group));
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(after - text.data()));
    if (group == separators.size()) break;
    if (!text.starts_with(separators[group])) return false;
    text.remove_prefix(1);
  }
  return true;
}

/// The first part of the text that reads as year-month-day, or as year-month-day hour:minute:second.
EpochSeconds Parse(std::string_view text, bool withTime, EpochSeconds now) {
  const std::string_view separators = withTime ? "-- ::" : "--";
  Groups groups{};
  for (std::size_t start = text.find_first_of(kDigits); start != std::string_view::npos;
       start = text.find_first_of(kDigits, start + 1)) {
    if (!ReadGroups(text.substr(start), separators, groups)) continue;
    const auto [year, month, day, hour, minute, second] = groups;
    return platform::FromLocal({year, month, day, hour, minute, second});
  }
  return now;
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
