// The passive indicator of a list's scroll position. Each list has its own, so a page that comes back finds it intact.
#pragma once

#include "platform/Object.hpp"

namespace ui {

class myScrollBar {
 public:
  static constexpr double kStripWidth = 20;

  /// The track fills the strip's height; the bar starts at the top.
  myScrollBar(const platform::Group& page, platform::Box strip);

  /// From 0 at the top to 1 at the bottom.
  void ScrollTo(double fraction) const;

 private:
  platform::Image track_, bar_;
};

}  // namespace ui
