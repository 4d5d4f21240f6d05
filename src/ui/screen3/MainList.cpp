/*
 * Draws the wheel, keeps it turning and opens the draw pages from it. Build lays out the images
 * and hooks up the touches, and the rotation begins only when the page enters. A segment opens its
 * page directly, while the cat first plays an animation and then either opens the event point page
 * or tells why it can't.
 */
#include "ui/screen3/MainList.hpp"

#include "core/localdata/PlayerInv.hpp"
#include "ui/common/Kit.hpp"
#include "ui/screen3/DrawFrames.hpp"

namespace ui::screen3 {
namespace {

constexpr Point kBackgroundAt{kPageCentreX, 305};
constexpr Point kWheelAt = kBackgroundAt + Point{0, 20};
constexpr double kFaint = 0.1;
constexpr double kRotationStepMs = 1000;
constexpr double kCatMs = 500;

}  // namespace

void MainList::Build(const Group& page) {
  AddUiImage(page, "spinner/spinner_bg.png", kBackgroundAt);
  const Group wheel = page.AddGroup(kWheelAt);
  base_ = AddUiImage(wheel, "spinner/spinner_btm.png");
  AddUiImage(wheel, "spinner/spinner_outter.png");
  // The premium hero segment must stay first, because the tutorial mask below is attached to the
  // front of this list.
  segments_ = {AddSegment<CashHeroFrame>(wheel, "spinner/btn_1.png", {0, -144}),
               AddSegment<FriendlyFateFrame>(wheel, "spinner/btn_2.png", {142, 0}),
               AddSegment<CashFateFrame>(wheel, "spinner/btn_3.png", {0, 148}),
               AddSegment<FriendlyHeroFrame>(wheel, "spinner/btn_4.png", {-142, 0})};
  disk_ = AddUiImage(wheel, "spinner/spinner_inner.png");
  cat_ = AddUiImage(wheel, "spinner/spinner_cat.png");
  glowingCat_ = AddUiImage(wheel, "spinner/spinner_cat_on.png");
  // The taps belong to this image and not to the two cats, which are swayed, scaled and faded.
  catButton_ = AddUiImage(wheel, "transparent.png");
  uiUtils().AddButtonAnimationCallback(
      catButton_, [this] { OnCat(); }, 1.5);
  Pulse();
  MenuTitle(page, Text("gashapon"));
  AttachMaskTo(
      TUT_STEP::DRAW_HERO, segments_.front(),
      {.text = "獲得的魂石可以用於遊戲的各種功用,現在你可以用現有的魂石來取得夥伴！魂石轉蛋將有機會獲得稀有夥伴！"});
}

template <class Page>
Image MainList::AddSegment(const Group& wheel, std::string_view image, Point at) {
  const Image segment = AddUiImage(wheel, image, at);
  segment.OnTouch([this, segment](const Touch& touch) {
    // A touch in any phase lights the segment up; the next rotation step makes it faint again,
    // within about a second.
    segment.SetAlpha(1);
    if (touch.phase != Phase::Ended) return true;
    Forward<Page>();
    Play("uiOK");
    return true;
  });
  return segment;
}

void MainList::OnEnterTransition() {
  Frame::OnEnterTransition();
  StartRotation();
}

// Each step turns the parts by a relative angle over exactly the time until the next step, so the
// movement looks unbroken. The disk turns 18 degrees a second, a full circle in 20 seconds; the
// base turns the other way in 36.
void MainList::StartRotation() {
  const auto step = [this] {
    for (const Image& segment : segments_) segment.SetAlpha(kFaint);
    disk_.Animate({.time = kRotationStepMs, .rotation = 18, .relative = true});
    base_.Animate({.time = kRotationStepMs, .rotation = -10, .relative = true});
  };
  // The first step runs at once rather than after the timer's first second.
  step();
  transition_.Every(kRotationStepMs, step);
}

void MainList::Pulse() const {
  uiUtils().PlayAnimationOnTarget(glowingCat_,
                                  {.type = "fading", .duration = 100000, .auto_repeat = true, .repeat_interval = 0});
}

void MainList::OnCat() {
  // Taps are off while the cat moves, so a second tap can't start another animation. Both paths
  // below must switch them on again.
  uiUtils().DisableCallback(catButton_);
  if (VTMOBILELINK && Player().vteventpoint > 0) {
    uiUtils().StopAnimationOnTarget(glowingCat_);
    scope_.Animate(glowingCat_, {.time = kCatMs, .alpha = 0.2, .scale = 1.7, .onComplete = [this] {
                                   // The animation leaves the cat enlarged and nearly transparent,
                                   // so it is restored before the next page opens.
                                   glowingCat_.SetScale(1);
                                   glowingCat_.SetAlpha(1);
                                   Forward<EventPointDrawFrame>();
                                   uiUtils().EnableCallback(catButton_);
                                 }});
    return;
  }
  for (const Image& cat : {cat_, glowingCat_}) {
    uiUtils().PlayAnimationOnTarget(cat, {.type = "sway", .duration = kCatMs, .speed = 10});
  }
  // The notice waits until the sway has run its time, and the glow is then started again. With the
  // link enabled, this path means that the player has no event points.
  scope_.After(kCatMs, [this] {
    Pulse();
    Notice(Text(VTMOBILELINK ? "need_vteventpoint" : "mobile_link_not_ready"));
    uiUtils().EnableCallback(catButton_);
  });
}

}  // namespace ui::screen3
