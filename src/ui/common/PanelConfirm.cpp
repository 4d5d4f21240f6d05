/*
 * Draws a masked dialog whose two buttons both end in Close, which leaves the dialog before it
 * runs the function it was given.
 */
#include "ui/common/PanelConfirm.hpp"

#include <utility>

#include "ui/common/Kit.hpp"

namespace ui {

void PanelConfirm::SetConfirmCallBack(Callback onConfirm) {
  onConfirm_ = std::move(onConfirm);
  // A cancel function must therefore be set after this call, or it is lost.
  onCancel_ = {};
}

void PanelConfirm::Build(const Group& dialog) {
  Kit::Mask(dialog);
  const Panel panel = Kit::DialogPanel(dialog, "confirm/fr_confirm.png", kScreenCentre + Point{0, options_.yOffset});
  Kit::DialogTitle(dialog, panel, options_.title);
  GenerateTextWG(dialog, panel.At(0, -0.2), options_.msg, 35, false, panel.image.Width() * 0.9);

  const Point row = panel.At(0, 0.27);
  // The copy lets the function set a new confirm function while it runs, without destroying
  // itself.
  const Group confirm = DialogButton(dialog, Text("btn_confirm"), row, [this] { Close("uiOK", Callback(onConfirm_)); });
  const Group cancel =
      DialogButton(dialog, Text("btn_cancel"), row, [this] { Close("uiCancel", std::exchange(onCancel_, {})); });
  // Both start at the same point, so buttons 200 wide end up 240 apart.
  confirm.MoveBy({-0.6 * confirm.Width(), 0});
  cancel.MoveBy({0.6 * cancel.Width(), 0});
}

void PanelConfirm::Close(std::string_view sound, const Callback& then) {
  OnLeaveTransition();
  Play(sound);
  if (then) then();
}

}  // namespace ui
