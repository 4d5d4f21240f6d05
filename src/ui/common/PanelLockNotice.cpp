/*
 * Swaps the page that sent a lock request for a dialog with the outcome, whose one button closes
 * it and refreshes what lies behind.
 */
#include "ui/common/PanelLockNotice.hpp"

#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui {

void PanelLockNotice::Report(Frame& page, bool succeeded, bool locked) {
  // A reply that comes after the player has left the page shows nothing.
  if (!page.IsShown()) return;
  page.OnLeaveTransition();
  RegisterScreen(page.GetPrevious(), page.Getparent());
  // `locked` is the state after the reply, so a failure that leaves it true was a failed unlock.
  Init(Text(succeeded ? (locked ? "lock_success" : "unlock_success") : (locked ? "unlock_failed" : "lock_failed")));
}

void PanelLockNotice::Build(const Group& dialog) {
  constexpr platform::Size kSize{APP_WIDTH * 0.8, CENTER_VIEWPORT_HEIGHT * 0.4};
  Kit::Mask(dialog);
  const Panel panel = Kit::DialogPanel(dialog, "confirm/fr_confirm.png", kScreenCentre, kSize);
  GenerateTextWG(dialog, panel.At(0, -0.3), options_, 35, false, kSize.width * 0.9);
  DialogButton(dialog, Text("btn_confirm"), panel.At(0, 0.3), [this] { CloseAndRefresh(); });
}

}  // namespace ui
