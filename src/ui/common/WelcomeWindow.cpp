/*
 * Puts a message and one confirm button on a panel; a press closes the window first and then runs
 * the callback, if one was set.
 */
#include "ui/common/WelcomeWindow.hpp"

#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui {

void WelcomeWindow::Build(const Group& dialog) {
  constexpr platform::Size kSize{480, CENTER_VIEWPORT_HEIGHT * 1.1};
  Kit::Mask(dialog);
  const Panel panel = Kit::DialogPanel(dialog, "bg_panel_480x720.png", {300, 360}, kSize);
  GenerateTextWG(dialog, panel.At(0, -0.45), options_.msg, 25, false, kSize.width * 0.88);
  DialogButton(dialog, Text("btn_confirm"), panel.At(0, 0.37), [this] {
    OnLeaveTransition();
    // The call goes through a local copy, so a callback that sets a new one with SetOkCallBack
    // does not replace the function while it runs.
    if (const Callback onOk = onOk_) onOk();
  });
}

}  // namespace ui
