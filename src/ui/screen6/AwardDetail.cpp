/*
 * Draws a bubble above an award icon with the award's name and amount, and fades it in and out.
 * Leaving may be asked for by the bubble itself or from outside, and more than once.
 */
#include "ui/screen6/AwardDetail.hpp"

#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"

namespace ui::screen6 {
namespace {

constexpr double kFadeMs = 300;
constexpr double kRise = 100;
constexpr Point kNameAt{0, -26}, kAmountAt{0, 14};

}  // namespace

void AwardDetail::Build(const Group& page) {
  const core::DayAward& award = options_.theAward;
  const Group bubble = page.AddGroup(options_.at - Point{0, kRise});
  const double room = AddUiImage(bubble, "countdown/award_panel.png").Width() * 0.85;
  bubble.AddText(Text(award.type), kNameAt, {.size = award.type == "fp" ? 25.0 : 30.0, .colour = kInk});
  bubble.AddText(std::to_string(award.amount), kAmountAt, {.size = 30, .colour = kInk, .maxWidth = room});
  OnTouchPhase(bubble, Phase::Ended, [this] { OnLeaveTransition(); });
}

void AwardDetail::OnEnterTransition() { FadeIn(kFadeMs); }

void AwardDetail::OnLeaveTransition() {
  if (!IsShown()) return;
  // Cleared before the fade starts, so a second call during the fade returns early and does not
  // start it again. Cancelling first keeps a fade-in still under way from running against the
  // fade-out.
  shown_ = false;
  transition_.Cancel();
  transition_.Animate(GetGroup(), {.time = kFadeMs, .alpha = 0, .easing = easing::OutExpo});
}

}  // namespace ui::screen6
