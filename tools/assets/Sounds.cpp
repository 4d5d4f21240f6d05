// The scores, and the small synthesiser that plays them into MP3 files. The notation is described in art/README.md.

#include <fmt/format.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "tools/assets/Expression.hpp"
#include "tools/assets/Job.hpp"

namespace assets {
namespace {

using Samples = std::vector<float>;

constexpr int kRate = 44100;
constexpr int kKilobits = 128;
constexpr double kTurn = 2 * std::numbers::pi;
// Full scale is 1 for the encoder's float input, so this leaves some headroom.
constexpr double kHighestPeak = 0.8;
constexpr double kEchoSeconds = 0.6;

class Settings {
 public:
  // A later setting replaces an earlier one of the same name. Values stay text until asked for, so
  // a bad number is noticed only then.
  void Read(const std::string& word) { values_[word.substr(0, word.find('='))] = word.substr(word.find('=') + 1); }
  double operator()(const char* name, double fallback) const {
    return values_.contains(name) ? ToNumber(values_.find(name)->second) : fallback;
  }

 private:
  Variables values_;
};

// The release comes on top of the seconds. Both pitches are equal when the note does not glide.
struct Note {
  double start = 0, seconds = 0, hertz = 0, endHertz = 0;
};

double Hertz(std::string_view name, double transpose) {
  // The position in this string is the number of semitones above C: E is 4, F is 5 and A is 9.
  const std::size_t step = std::string_view("C D EF G A B").find(name.at(0));
  if (step == std::string_view::npos) throw std::runtime_error(fmt::format("'{}' is no note", name));
  const int accidental = name.at(1) == '#' ? 1 : name.at(1) == 'b' ? -1 : 0;
  const double octave = ToNumber(name.substr(accidental == 0 ? 1 : 2));
  // A4 gives (9 - 9) / 12 + 4 - 4 = 0 and so 440 Hz; Bb3 gives (11 - 1 - 9) / 12 - 1 = -11/12 and
  // so about 233 Hz.
  return 440 * std::exp2((static_cast<double>(step) + accidental + transpose - 9) / 12 + octave - 4);
}

/// Overtones fall off by `tone` each and die away faster than the fundamental; `fm` adds a bell's clang, and `noise`
/// is filtered at the note's pitch.
void Play(const Note& note, const Settings& voice, Samples& samples) {
  const double attack = voice("attack", 0.004), decay = voice("decay", 0), release = voice("release", 0.08);
  const double tone = voice("tone", 0), fm = voice("fm", 0), ratio = voice("ratio", 3.5), noise = voice("noise", 0);
  const double vibrato = voice("vibrato", 0), volume = voice("volume", 1);
  const auto first = static_cast<std::size_t>(note.start * kRate);
  const auto count = static_cast<std::size_t>((note.seconds + release) * kRate);
  // The buffer only grows and notes are added into it, so chords and tracks may overlap and come
  // in any order.
  samples.resize(std::max(samples.size(), first + count));
  // Seeding from the start position makes the noise the same on every run.
  auto random = static_cast<std::uint32_t>(first + 1);
  double phase = 0, hiss = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kRate;
    // The glide moves by equal ratios, so halfway from 220 to 440 Hz it is at about 311 Hz. The
    // minimum holds the final pitch during the release.
    const double hertz = note.hertz * std::pow(note.endHertz / note.hertz, std::min(1.0, time / note.seconds));
    // The phase is accumulated rather than computed from the time, so a changing pitch causes no
    // jumps in the wave.
    phase += kTurn * hertz * (1 + vibrato * std::sin(kTurn * 5.5 * time)) / kRate;
    const double fading = decay > 0 ? std::exp(-time / decay) : 1;
    double value = std::sin(phase + (fm > 0 ? fm * fading * std::sin(phase * ratio) : 0));
    double strength = tone * fading;
    // With tone 0.5 and no decay the strengths are 0.5, 0.25 and so on to 0.0156, so a low note
    // gets overtones 2 to 7. If tone is 1 or more, only the frequency limit ends the loop.
    for (int overtone = 2; strength > 0.01 && overtone * hertz < 9000; ++overtone, strength *= tone) {
      value += strength * std::sin(phase * overtone);
    }
    // Unsigned overflow wraps, as this generator needs; the division below maps its state to the
    // range from -1 to 1.
    random = random * 1664525 + 1013904223;
    // A one-pole low-pass with its cutoff near the pitch. Its coefficient must not exceed 1, and a
    // smaller one lets less noise through, which the division by its root makes up for.
    const double opening = std::min(1.0, kTurn * hertz / kRate);
    hiss += opening * (random / 2147483648.0 - 1 - hiss);
    // Attack, decay and release are multiplied. Until the note's seconds are over the last term is
    // above 1 and cut to 1; then it falls to 0 over the release.
    const double level = std::min(1.0, time / attack) * fading * std::min(1.0, 1 - (time - note.seconds) / release);
    samples[first + i] += static_cast<float>(volume * level * std::lerp(value, hiss * 1.5 / std::sqrt(opening), noise));
  }
}

/// A word is a setting, a bar line, a rest "-", or notes joined by "+", each of which may glide ">" to another; ":"
/// gives its beats, which hold until the next.
void PlayTrack(const Line& track, Settings voice, const Settings& sound, Samples& samples) {
  const double beat = 60 / sound("tempo", 60);
  double time = 0, beats = 1;
  // "repeat" is looked up again before each pass, so it also works when it stands in the track
  // itself.
  for (int pass = 0; pass < voice("repeat", 1); ++pass) {
    for (std::size_t i = 1; i < track.words.size(); ++i) {
      std::string_view word = track.words[i];
      if (word.find('=') != word.npos) voice.Read(track.words[i]);
      if (word.find('=') != word.npos || word == "|") continue;
      if (const std::size_t colon = word.find(':'); colon != word.npos) {
        beats = ToNumber(word.substr(colon + 1));
        word = word.substr(0, colon);
      }
      // Takes one note of a chord per round. A rest skips the loop but still advances the time
      // below.
      while (word != "-" && !word.empty()) {
        const std::string_view name = word.substr(0, word.find('+'));
        word.remove_prefix(std::min(word.size(), name.size() + 1));
        const double transpose = sound("transpose", 0);
        // "at" shifts the sound by beats without moving what follows. Without '>' both parts are
        // the whole name, as npos + 1 is 0, so the pitch stays.
        Play({time + voice("at", 0) * beat, beats * beat, Hertz(name.substr(0, name.find('>')), transpose),
              Hertz(name.substr(name.find('>') + 1), transpose)},
             voice, samples);
      }
      time += beats * beat;
    }
  }
}

void AddEcho(Samples& samples, double strength) {
  if (strength <= 0) return;
  samples.resize(samples.size() + static_cast<std::size_t>(kEchoSeconds * kRate));
  // Each delay line reads this copy, so that none of them feeds on the output of another.
  const Samples dry = samples;
  for (const std::size_t delay : {1687, 2203, 2953, 3571}) {
    Samples wet(dry.size());
    // Starting one past the delay keeps the index i - delay - 1 from going below 0.
    for (std::size_t i = delay + 1; i < dry.size(); ++i) {
      // Averaging two neighbours dulls the echo on each round, and the feedback of at most 0.56
      // makes it die away.
      wet[i] = dry[i - delay] + 0.28F * (wet[i - delay] + wet[i - delay - 1]);
      samples[i] += static_cast<float>(strength / 4) * wet[i];
    }
  }
}

/// Brings the loudest tenth of a second to the level asked for, as far as the peaks allow.
void Level(Samples& samples, double decibels) {
  constexpr std::size_t kWindow = kRate / 10;
  double energy = 0, loudest = 0, peak = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A running sum: the new sample's square comes in and the one that left the window goes out. A
    // sound shorter than the window is still divided by its full length and so counts as quieter.
    energy += samples[i] * samples[i] - (i >= kWindow ? samples[i - kWindow] * samples[i - kWindow] : 0);
    loudest = std::max(loudest, energy / kWindow);
    peak = std::max<double>(peak, std::abs(samples[i]));
  }
  // Silence would make both divisions below divide by zero.
  if (peak == 0) throw std::runtime_error("the sound is silent");
  // At -17 dB the target is about 0.141. A loudest part of 0.2 asks for a gain of 0.71, but with a
  // peak of 1.5 the limit of 0.53 wins.
  const double gain = std::min(std::pow(10, decibels / 20) / std::sqrt(loudest), kHighestPeak / peak);
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

std::string Encode(const Samples& samples) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  lame_set_num_channels(lame.get(), 1);
  lame_set_in_samplerate(lame.get(), kRate);
  lame_set_brate(lame.get(), kKilobits);
  // Must follow the settings above, which it puts into effect, and come before any encoding.
  lame_init_params(lame.get());
  std::vector<unsigned char> mp3(samples.size() * 2 + 16384);
  const int room = static_cast<int>(mp3.size());
  int size = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), static_cast<int>(samples.size()),
                                           mp3.data(), room);
  if (size < 0) throw std::runtime_error("the MP3 encoder failed");
  // The encoder holds back samples until it is flushed; the rest goes behind what is already
  // written.
  size += lame_encode_flush(lame.get(), mp3.data() + size, room - size);
  // This first frame tells a decoder how much padding to drop, without which a loop would have a gap.
  lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
  return {mp3.begin(), mp3.begin() + size};
}

