// The settings tab: its menu, the list of game settings, and the scene that starts from the menu.
#pragma once

#include "ui/HostScene.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen6 {

class MainList : public Frame, public Dialogs<MainList>, public Tutorial<MainList>, public Records<MainList> {
 public:
  using Frame::Frame;

  /// Greets the first login of a day.
  void GotoLoginAward();
  /// Cancelling that form leads to the battle tab.
  void GotoBindAccount();

 private:
  void Build(const Group& page) override;
  void OnLeave() override { RemoveMask(); }
};

class settingList : public Frame {
 public:
  using Frame::Frame;

 private:
  void Build(const Group& page) override;
};

class SettingsTab : public HostOf<MainList> {
 public:
  using HostOf::HostOf;

  void OnEnter(const std::any& params) override;
};

}  // namespace ui::screen6
