// The pause menu of a monster battle: its title and progress, the sound settings, giving up, and the way back.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Dialogs.hpp"

namespace ui::battle {

struct BattleMenuOptions {
  /// Such as "2/5".
  std::string progress;
  std::string title;
};

class battleMenu : public WithOptions<BattleMenuOptions, Dialog>, public Dialogs<battleMenu> {
 public:
  explicit battleMenu(App& app) : WithOptions(app, {.in = 400, .out = 400}) {}

  using WithOptions::Init;
  void Init() override;

 private:
  void Build(const Group& dialog) override;
  void OnLeave() override { mask_.Remove(); }
  void OpenSoundSettings();
  void AskToGiveUp();

  /// In the host's group, so that it stays while the sound settings stand in for the menu.
  Image mask_;
};

}  // namespace ui::battle
