// What the game and its server both decide about accounts and the game data's version: the number of a version text,
// the form of a user name or password, the device's registration digest, the session hash and the nickname's form.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace utils {

/// The number of a version text such as "v127": its digits, read as one number ("v1.28" is 128). 0 when it holds no
/// digit or a number too large for an int.
int VersionNumber(std::string_view text);

/// Why a user name or a password has not the form of one, or None.
enum class CredentialFault { None, TooShort, TooLong, NotLettersOrDigits };
/// From 5 to 19 characters, each a letter or a digit.
CredentialFault CheckCredential(std::string_view text);

/// The lowest and highest session codes.
constexpr int kLowestSessionCode = 1000, kHighestSessionCode = 9999;
/// What proves a session: the digest of the credential (the device id or the password) followed by the code.
std::string SessionHash(std::string_view credential, int code);

/// What proves that a device's registration comes from the game: the digest of the signing key and the device id.
std::string DeviceSecret(std::string_view key, std::string_view deviceId);

/// Why a nickname that the player typed is refused: the key of the texts that tells so, and for a forbidden word the
/// word, which is shown right after that text.
struct NicknameFault {
  std::string_view key;
  std::string word;
};
/// The first of the nickname's rules that the typed text breaks, checked on it in lower case: it is empty or the
/// player's current nickname, shorter than 5 bytes, too wide to show (`tooWide`, given the lowered text; only the game
/// can measure it), holds a space of any kind, a barred punctuation mark or a control or format character (but for
/// those that emoji are made of) or shows nothing at all, or holds one of the forbidden words (in their order).
std::optional<NicknameFault> CheckNickname(std::string_view typed, std::string_view current,
                                           const std::vector<std::string>& forbiddenWords,
                                           const std::function<bool(const std::string&)>& tooWide = {});

/// The heroes among which a new player chooses the first.
constexpr std::array<int, 3> kFirstHeroes{1, 5, 9};

}  // namespace utils
