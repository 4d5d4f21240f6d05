// What the game and its server both decide about accounts and the game data's version: the number of a version text,
// the form of a user name or password, the device's registration digest and the session hash.
#pragma once

#include <array>
#include <string>
#include <string_view>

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

/// The heroes among which a new player chooses the first.
constexpr std::array<int, 3> kFirstHeroes{1, 5, 9};

}  // namespace utils
