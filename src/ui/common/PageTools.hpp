// Small things that the pages of several tabs do alike.
#pragma once

#include "ui/Frame.hpp"

namespace ui {

/// Leaves a page for one that takes its place, and so returns to where the page would.
template <class Next>
Next& LeaveInFavourOf(Frame& page) {
  page.OnLeaveTransition();
  Next& next = page.Get<Next>();
  next.RegisterScreen(page.GetPrevious(), page.Getparent());
  return next;
}

/// Each consumes the touch, and acts in one phase of it.
void OnTouchPhase(const Object& object, Phase phase, Callback action);
void OnTapped(const Object& object, Callback action);

/// How full a bag is, over the lower right corner of its list.
void AddCountLabel(const Group& page, int held, int room);

}  // namespace ui