Settings SettingsOf(const Line& line) {
  Settings settings;
  // The first two words are the kind of line and its name.
  for (std::size_t i = 2; i < line.words.size(); ++i) settings.Read(line.words[i]);
  return settings;
}

/// The first line is the sound's own, and the others are its tracks.
std::string Synthesise(const std::vector<Line>& lines, const std::map<std::string, Line>& voices) {
  const Settings sound = SettingsOf(lines.front());
  Samples samples;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto voice = voices.find(lines[i].words[0]);
    if (voice == voices.end()) throw std::runtime_error("there is no voice " + lines[i].words[0]);
    PlayTrack(lines[i], SettingsOf(voice->second), sound, samples);
  }
  // The echo comes before the loop is folded so that its tail is folded too, and levelling comes
  // last because both change the peaks.
  AddEcho(samples, sound("echo", 0));
  // The loop is given in beats: 8 at tempo 120 make 4 seconds, or 176400 samples.
  if (const auto loop = static_cast<std::size_t>(sound("loop", 0) * 60 / sound("tempo", 60) * kRate); loop > 0) {
    // What rings on past the end sounds over the beginning, as it would on the second pass.
    for (std::size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
    // Also lengthens a sound that ends before its loop does, with silence.
    samples.resize(loop);
  }
  Level(samples, sound("level", -17));
  return Encode(samples);
}

}  // namespace

