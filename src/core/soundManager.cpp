/*
 * Loads the sounds under their keys and plays them through Play, which the combo, damage and music
 * calls all use. Load must run first, as it alone fills sounds_. The fixed keys come from a table,
 * while the numbered combo sounds are built from a pattern.
 */
#include "core/soundManager.hpp"

#include "platform/Log.hpp"
#include "rules/utils/stringtools.hpp"

namespace core {
namespace {

// Has to match the number of combo files, as it both bounds the loading and caps the combo that is
// played.
constexpr int kComboSounds = 12;
/// The music's, and that of the draw's fanfare.
constexpr int kNamedChannels = 2;

// A file may stand under several keys: "autoSpin" and "spin_combat18" both name Combat_18, and
// each key gets its own load.
constexpr std::pair<std::string_view, std::string_view> kSoundFiles[] = {
    {"ballShift", "Combat_01"},
    {"timeBarUp", "Combat_02"},
    {"setTarget", "Combat_03"},
    {"comboCounterStack", "Combat_05"},
    {"comboCounterStop", "Combat_06"},
    {"playerDamage", "Combat_07"},
    {"skillEnable", "Combat_08"},
    {"skillActivate", "Combat_09"},
    {"heal", "Combat_10"},
    {"fireDamage", "Combat_11"},
    {"waterDamage", "Combat_12"},
    {"woodDamage", "Combat_13"},
    {"lightDamage", "Combat_14"},
    {"darkDamage", "Combat_15"},
    {"amplifyDamage", "Combat_16"},
    {"monsterDeath", "Combat_17"},
    {"autoSpin", "Combat_18"},
    {"comboBall", "Combat_19"},
    {"projectileTrail", "Combat_20"},
    {"skillCast", "Combat_SkillCast"},
    {"bossAppear", "Combat_BossAppear"},
    {"finalRound", "Combat_FinalRound"},
    {"gameWon", "VTMobileGame_Combat_win"},
    {"gameLost", "VTMobileGame_Combat_lose"},
    {"combatBGM", "VTMobileGame_Combat"},
    {"uiBGM", "VTMobileGame_lobby"},
    {"uiOK", "Ui_ok"},
    {"uiCancel", "Ui_cancel"},
    {"sellsuccess", "Ui_Sell_Success"},
    {"hero_enhance1", "Strengthening_01"},
    {"hero_enhance2", "Strengthening_02"},
    {"hero_enhance3", "Strengthening_03"},
    {"fate_Enhance1", "Ui_Fate_Inherit_01"},
    {"fate_Enhance2", "Ui_Fate_Inherit_02"},
    {"fate_Success", "Ui_Fate_Inherit_Success"},
    {"fate_Transfer1", "Ui_Fate_Inherit_01"},
    {"fate_Transfer2", "Ui_Fate_Inherit_02"},
    {"fate_Transfer_Success", "Ui_Fate_Inherit_Success"},
    {"fateEvolution", "Ui_Fate_Evolution_Success"},
    {"petEvolution1", "Pets_Evolution_01"},
    {"petEvolution2", "Pets_Evolution_02"},
    {"spin_start", "Gashapon_start"},
    {"spin_move", "Gashapon_Move"},
    {"spin_move1", "Gashapon_Move1"},
    {"spin_flash1", "Gashapon_Flash1"},
    {"spin_flash2", "Gashapon_Flash2"},
    {"spin_combat18", "Combat_18"},
};

}  // namespace

void SoundManager::Load() {
  audio_.ReserveChannels(kNamedChannels);
  const auto load = [this](std::string_view key, std::string_view file) {
    sounds_.emplace(key, audio_.Load(resources_.Locate(RESOURCE_AUDIO_PATH + file + ".mp3")));
  };
  for (const auto& [key, file] : kSoundFiles) load(key, file);
  // Both numbers have two digits: 3 gives the key "combo03" and the file "Combat_04-03".
  // playComboSound must format its keys alike.
  for (int i = 1; i <= kComboSounds; ++i) load(fmt::format("combo{:02}", i), fmt::format("Combat_04-{:02}", i));
}

platform::Voice SoundManager::Play(std::string_view key, const platform::PlayOptions& options) const {
  const auto sound = sounds_.find(key);
  if (sound != sounds_.end()) return audio_.Play(sound->second, options);
  // An empty map means that nothing has been loaded yet, which says nothing about the key, so only
  // a filled one warns.
  if (!sounds_.empty()) platform::log::Warn("there is no sound for the key '{}'", key);
  return {};
}

platform::Voice SoundManager::PlayMusic(std::string_view key, double fadeIn) const {
  // The old music stops before the new key is looked up, so an unknown key leaves silence.
  audio_.Stop(globals_.BGM_Channel);
  return Play(key, {.channel = globals_.BGM_Channel, .loops = -1, .fadeIn = fadeIn});
}

void SoundManager::playComboSound(int combo) const {
  // A combo of 15 plays "combo12"; 0 or less plays nothing.
  if (combo >= 1) Play(fmt::format("combo{:02}", std::min(combo, kComboSounds)));
}

void SoundManager::playDamageSound(std::string_view element) const {
  const std::string key = utils::Lower(std::string(element)) + "Damage";
  // "Fire" becomes "fireDamage". The key is tested here because Play would log a warning for an
  // element that has no sound.
  if (sounds_.contains(key)) Play(key);
}

void SoundManager::SetVolumes(double sounds, double music) const {
  audio_.SetVolume(0, sounds);
  audio_.SetVolume(globals_.BGM_Channel, music);
}

}  // namespace core
