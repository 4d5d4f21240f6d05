// The scene of the hero tab, which hosts the pages of growth and the lists that they open.
#pragma once

#include "ui/HostScene.hpp"
#include "ui/screen2/MainList.hpp"
#include "ui/screen2/UpgradeFrame.hpp"

namespace ui::screen2 {

class HeroTab : public HostOf<MainList> {
 public:
  using HostOf::HostOf;

  void OnExit() override {
    HostOf::OnExit();
    Get<UpgradeFrame>().CleanUp();
  }
};

}  // namespace ui::screen2