void AddSoundJobs(const std::filesystem::path& art, Jobs& jobs) {
  for (const auto& score : FilesIn(art / "scores", ".txt")) {
    std::map<std::string, Line> voices;
    std::vector<std::vector<Line>> sounds;
    for (const Line& line : ReadLines(score)) {
      if (line.words.size() < 2 || (sounds.empty() && line.words[0] != "voice" && line.words[0] != "sound")) {
        throw std::runtime_error(line.origin + ": expected a voice, a sound or a track of one");
      }
      if (line.words[0] == "voice") voices[line.words[1]] = line;
      if (line.words[0] == "sound") sounds.emplace_back();
      // The sound's own line opens its group. Voices are kept apart and may even follow the tracks
      // that use them, since jobs are made after the whole score is read.
      if (line.words[0] != "voice") sounds.back().push_back(line);
    }
    // Going backwards, each sound sees its predecessors as written: if only the first of three has
    // tracks, the third passes over the second and copies from the first.
    for (std::size_t i = sounds.size(); i-- > 1;) {
      // A sound without tracks plays those of the last one that has some.
      for (std::size_t before = i; sounds[i].size() == 1 && before-- > 0;) {
        sounds[i].insert(sounds[i].end(), sounds[before].begin() + 1, sounds[before].end());
      }
    }
    for (const std::vector<Line>& lines : sounds) {
      const std::string& name = lines.front().words[1];
      // The whole score is part of the input, so a change to any of its lines remakes all its
      // sounds.
      const Recipe recipe{name + ReadFile(score), [lines, voices] { return Synthesise(lines, voices); }};
      jobs.push_back({"resource/audio/" + name, lines.front().origin, [recipe] { return recipe; }});
    }
  }
}

}  // namespace assets
