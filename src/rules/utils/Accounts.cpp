#include "rules/utils/Accounts.hpp"

#include <algorithm>
#include <limits>

#include "platform/Random.hpp"
#include "rules/utils/stringtools.hpp"

namespace utils {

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
  constexpr std::string_view kBarred = " \t\n\v\f\r~`!@#$%^&*()+='<>:;,";
  const std::string name = Lower(std::string(typed));
  if (name.empty() || name == current) return NicknameFault{"invalid_nickname"};
  if (name.size() < kFewestBytes) return NicknameFault{"nickname_too_short"};
  if (tooWide && tooWide(name)) return NicknameFault{"nickname_too_long"};
  if (name.find_first_of(kBarred) != std::string::npos) return NicknameFault{"input_correct_format"};
  for (const std::string& word : forbiddenWords) {
    if (name.find(word) != std::string::npos) return NicknameFault{"invalid_character_found", word};
  }
  return std::nullopt;
}

}  // namespace utils
