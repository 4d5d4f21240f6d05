// A page that shows at once, and dims the tab bar for as long as it does.
#pragma once

#include "ui/Frame.hpp"
#include "ui/bottomOverlay.hpp"

namespace ui::screen6 {

class DimmingPage : public Frame {
 public:
  using Frame::Frame;

  void OnEnterTransition() override {
    ShowAtOnce();
    Get<btmOverlay>().Enable(false);
  }

 private:
  void OnLeave() override { Get<btmOverlay>().Enable(true); }
};

}  // namespace ui::screen6
