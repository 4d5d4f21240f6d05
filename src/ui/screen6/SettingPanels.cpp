/*
 * Shows the sound and preload panels, which share a frame with a confirm button. The sound
 * switches change the volumes at once and leave the writing to the confirmation. The preload
 * choice is held in pending_ until it is confirmed, and is written if it differs from the stored
 * one.
 */
#include "ui/screen6/SettingPanels.hpp"

#include "core/Services.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui::screen6 {
namespace {

constexpr Point kPanelAt{kPageCentreX, CENTER_VIEWPORT_HEIGHT / 2};
constexpr Point kConfirmAt{kPageCentreX, 520};
constexpr TextStyle kHeading{.size = 40, .colour = kGold, .embossed = true, .maxWidth = 480};
constexpr double kDimmed = 0.5;

constexpr double kMusicY = 105, kSoundY = 300;
constexpr Point kSwitchOffset{110, 82};

constexpr Point kPreloadTitleAt{kPageCentreX, 125};
constexpr platform::Size kLevelSize{300, 60};
// The index is the level kept in preload_option, so a new order would change what saved settings
// mean.
constexpr std::array<std::string_view, 4> kLevelKeys{"no_preload", "little_preload", "some_preload", "all_preload"};

}  // namespace

// With a parent this is the ordinary frame start. Without one, the group is rebuilt on the stage
// and moved below the top bar, and Build and the entering transition are called by hand.
void SettingPanel::Init() {
  if (Getparent()) return Frame::Init();
  Rebuild(Stage());
  GetGroup().SetY(TOP_BAR_HEIGHT);
  Build(GetGroup());
  OnEnterTransition();
}

void SettingPanel::AddPanel(const Group& page, Callback save) {
  AddUiImage(page, "bg_panel_580X580.png", kPanelAt);
  // The page has been left by the time save runs, so a saver should rely on records and fields,
  // not on what the page displays.
  auto confirm = [this, save = std::move(save)] {
    Back();
    Play("uiOK");
    save();
  };
  kit.StyleButton(page, Text("btn_confirm"), kConfirmAt, std::move(confirm), ButtonSize::Small, 1.1);
}

void SoundSetting::Build(const Group& page) {
  AddPanel(page, [this] { Local().SaveAccountInfo(); });
  AddSwitch(page, "bgm_onoff", kMusicY, Local().BGM_VOLUME, false);
  AddSwitch(page, "sound_onoff", kSoundY, Local().SOUND_VOLUME, true);
}

// The buttons keep a reference to volume, so it must outlive them; both callers pass a field of
// the local record.
void SoundSetting::AddSwitch(const Group& page, std::string_view titleKey, double y, double& volume, bool audible) {
  page.AddText(Text(titleKey), {kPageCentreX, y}, kHeading);
  const Group pair = page.AddGroup({kPageCentreX, y + kSwitchOffset.y});
  const Group on = pair.AddGroup({-kSwitchOffset.x, 0}), off = pair.AddGroup({kSwitchOffset.x, 0});
  const auto showState = [on, off, &volume] {
    on.SetAlpha(volume != 0 ? 1 : kDimmed);
    off.SetAlpha(volume != 0 ? kDimmed : 1);
  };
  const auto addButton = [&](const Group& place, const std::string& image, double level) {
    platform::Button(place, {},
                     {.image = UI_ASSETS_PATH + (image + "0.png"),
                      .pressedImage = UI_ASSETS_PATH + (image + "1.png"),
                      .onRelease = [this, &volume, level, audible, showState] {
                        // Must come before SetVolumes, which reads both volumes from the record
                        // that this reference points into.
                        volume = level;
                        Services().soundManager.SetVolumes(Local().SOUND_VOLUME, Local().BGM_VOLUME);
                        showState();
                        // Comes after the new volume is set, so switching the sounds on is heard
                        // at once; switching them off, or touching the music switch, plays
                        // nothing.
                        if (audible && level != 0) Play("uiOK");
                      }});
  };
  addButton(on, "setting/btnOn", core::kDefaultVolume);
  addButton(off, "setting/btnOff", 0);
  showState();
}

void PreloadOption::Build(const Group& page) {
  AddPanel(page, [this] { Save(); });
  page.AddText(Text("preload_option"), kPreloadTitleAt, kHeading);
  for (int level = 0; level < std::ssize(buttons_); ++level) {
    // The rows are 65 apart: level 0 lies at y 195 and level 3 at 390, above the confirm button at
    // 520.
    buttons_[level] = platform::Button(page, kPreloadTitleAt + Point{0, 70 + level * (kLevelSize.height + 5)},
                                       {.image = UI_ASSETS_PATH + "btn_small.png",
                                        .size = kLevelSize,
                                        .label = Text(kLevelKeys[level]),
                                        .labelStyle = {.size = 30, .embossed = true},
                                        .onRelease = [this, level] { Choose(level); }});
  }
  // Needs all the buttons in place, since it sets the alpha of each; it also loads pending_, so
  // confirming untouched writes nothing.
  Choose(Local().preload_option);
}

void PreloadOption::Choose(int level) {
  pending_ = level;
  for (int i = 0; i < std::ssize(buttons_); ++i) buttons_[i].SetAlpha(i == level ? 1 : kDimmed);
}

void PreloadOption::Save() const {
  // exchange stores the new level and returns the old: going from 1 to 3 compares 1 with 3 and
  // saves, while 3 to 3 skips the write.
  if (std::exchange(Local().preload_option, pending_) != pending_) Local().SaveAccountInfo();
}

}  // namespace ui::screen6
