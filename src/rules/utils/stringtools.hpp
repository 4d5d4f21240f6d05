// Splitting, filling and encoding texts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace utils {

/// Empty pieces stay, so an empty text gives one piece. An empty delimiter is a mistake, and throws.
std::vector<std::string> split(std::string_view delimiter, std::string_view text);
/// Pieces that are empty or no number are left out.
std::vector<int> splitToInt(std::string_view text, std::string_view separator);
/// The whole number that a text spells, or the fallback.
int ToInt(std::string_view text, int fallback = 0);
double ToNumber(std::string_view text);
/// Rounds down, and stops at the ends of the range.
int FloorToInt(double number);

/// Replaces each "{name}"; placeholders without a value stay.
std::string parseParams(std::string text, const std::map<std::string, std::string>& params);
std::string url_encode(std::string_view text);
/// Only ASCII letters change.
std::string Lower(std::string text);
bool IsLetterOrDigit(char c);

}  // namespace utils
