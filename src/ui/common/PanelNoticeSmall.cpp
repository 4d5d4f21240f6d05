/*
 * Shows a message box that closes from its button or from a touch that ends on its panel. Closing
 * runs the callback from the options first, then the queued actions in the order they came.
 */
#include "ui/common/PanelNoticeSmall.hpp"

#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui {

void PanelNoticeSmall::Build(const Group& dialog) {
  constexpr platform::Size kSize{APP_WIDTH * 0.8, CENTER_VIEWPORT_HEIGHT * 0.4};
  Kit::Mask(dialog);
  const Panel panel =
      Kit::DialogPanel(dialog, "bg_panel_480X250.png", kScreenCentre + Point{0, options_.yOffset}, kSize);
  panel.image.OnTouch([this](const Touch& touch) {
    if (touch.phase == Phase::Ended && IsShown()) Close();
    return true;
  });
  GenerateTextWG(dialog, panel.At(0, -0.4), options_.msg, 35, false, kSize.width * 0.9);
  DialogButton(dialog, Text("btn_confirm"), panel.At(0, 0.25), [this] { Close(); });
}

void PanelNoticeSmall::AfterItCloses(Callback action) {
  if (IsShown()) afterClose_.push_back(std::move(action));
}

void PanelNoticeSmall::Close() {
  // Emptied before anything runs, because the callback may open a new notice, and what is then
  // queued must wait for that one to close.
  const std::vector<Callback> after = std::exchange(afterClose_, {});
  OnLeaveTransition();
  Play("uiOK");
  // Called through a copy, since a new notice opened inside it replaces `options_`.
  if (const Callback callback = options_.callback) callback();
  for (const Callback& action : after) action();
}

}  // namespace ui
