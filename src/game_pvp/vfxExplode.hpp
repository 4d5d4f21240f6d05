// The explosions at the end of a shot in the PvP replay.
#pragma once

#include "platform/Platform.hpp"

namespace game_pvp {

class vfxExplode {
 public:
  explicit vfxExplode(platform::Platform& platform) : platform_(platform) {}

  /// Without preloading, a sheet lives only while its explosion plays.
  void load(bool preloadAll);
  /// The name is an element's, "Poison" or "Retaliate"; any other shows nothing.
  void show(platform::Point at, std::string_view name, const platform::Group& group) const;
  void destroy() { preloaded_.clear(); }

 private:
  platform::Platform& platform_;
  std::vector<std::shared_ptr<void>> preloaded_;
};

}  // namespace game_pvp
