/*
 * Plays loaded sounds on numbered channels through SDL_mixer, but judges by the application's
 * clock whether a channel is busy. Play writes the sound, a fresh serial and an end time into the
 * channel's record before it starts the mixer, and IsBusy, FreeChannel and Playing read that
 * record alone. Channels count from 1 here and from 0 in the mixer, hence the - 1 in the calls.
 */
#include "platform/Audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Clock.hpp"
#include "platform/Log.hpp"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// 44100 stereo frames of two 2-byte samples make 176.4 bytes per millisecond. OpenDevice allows no
// change of format and the mixer converts each chunk to it on loading, so a chunk's byte count
// gives its length.
constexpr double kBytesPerMs = kSampleRate * 2.0 * sizeof(Sint16) / 1000;
// Without a device nothing is decoded, and a sound's length is judged from its file's size at 128 kbit/s.
constexpr double kFileBytesPerMs = 16;
constexpr std::size_t kHistoryKept = 1024;

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
    // SDL counts the starts of a subsystem, and the destructor skips its own quit when no device
    // was opened.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(Audio::kChannels);
  return true;
}

int MixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

struct SoundData {
  std::string name;
  double lengthMs = 0;
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
};

Audio::Audio(const Clock& clock, bool silent) : clock_(clock), deviceOpen_(!silent && OpenDevice()) {
  if (!silent && !deviceOpen_) log::Info("no audio device, so the game is silent: {}", SDL_GetError());
}

Audio::~Audio() {
  if (!deviceOpen_) return;
  Stop(0);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Sound Audio::Load(const std::filesystem::path& file) {
  std::error_code error;
  const auto fileBytes = std::filesystem::file_size(file, error);
  auto sound = std::make_shared<SoundData>();
  if (!error && deviceOpen_) sound->chunk.reset(Mix_LoadWAV(file.c_str()));
  // Without a device only a file whose size cannot be read fails; one that would not decode still
  // yields a sound.
  if (error || (deviceOpen_ && !sound->chunk)) {
    log::Warn("cannot load the sound {}", file.string());
    return nullptr;
  }
  sound->name = file.filename().string();
  // Without a chunk, a file of 16000 bytes counts as 1000 ms.
  sound->lengthMs = sound->chunk ? sound->chunk->alen / kBytesPerMs : static_cast<double>(fileBytes) / kFileBytesPerMs;
  return sound;
}

// The channel must be within 1 to kChannels, since nothing checks it here. A sound that has run
// out stays in the record, and only the passed end time makes the channel free.
bool Audio::IsBusy(int channel) const {
  const Channel& state = channels_[channel - 1];
  return state.sound && clock_.Milliseconds() < state.endsAt;
}

int Audio::FreeChannel() const {
  for (int channel = reserved_ + 1; channel <= kChannels; ++channel) {
    if (!IsBusy(channel)) return channel;
  }
  return 0;
}

Voice Audio::Play(const Sound& sound, const PlayOptions& options) {
  const int channel = options.channel == 0 ? FreeChannel() : options.channel;
  // The range test has to come before IsBusy, which indexes the array. It also turns away the 0
  // that FreeChannel returns when every unreserved channel is busy.
  if (!sound || channel < 1 || channel > kChannels || IsBusy(channel)) return {};

  // A sound of 500 ms with 2 loops lasts 1500 ms, and a duration of 800 cuts that to 800.
  double lengthMs = options.loops < 0 ? std::numeric_limits<double>::infinity() : sound->lengthMs * (options.loops + 1);
  if (options.duration > 0) lengthMs = std::min(lengthMs, options.duration);
  // By the clock the old sound is over, but the mixer may still be playing its tail.
  Stop(channel);
  Channel& state = channels_[channel - 1];
  state.sound = sound;
  state.serial = ++lastSerial_;
  state.endsAt = clock_.Milliseconds() + lengthMs;
  history.push_back(sound->name);
  if (history.size() > kHistoryKept) history.pop_front();

  if (deviceOpen_) {
    const int limitMs = options.duration > 0 ? static_cast<int>(options.duration) : -1;
    // A fade-in rises to the volume the channel has when it starts, so the volume is set first.
    Mix_Volume(channel - 1, MixerVolume(state.volume));
    if (options.fadeIn > 0) {
      Mix_FadeInChannelTimed(channel - 1, sound->chunk.get(), options.loops, static_cast<int>(options.fadeIn), limitMs);
    } else {
      Mix_PlayChannelTimed(channel - 1, sound->chunk.get(), options.loops, limitMs);
    }
  }
  return {channel, state.serial};
}

void Audio::Stop(int channel) {
  for (int each = 1; each <= kChannels; ++each) {
    if (channel != 0 && channel != each) continue;
    if (deviceOpen_) Mix_HaltChannel(each - 1);
    channels_[each - 1].sound = nullptr;
  }
}

void Audio::Stop(Voice voice) {
  // The serial stays after a stop, so stopping the same voice twice does no harm.
  if (voice.channel != 0 && channels_[voice.channel - 1].serial == voice.serial) Stop(voice.channel);
}

void Audio::SetVolume(int channel, double volume) {
  for (int each = 1; each <= kChannels; ++each) {
    if (channel != 0 && channel != each) continue;
    Channel& state = channels_[each - 1];
    state.volume = std::clamp(volume, 0.0, 1.0);
    if (!deviceOpen_) continue;
    // The mixer's fade would go on towards the old volume, so a sound that is fading in starts again at the new one.
    const bool fading = Mix_FadingChannel(each - 1) == MIX_FADING_IN;
    // Only an endless sound is restarted: its -1 loops and infinite end time hold for the new
    // start too.
    if (fading && std::isinf(state.endsAt)) Mix_PlayChannel(each - 1, state.sound->chunk.get(), -1);
    Mix_Volume(each - 1, MixerVolume(state.volume));
  }
}

double Audio::Volume(int channel) const {
  return channel >= 1 && channel <= kChannels ? channels_[channel - 1].volume : 0;
}

// This leaves the clock alone. If it kept advancing meanwhile, paused channels would come to count
// as free.
void Audio::SetSuspended(bool suspended) {
  if (!deviceOpen_) return;
  suspended ? Mix_Pause(-1) : Mix_Resume(-1);
}

std::string Audio::Playing(int channel) const {
  return channel >= 1 && channel <= kChannels && IsBusy(channel) ? channels_[channel - 1].sound->name : "";
}

}  // namespace platform
