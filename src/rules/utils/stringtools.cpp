/*
 * Text helpers that work byte by byte, without a locale. Splitting is the base of two others:
 * splitToInt converts its pieces, and parseParams joins them again around a value.
 */
#include "rules/utils/stringtools.hpp"

#include <limits>
#include <stdexcept>

#include "platform/Json.hpp"

namespace utils {

std::vector<std::string> split(std::string_view delimiter, std::string_view text) {
  // An empty delimiter would be found at 0 and remove nothing, so the loop below would never end.
  if (delimiter.empty()) throw std::invalid_argument("delimiter matches empty string!");
  std::vector<std::string> pieces;
  for (std::size_t at = text.find(delimiter); at != text.npos; at = text.find(delimiter)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + delimiter.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<int> splitToInt(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  for (const std::string& piece : split(separator, text)) {
    // Skipped pieces leave no gap, so an index here may differ from the piece's: "4||7" gives 4
    // and 7.
    if (const auto number = platform::Json(piece).AsInt()) numbers.push_back(*number);
  }
  return numbers;
}

int ToInt(std::string_view text, int fallback) { return platform::Json(text).Int(fallback); }
double ToNumber(std::string_view text) { return platform::ParseNumber(text).value_or(0); }

int FloorToInt(double number) {
  constexpr double kLimit = std::numeric_limits<int>::max();
  // Casting NaN or a number beyond int is undefined, hence the test and the clamp before the cast.
  // -1.5 gives -2.
  return std::isnan(number) ? 0 : static_cast<int>(std::clamp(std::floor(number), -kLimit, kLimit));
}

std::string parseParams(std::string text, const std::map<std::string, std::string>& params) {
  // Values go in by order of name, so a placeholder inside a value is filled only if its name
  // comes later.
  for (const auto& [name, value] : params) text = fmt::format("{}", fmt::join(split("{" + name + "}", text), value));
  return text;
}

std::string url_encode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // The line feed itself is still encoded below, so "\n" becomes "%0D%0A".
    if (c == '\n') encoded += "%0D";
    if (IsLetterOrDigit(c) || std::string_view("-_.~").find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // The cast keeps bytes above 127 from being formatted as negative numbers.
      encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string Lower(std::string text) {
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

bool IsLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace utils
