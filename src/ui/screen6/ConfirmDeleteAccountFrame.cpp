/*
 * Draws the dialog with its title, message and two buttons, and closes it on either answer.
 */
#include "ui/screen6/ConfirmDeleteAccountFrame.hpp"

#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui::screen6 {
namespace {

constexpr Point kPanelAt{APP_WIDTH / 2, APP_HEIGHT * 0.2};
/// Lower than the image, which would reach past the top of the screen.
constexpr platform::Size kPanelSize{540, 350};

}  // namespace

void ConfirmDeleteAccountFrame::Build(const Group& dialog) {
  Kit::Mask(dialog);
  const Panel panel = Kit::DialogPanel(dialog, "confirm/fr_confirm.png", kPanelAt, kPanelSize);
  Kit::DialogTitle(dialog, panel, options_.title);
  GenerateTextWG(dialog, panel.At(0, -0.2), options_.msg, 35, false, kPanelSize.width * 0.9);
  DialogButton(dialog, Text("btn_cancel"), panel.At(-0.19, 0.3), [this] { OnLeaveTransition(); });
  // The dialog is closed before the callback runs, so whatever the callback opens comes after it.
  // With no callback set, confirming just closes the dialog.
  DialogButton(dialog, Text("btn_confirm"), panel.At(0.19, 0.3), [this] {
    OnLeaveTransition();
    if (onConfirm_) onConfirm_();
  });
}

}  // namespace ui::screen6
