/*
 * Looks for the signing key in the environment, then in the folder's file, and at last makes a
 * random one and stores it there. The environment is read at each call and, when it has the key,
 * the folder stays untouched.
 */
#include "server/Secret.hpp"

#include <cstdio>

#include "platform/Files.hpp"
#include "platform/Log.hpp"
#include "platform/Random.hpp"

namespace server {
namespace {

constexpr const char* kVariable = "ORBFATE_SECRET_KEY";

const char* KeyFromEnvironment() {
  const char* set = std::getenv(kVariable);
  // A variable set to nothing counts as unset.
  return set && *set ? set : nullptr;
}

}  // namespace

std::string SecretKey(const std::filesystem::path& folder) {
  constexpr std::string_view kFile = "secret_key";
  constexpr std::size_t kLength = 8;
  if (const char* set = KeyFromEnvironment()) return set;
  platform::Directory directory(folder);
  if (const auto stored = directory.Read(kFile); stored && !stored->empty()) return *stored;
  const std::string key = platform::SecretHex(kLength);
  // After a failed write the new key is still handed out, but a later call that finds nothing
  // stored makes a different one, which does not match what this one signed.
  if (!directory.Write(kFile, key, platform::Access::OwnerOnly)) platform::log::Info("cannot store the secret key");
  return key;
}

std::string KeyForServerAt(std::string_view address, const std::filesystem::path& folder) {
  if (!KeyFromEnvironment()) {
    const std::string message = fmt::format(
        "the key shared with {} is missing, so it will refuse this device's registration and its battles unless it "
        "keeps its state in {}: set {} to that server's key, as in `export {}=its-key`",
        address, folder.string(), kVariable, kVariable);
    fmt::print(stderr, "orbfate: {}\n", message);
    std::fflush(stderr);
    platform::log::Warn("{}", message);
  }
  return SecretKey(folder);
}

}  // namespace server
