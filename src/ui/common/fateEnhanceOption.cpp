/*
 * Shows two image buttons side by side over a mask, and closes when either is pressed or when a
 * touch ends on the mask. A button's callback runs after the leave transition has been started, so
 * it can open another dialog. Both buttons carry a tutorial mask, which OnLeave takes away again.
 */
#include "ui/common/fateEnhanceOption.hpp"

#include "ui/common/Kit.hpp"

namespace ui {

void fateEnhanceOption::Build(const Group& dialog) {
  constexpr double kOffset = 100;
  Kit::Mask(dialog).OnTouch([this](const Touch& touch) {
    if (touch.phase == Phase::Ended) OnLeaveTransition();
    return true;
  });
  Kit::DialogPanel(dialog, "fateenhance/bg.png");
  AttachMaskTo(TUT_STEP::FATE_ENHACE, AddChoice(dialog, "fateenhance/hero.png", -kOffset, options_.heroCallback));
  AttachMaskTo(TUT_STEP::FATE_TRANSFER, AddChoice(dialog, "fateenhance/fate.png", kOffset, options_.fateCallback));
}

Object fateEnhanceOption::AddChoice(const Group& dialog, std::string_view image, double offset,
                                    const Callback& action) {
  // The action is captured by value, because the press comes long after this call's reference has
  // gone.
  return kit.ImageButton(dialog, image, kScreenCentre + Point{offset, 0}, [this, action] {
    OnLeaveTransition();
    action();
  });
}

void fateEnhanceOption::OnLeave() { RemoveMaskOf({TUT_STEP::FATE_TRANSFER, TUT_STEP::FATE_ENHACE}); }

void fateEnhanceOption::OnLeaveTransition() {
  Dialog::OnLeaveTransition();
  CleanUp();
}

}  // namespace ui
