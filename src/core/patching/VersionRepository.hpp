// Loads the data repositories, preferring the patched copy once patching is over.
#pragma once

#include <map>
#include <string>

#include "platform/Files.hpp"

namespace core {

/// The substitution that patched JSON files are stored in. It is its own inverse, and drops control bytes.
std::string stringXor(std::string_view text);

class VersionRepository {
 public:
  VersionRepository(const platform::Directory& resources, const platform::Directory& documents)
      : resources_(resources), documents_(documents) {}

  /// An empty object when there is no copy.
  platform::Json getRepo(const std::string& name);
  void removeRepo(const std::string& name) { cache_.erase(name); }
  void SetReady() { ready_ = true; }
  void ClearCache() { cache_.clear(); }

 private:
  const platform::Directory& resources_;
  const platform::Directory& documents_;
  bool ready_ = false;
  std::map<std::string, platform::Json> cache_;
};

}  // namespace core
