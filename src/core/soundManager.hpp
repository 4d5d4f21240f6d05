// The game's sounds by key. Until the boot has loaded them, playing one does nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/gameConfig.hpp"
#include "platform/Audio.hpp"
#include "platform/Files.hpp"

namespace core {

class SoundManager {
 public:
  SoundManager(platform::Audio& audio, const platform::Directory& resources, Globals& globals)
      : audio_(audio), resources_(resources), globals_(globals) {}

  void Load();
  platform::Voice Play(std::string_view key, const platform::PlayOptions& options = {}) const;
  /// Replaces the music, looped without end.
  platform::Voice PlayMusic(std::string_view key, double fadeIn = 0) const;
  void playComboSound(int combo) const;
  /// An element's name, or "Amplify".
  void playDamageSound(std::string_view element) const;
  void SetVolumes(double sounds, double music) const;

 private:
  platform::Audio& audio_;
  const platform::Directory& resources_;
  Globals& globals_;
  std::map<std::string, platform::Sound, std::less<>> sounds_;
};

}  // namespace core
