// The short ways to the status bar and the tab bar, which every tab shows.
#pragma once

#include "ui/Module.hpp"

namespace ui {
namespace bars {

/// Shows or hides the status bar and the tab bar together.
void ShowBars(App& app, bool shown);
/// Redraws the status bar.
void RefreshStats(App& app);

}  // namespace bars

template <class Self>
class Bars {
 protected:
  void ShowBars(bool shown) const { bars::ShowBars(Self_().app(), shown); }
  void RefreshStats() const { bars::RefreshStats(Self_().app()); }

 private:
  const Self& Self_() const { return static_cast<const Self&>(*this); }
};

}  // namespace ui
