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

}  // namespace utils
