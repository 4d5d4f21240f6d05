#include "server/Secret.hpp"

#include "platform/Files.hpp"
#include "platform/Log.hpp"
#include "platform/Random.hpp"

namespace server {

std::string SecretKey(const std::filesystem::path& folder) {
  constexpr std::string_view kFile = "secret_key";
  constexpr std::size_t kLength = 8;
  if (const char* set = std::getenv("ORBFATE_SECRET_KEY"); set && *set) return set;
  platform::Directory directory(folder);
  if (const auto stored = directory.Read(kFile); stored && !stored->empty()) return *stored;
  const std::string key = platform::SecretHex(kLength);
  if (!directory.Write(kFile, key, platform::Access::OwnerOnly)) platform::log::Info("cannot store the secret key");
  return key;
}

}  // namespace server
