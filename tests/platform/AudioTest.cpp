/*
 * Holds playback to the same expectations under two SDL audio driver names, so that a machine
 * without sound reports the same channels as one with it. The fixture picks the driver, builds the
 * audio object and loads a one-second sound. The tests then move a manual clock and ask which
 * channels are still busy.
 */
#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

/// A second of silence: 16,000 samples of 8 bits, which is also how long a file of that size counts without a device.
std::string SilentWave() {
  using namespace std::string_literals;
  // The s suffix keeps the null bytes, at the first of which a plain literal would end; 0x80 is
  // the midpoint of unsigned 8-bit samples, hence silence.
  return "RIFF\xa4\x3e\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x80\x3e\0\0\x80\x3e\0\0\1\0\x08\0data\x80\x3e\0\0"s +
         std::string(16000, '\x80');
}

/// The channels behave alike with a device and without one.
class Channels : public testing::TestWithParam<const char*> {
 protected:
  Channels() {
    // SDL reads this variable when audio starts, so it is set before audio_ is built.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    audio_.emplace(clock_, false);
    Directory(root_.Path()).Write("hit.wav", SilentWave());
    sound_ = audio_->Load(root_.Path() / "hit.wav");
  }

  log::Capture log_;
  TemporaryDirectory root_;
  Clock clock_;
  std::optional<Audio> audio_;
  Sound sound_;
};

INSTANTIATE_TEST_SUITE_P(Audio, Channels, testing::Values("dummy", "absent"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(Channels, EffectsOverlapBesideTheReservedChannelsUntilTheirTimeIsUp) {
  audio_->ReserveChannels(1);
  EXPECT_EQ(audio_->Play(sound_).channel, 2);
  EXPECT_EQ(audio_->Play(sound_, {.loops = 1}).channel, 3);
  EXPECT_EQ(audio_->Play(sound_, {.loops = -1, .duration = 500}).channel, 4);
  EXPECT_EQ(audio_->Play(sound_, {.channel = 1, .loops = -1, .fadeIn = 500}).channel, 1);
  EXPECT_EQ(audio_->Play(sound_, {.channel = 1}).channel, 0);
  audio_->SetVolume(1, 0.5);

  // At 800 ms the limit of 500 has ended channel 4; at 1600 channel 2 is past its 1000; at 2400
  // channel 3, played twice, is past 2000.
  for (const std::string_view expected : {"123", "13", "1"}) {
    clock_.Advance(800);
    std::string busy;
    for (int channel = 1; channel <= 4; ++channel)
      busy += audio_->Playing(channel).empty() ? "" : std::to_string(channel);
    EXPECT_EQ(busy, expected);
  }
  EXPECT_EQ(audio_->Volume(1), 0.5);
  EXPECT_EQ(audio_->Volume(2), 1);
}

TEST_P(Channels, AnOldVoiceOrAMissingSoundDisturbsNothing) {
  const Voice old = audio_->Play(sound_);
  audio_->Stop(old);
  const Voice next = audio_->Play(sound_);
  ASSERT_EQ(next.channel, old.channel);
  // The channel now belongs to next, so a stale voice must be told apart by more than its channel
  // number.
  audio_->Stop(old);
  audio_->Stop(audio_->Play(audio_->Load(root_.Path() / "absent.mp3")));
  EXPECT_EQ(audio_->Playing(next.channel), "hit.wav");
  EXPECT_THAT(log_.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("absent.mp3")));
}

}  // namespace
}  // namespace platform
