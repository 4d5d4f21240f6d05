// Sounds on numbered channels. The channels follow the application's clock, so they behave the same without a device.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Clock;
struct SoundData;

/// A sound loaded whole; empty when its file was missing.
using Sound = std::shared_ptr<SoundData>;

struct PlayOptions {
  /// From 1; 0 takes any free one. A sound asked for on a busy channel does not play.
  int channel = 0;
  /// Repeats after the first pass; -1 repeats without end.
  int loops = 0;
  /// Stops the sound after this long; 0 for no limit.
  double duration = 0;
  double fadeIn = 0;
};

/// One playing of a sound. Its channel is 0 when it did not play.
struct Voice {
  int channel = 0;
  std::uint64_t serial = 0;
};

class Audio {
 public:
  static constexpr int kChannels = 32;

  /// Runs silent when told to, or when there is no audio device.
  Audio(const Clock& clock, bool silent);
  ~Audio();

  /// A missing file logs a warning.
  Sound Load(const std::filesystem::path& file);
  Voice Play(const Sound& sound, const PlayOptions& options = {});
  /// Channel 0 stands for all of them, here and in SetVolume.
  void Stop(int channel);
  /// Does nothing when the channel has gone on to another sound.
  void Stop(Voice voice);
  /// Keeps the first channels for sounds that ask for them by number.
  void ReserveChannels(int count) { reserved_ = count; }
  /// From 0 to 1. It stays with the channel.
  void SetVolume(int channel, double volume);
  double Volume(int channel) const;
  void SetSuspended(bool suspended);

  /// The file name of the sound on a channel; empty when the channel is free.
  std::string Playing(int channel) const;
  /// The file names of the sounds that were started lately, oldest first.
  std::deque<std::string> history;

 private:
  struct Channel {
    Sound sound;
    std::uint64_t serial = 0;
    double endsAt = 0;
    double volume = 1;
  };

  bool IsBusy(int channel) const;
  int FreeChannel() const;

  const Clock& clock_;
  bool deviceOpen_ = false;
  int reserved_ = 0;
  std::uint64_t lastSerial_ = 0;
  std::vector<Channel> channels_{kChannels};
};

}  // namespace platform
