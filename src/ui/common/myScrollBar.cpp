/*
 * Draws a bar on a track and moves it to match a fraction that the list reports; it takes no input
 * itself.
 */
#include "ui/common/myScrollBar.hpp"

#include "ui/common/Kit.hpp"

namespace ui {

myScrollBar::myScrollBar(const Group& page, Box strip)
    : track_(AddUiImage(page, "heroList/scroll_bg.png", strip.Centre())),
      bar_(AddUiImage(page, "heroList/scroll_bar.png", strip.Centre())) {
  constexpr double kEndGap = 8;
  track_.SetSize({track_.Width(), strip.Height() - 2 * kEndGap});
  ScrollTo(0);
}

void myScrollBar::ScrollTo(double fraction) const {
  const double travel = track_.Height() - bar_.Height();
  // With a track of 400 and a bar of 100 the travel is 300, so 0 puts the bar 150 above the
  // track's middle and 1 puts it 150 below. Fractions outside that range stop at the ends.
  bar_.SetY(track_.Y() + (std::clamp(fraction, 0.0, 1.0) - 0.5) * travel);
}

}  // namespace ui
