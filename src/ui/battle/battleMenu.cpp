/*
 * Lays the pause menu out from top to bottom, each piece placed by the measured edge of the one
 * above it. The mask goes into the parent's group before the dialog is set up, so hiding the
 * dialog's own group leaves the screen behind it covered.
 */
#include "ui/battle/battleMenu.hpp"

#include "game/Battle.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/screen6/SettingPanels.hpp"

namespace ui::battle {
namespace {

constexpr Point kHeaderAt{APP_WIDTH / 2, 100};
constexpr double kGap = 20;

}  // namespace

void battleMenu::Init() {
  // Opening the menu again overwrites the handle, so a mask left from before must go first or
  // nothing could remove it later.
  mask_.Remove();
  mask_ = Kit::Mask(Getparent()->GetGroup());
  Dialog::Init();
  OnEnterTransition();
}

void battleMenu::Build(const Group& dialog) {
  const Image header = AddUiImage(dialog, "battleMenu/menu.png", kHeaderAt);
  const Image panel = AddUiImage(dialog, "battleMenu/frm.png", {kHeaderAt.x, header.Bounds().bottom + kGap}, Ref::Top);
  const Point middle = panel.Bounds().Centre();
  dialog.AddText(options_.title, middle - Point{0, 70},
                 {.size = 34, .colour = kGold, .embossed = true, .maxWidth = panel.Width() * 0.85});
  AddUiImage(dialog, "battleMenu/battleprogress.png", middle);
  dialog.AddText(options_.progress, middle + Point{10, 0}, {.size = 36, .ref = Ref::Left, .embossed = true});

  double top = panel.Bounds().bottom + kGap;
  const auto addButton = [&](std::string_view file, platform::ButtonOptions options) {
    options.image = UI_ASSETS_PATH + "battleMenu/" + std::string(file);
    const Object button = platform::Button(dialog, {middle.x, 0}, std::move(options));
    // The height is known only once the button exists. With top at 600 and a height of 80, the
    // button goes to 640 and the next one starts at 680.
    button.SetY(top + button.Height() / 2);
    top += button.Height();
  };
  addButton("settingaudio.png", {.onRelease = WhileOpen([this] { OpenSoundSettings(); })});
  addButton("loot.png", {});
  addButton("quitgame.png", {.onPress = WhileOpen([this] { AskToGiveUp(); })});
  addButton("returngame.png", {.onPress = WhileOpen([this] { OnLeaveTransition(); })});
}

void battleMenu::OpenSoundSettings() {
  auto& panel = Get<screen6::SoundSetting>();
  panel.RegisterScreen(this, nullptr);
  panel.Init();
  transition_.Cancel();
  // Hidden by its alpha and not removed, so the menu stays laid out while the settings stand in
  // for it.
  GetGroup().SetAlpha(0);
}

void battleMenu::AskToGiveUp() {
  Confirm(Text("give_up_game"), Text("warning_quit_game"), WhileOpen([this] {
            OnLeaveTransition();
            Get<game::Battle>().game_Quit();
          }));
}

}  // namespace ui::battle
