/*
 * Draws a masked box with an empty label at its centre, which the status methods fill in once the
 * box is built.
 */
#include "ui/common/PatchingWaitingFrame.hpp"

#include "ui/common/Kit.hpp"

namespace ui {

void PatchingWaitingFrame::Build(const Group& dialog) {
  constexpr platform::Size kSize{480, 250};
  Kit::Mask(dialog);
  Kit::DialogPanel(dialog, "confirm/fr_confirm.png", kScreenCentre, kSize);
  status_ = dialog.AddText("", kScreenCentre, {.size = 30, .maxWidth = kSize.width * 0.9});
}

}  // namespace ui
