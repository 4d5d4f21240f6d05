/*
 * Slides a speech box in from the right and a portrait in from the left, and both out again. The
 * two moves take equal time, and the portrait's carries the callback that reports the end.
 */
#include "ui/tutorial/Guide.hpp"

#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui::tutorial {
namespace {

constexpr double kFloor = APP_HEIGHT - BTM_TAB_HEIGHT;
constexpr platform::Size kBoxSize{400, 200};
constexpr Point kBoxCentre{APP_WIDTH - kBoxSize.width / 2, kFloor - kBoxSize.height / 2};
// As wide as she can be without covering her own words.
constexpr double kPortraitSize = 226;
constexpr double kSlideMs = 500;

}  // namespace

// The group starts one screen width to the right while its contents have their final coordinates,
// so sliding it to x 0 puts them in place.
Guide::Guide(const Group& parent, std::string_view text, Callback onArrived) : box_(parent.AddGroup({APP_WIDTH, 0})) {
  AddUiImage(box_, "confirm/fr_confirm.png", kBoxCentre, kBoxSize);
  speech_ = box_.AddText(text, kBoxCentre, {.size = 26, .colour = {255, 255, 0}, .wrapWidth = 350});
  portrait_ = parent.AddImage(RESOURCE_PATH + "pets/P0245.png");
  portrait_.SetSize({kPortraitSize, kPortraitSize});
  portrait_.Place(Ref::BottomLeft, {-kPortraitSize, kFloor});

  box_.Animate({.time = kSlideMs, .x = 0, .easing = easing::OutExpo});
  portrait_.Animate({.time = kSlideMs, .x = 0, .easing = easing::OutExpo, .onComplete = std::move(onArrived)});
}

// A share of 1 takes the portrait's left edge to -326, a share of 0.5 to -213.
void Guide::SlideOut(double portraitShare, Callback onGone) const {
  box_.Animate({.time = kSlideMs, .x = APP_WIDTH, .easing = easing::InExpo});
  portrait_.Animate({.time = kSlideMs,
                     .x = -kPortraitSize * portraitShare - 100,
                     .easing = easing::InExpo,
                     .onComplete = std::move(onGone)});
}

}  // namespace ui::tutorial
