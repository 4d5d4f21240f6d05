// The key that signs registrations and battle reports, which the game and its server must share.
#pragma once

#include <filesystem>
#include <string>

namespace server {

/// The value of ORBFATE_SECRET_KEY, or else the key kept owner-only in the folder, which is made at the first call.
std::string SecretKey(const std::filesystem::path& folder);

}  // namespace server
