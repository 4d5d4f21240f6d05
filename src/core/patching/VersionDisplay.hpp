// Makes every image and sheet of the display prefer its patched copy, once patching is over.
#pragma once

#include <map>
#include <string>

#include "platform/Display.hpp"
#include "platform/Files.hpp"

namespace core {

class VersionDisplay {
 public:
  VersionDisplay(platform::Display& display, const platform::Directory& resources, const platform::Directory& documents)
      : display_(display) {
    display.SetImageResolver([&, this](std::string_view path) {
      if (!ready_) return resources.Locate(path);
      auto known = isPatched_.find(path);
      if (known == isPatched_.end()) known = isPatched_.emplace(path, documents.Exists(path)).first;
      return (known->second ? documents : resources).Locate(path);
    });
  }
  ~VersionDisplay() { display_.SetImageResolver({}); }

  void SetReady() { ready_ = true; }
  void ClearCache() { isPatched_.clear(); }

 private:
  platform::Display& display_;
  bool ready_ = false;
  std::map<std::string, bool, std::less<>> isPatched_;
};

}  // namespace core
