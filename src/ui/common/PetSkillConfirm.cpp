/*
 * Asks a question with two buttons over a mask. Cancel closes the dialog before it calls back,
 * while confirm only calls back and leaves the dialog open.
 */
#include "ui/common/PetSkillConfirm.hpp"

#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr double kPanelScale = 0.8;
constexpr double kTitleSize = 50;
constexpr Colour kTitleColour{242, 43, 10};
constexpr double kMessageSize = 25;

}  // namespace

void PetSkillConfirm::Build(const Group& dialog) {
  Kit::Mask(dialog);
  const Panel panel = Kit::DialogPanel(dialog, "confirm/fr_confirm.png");
  // Resized before the message is added, because its wrap width and box height are read from the
  // image.
  panel.image.SetSize({panel.image.Width() * kPanelScale, panel.image.Height() * kPanelScale});
  Kit::DialogTitle(dialog, panel, options_.title, kTitleSize, kTitleColour);
  dialog.AddText(options_.msg, panel.At(0, -0.15),
                 {.size = kMessageSize,
                  .ref = Ref::Top,
                  .wrapWidth = panel.image.Width() * 0.86,
                  .boxHeight = panel.image.Height() * 0.7});

  const Group confirm = DialogButton(dialog, Text("btn_confirm"), panel.At(0, 0.3), [this] {
    if (const Callback onConfirm = onConfirm_) onConfirm();
  });
  const Group cancel = DialogButton(dialog, Text("btn_cancel"), panel.At(0, 0.3), [this] {
    OnLeaveTransition();
    if (const Callback onCancel = onCancel_) onCancel();
  });
  // Both buttons are built on the same spot, then moved apart by 0.6 of their own width. Two of
  // width 200 end with centres 240 apart, a gap of 40.
  confirm.MoveBy({-0.6 * confirm.Width(), 0});
  cancel.MoveBy({0.6 * cancel.Width(), 0});
}

}  // namespace ui
