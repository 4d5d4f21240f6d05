/*
 * Looks up each bar through the app and skips one that is not there, so calls without bars do
 * nothing.
 */
#include "ui/module/Bars.hpp"

#include "ui/bottomOverlay.hpp"
#include "ui/topBar.hpp"

namespace ui::bars {

void ShowBars(App& app, bool shown) {
  if (auto* bar = app.Find<topWidgetGroup>()) bar->Show(shown);
  if (auto* bar = app.Find<btmOverlay>()) bar->Show(shown);
}

void RefreshStats(App& app) {
  if (auto* bar = app.Find<topWidgetGroup>()) bar->RefreshStats();
}

}  // namespace ui::bars
