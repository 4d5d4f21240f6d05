// The two panels of device settings: music and sounds, and how many battle effects are loaded ahead.
#pragma once

#include "ui/module/Records.hpp"
#include "ui/screen6/DimmingPage.hpp"

namespace ui::screen6 {

class SettingPanel : public DimmingPage {
 public:
  using DimmingPage::DimmingPage;

  /// Without a container, as in a battle, the panel stands alone above everything.
  void Init() override;

 protected:
  /// The panel and its confirm button, which brings the previous page back and then saves.
  void AddPanel(const Group& page, Callback save);
};

/// A switch acts at once; the account file is written on confirmation.
class SoundSetting : public SettingPanel, public Records<SoundSetting> {
 public:
  using SettingPanel::SettingPanel;

 private:
  void Build(const Group& page) override;
  /// `volume` is one of the run's two settings.
  void AddSwitch(const Group& page, std::string_view titleKey, double y, double& volume, bool audible);
};

class PreloadOption : public SettingPanel, public Records<PreloadOption> {
 public:
  using SettingPanel::SettingPanel;

 private:
  void Build(const Group& page) override;
  void Choose(int level);
  void Save() const;

  int pending_ = 0;
  std::array<Object, 4> buttons_;
};

}  // namespace ui::screen6
