#include "rules/utils/Accounts.hpp"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/Fonts.hpp"
#include "platform/Random.hpp"
#include "rules/utils/stringtools.hpp"

namespace utils {
namespace {

struct Range {
  char32_t first, last;
};

/// The control and format characters: they show nothing, and some turn the text after them around or hide it.
constexpr Range kControlsAndFormats[] = {{0x0000, 0x001f},   {0x007f, 0x009f},   {0x00ad, 0x00ad},   {0x0600, 0x0605},
                                         {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},
                                         {0x08e2, 0x08e2},   {0x180e, 0x180e},   {0x200b, 0x200f},   {0x202a, 0x202e},
                                         {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},
                                         {0x110bd, 0x110bd}, {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
                                         {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f}};
/// Every kind of space, and the fillers and the blank that are drawn as one: each leaves a gap as a space does, so a
/// name with one inside would look like two words, or like another player's name with a space.
constexpr Range kSpaces[] = {{0x0020, 0x0020}, {0x00a0, 0x00a0}, {0x115f, 0x1160}, {0x1680, 0x1680},
                             {0x2000, 0x200a}, {0x2028, 0x2029}, {0x202f, 0x202f}, {0x205f, 0x205f},
                             {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xffa0, 0xffa0}};
/// The other characters that show nothing: vowels that are never drawn, and the selectors that only choose how the
/// character before them looks.
constexpr Range kBlanks[] = {{0x034f, 0x034f}, {0x17b4, 0x17b5}, {0x180b, 0x180d},
                             {0x180f, 0x180f}, {0xfe00, 0xfe0f}, {0xe0100, 0xe01ef}};
/// The symbols and pictographs of which emoji are made.
constexpr Range kPictographs[] = {{0x2190, 0x2bff}, {0x1f000, 0x1faff}};
/// Joins two emoji into one, as in a family of three.
constexpr char32_t kJoiner = 0x200d;
/// The black flag, which the tag characters after it turn into a region's flag.
constexpr char32_t kBlackFlag = 0x1f3f4;
constexpr Range kTags[] = {{0xe0020, 0xe007f}};

bool In(std::span<const Range> ranges, char32_t c) {
  return std::ranges::any_of(ranges, [c](const Range& range) { return c >= range.first && c <= range.last; });
}

/// Whether the name holds a space, hides text or shows nothing at all. A control or format character is allowed only
/// where emoji need it: a joiner between two of them, and tags after the black flag.
bool SpacedHiddenOrBlank(std::string_view name) {
  const std::u32string text = platform::DecodeUtf8(name);
  bool shows = false;
  char32_t shown = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (In(kSpaces, c)) return true;
    const bool joinsEmoji =
        c == kJoiner && In(kPictographs, shown) && i + 1 < text.size() && In(kPictographs, text[i + 1]);
    const bool flagTag = In(kTags, c) && shown == kBlackFlag;
    if (In(kControlsAndFormats, c) && !joinsEmoji && !flagTag) return true;
    if (In(kControlsAndFormats, c) || In(kBlanks, c)) continue;
    shows = true;
    shown = c;
  }
  return !shows;
}

}  // namespace

int VersionNumber(std::string_view text) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    const int digit = c - '0';
    if (number > (kLargest - digit) / 10) return 0;
    number = number * 10 + digit;
  }
  return number;
}

CredentialFault CheckCredential(std::string_view text) {
  constexpr std::size_t kShortest = 5, kLongest = 19;
  if (text.size() < kShortest) return CredentialFault::TooShort;
  if (text.size() > kLongest) return CredentialFault::TooLong;
  return std::ranges::all_of(text, IsLetterOrDigit) ? CredentialFault::None : CredentialFault::NotLettersOrDigits;
}

std::string SessionHash(std::string_view credential, int code) {
  return platform::Md5(std::string(credential) + std::to_string(code));
}

std::string DeviceSecret(std::string_view key, std::string_view deviceId) {
  return platform::Md5(std::string(key) + std::string(deviceId));
}

std::optional<NicknameFault> CheckNickname(std::string_view typed, std::string_view current,
                                           const std::vector<std::string>& forbiddenWords,
                                           const std::function<bool(const std::string&)>& tooWide) {
  constexpr std::size_t kFewestBytes = 5;
  constexpr std::string_view kBarred = "~`!@#$%^&*()+='<>:;,";
  const std::string name = Lower(std::string(typed));
  if (name.empty() || name == current) return NicknameFault{"invalid_nickname"};
  if (name.size() < kFewestBytes) return NicknameFault{"nickname_too_short"};
  if (tooWide && tooWide(name)) return NicknameFault{"nickname_too_long"};
  if (name.find_first_of(kBarred) != std::string::npos || SpacedHiddenOrBlank(name)) {
    return NicknameFault{"input_correct_format"};
  }
  for (const std::string& word : forbiddenWords) {
    if (name.find(word) != std::string::npos) return NicknameFault{"invalid_character_found", word};
  }
  return std::nullopt;
}

}  // namespace utils
