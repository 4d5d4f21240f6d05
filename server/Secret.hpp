// The key that signs registrations and battle reports, which the game and its server must share.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace server {

/// The value of ORBFATE_SECRET_KEY, or else the key kept owner-only in the folder, which is made at the first call.
std::string SecretKey(const std::filesystem::path& folder);
/// The same, for a game that talks to the server at `address`. That server knows a key of the folder only if it keeps
/// its state there, so without ORBFATE_SECRET_KEY this says at once, on standard error and in the log, how to set it.
std::string KeyForServerAt(std::string_view address, const std::filesystem::path& folder);

}  // namespace server
