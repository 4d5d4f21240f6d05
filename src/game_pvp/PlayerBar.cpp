/*
 * Draws an HP bar and keeps the HP that it shows, which is its own count and moves by the deltas
 * it is given. addPlayerBar has to come first, as it creates the images and texts that the other
 * methods change. A loss passes through updateHPBar to ShowLoss and Shake, while a heal's number
 * is rolled apart from the bar's gain.
 */
#include "game_pvp/PlayerBar.hpp"

#include "game_pvp/Elements.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"

namespace game_pvp {
namespace {

using namespace platform;

constexpr double kLength = APP_WIDTH - 40;
constexpr double kMiddleY = 393;

Text HiddenNumber(const Group& parent, Point at, double size, Colour colour) {
  const Text text = parent.AddText("0", at, {.size = size, .colour = colour, .embossed = true});
  text.SetAlpha(0);
  return text;
}

}  // namespace

void PlayerBar::addPlayerBar(const Group& board, double drop, double maxHP) {
  constexpr Point kFrameAt{30, 378}, kFillAt{35, 382}, kLeftCapAt{0, 366}, kRightCapAt{APP_WIDTH, 370};
  constexpr Colour kRed{255, 0, 0}, kGreen{0, 255, 0};
  drop_ = drop;
  shown_ = maxHP_ = maxHP;
  bar_ = board.AddGroup({0, drop});

  const Image frame = bar_.AddImage(RESOURCE_UI_PATH + "playerbar_center.png", kFrameAt, Ref::TopLeft);
  frame.SetScale(kLength / frame.Width(), 1.2);
  fill_ = bar_.AddImage(RESOURCE_UI_PATH + "playerhpbar_center.png", kFillAt, Ref::TopLeft);
  fill_.SetXScale(kLength / fill_.Width());
  bar_.AddImage(RESOURCE_UI_PATH + "playerhpbar_left.png", kLeftCapAt, Ref::TopLeft);
  const Image cap = bar_.AddImage(RESOURCE_UI_PATH + "playerbar_right.png", kRightCapAt, Ref::TopRight);
  hpText_ = bar_.AddText("", {APP_WIDTH - cap.Width(), kMiddleY}, {.size = 20, .ref = Ref::Right, .embossed = true});
  regenText_ = HiddenNumber(bar_, {APP_WIDTH / 2, kMiddleY}, 40, kGreen);
  // On the board, so that they do not shake with the bar.
  damageText_ = HiddenNumber(board, {APP_WIDTH * 0.45, kMiddleY + drop}, 40, kRed);
  sideEffectText_ = HiddenNumber(board, {APP_WIDTH * 0.65, kMiddleY + drop}, 30, kRed);
  updateHPBar(0);
}

void PlayerBar::updateHPBar(double delta, std::optional<double> runningTotal, bool isSideEffect) {
  constexpr double kFillMs = 100, kGone = -0.01;
  // The fraction is dropped before the delta is added, and PlayerRevive counts on that: from -12.4
  // the floor is -13, its delta is 14, and the bar shows exactly 1.
  shown_ = std::min(std::floor(shown_) + delta, maxHP_);
  hpText_.Set(Whole(shown_) + "/" + Whole(maxHP_));
  if (delta == 0) return;
  if (delta < 0) {
    ShowLoss(isSideEffect ? sideEffectText_ : damageText_, std::abs(runningTotal.value_or(delta)));
    Shake();
  }
  fill_.CancelAnimations();
  // 450 of 1800 HP fills a quarter of kLength. At 0 HP or less the scale ends just below zero.
  fill_.Animate(
      {.time = kFillMs, .xScale = shown_ > 0 ? kLength / fill_.Width() * std::fmin(shown_ / maxHP_, 1) : kGone});
}

void PlayerBar::RollHeal(double amount) const {
  constexpr double kHideMs = 1000;
  effects_.addExpand(regenText_, {.to = amount, .prefix = "+", .hideTime = kHideMs});
}

void PlayerBar::ShowLoss(const Text& text, double amount) const {
  constexpr double kRiseMs = 2000, kRise = 100;
  // An earlier rise may have left the text higher up, and a new roll takes the text's position as
  // its home, so this comes before addExpand. The rise comes after it, because addExpand cancels
  // the text's animations.
  text.SetY(kMiddleY + drop_);
  effects_.addExpand(text, {.to = amount, .prefix = "-", .isStatic = true, .hideTime = kRiseMs});
  text.Animate({.time = kRiseMs, .y = kMiddleY + drop_ - kRise});
}

void PlayerBar::Shake() {
  constexpr int kTicks = 20, kReach = 10;
  shake_.Cancel();
  const auto jolt = [this, left = kTicks]() mutable {
    // The first 19 ticks are random, and the 20th has offset 0, which puts the bar back in its
    // place. A shake cut short by a new one relies on the new one's last tick.
    const double offset = --left > 0 ? random_.Between(-kReach, kReach) : 0;
    bar_.MoveTo({offset, drop_ + offset});
  };
  shake_ = scope_.Every(1, jolt, kTicks);
}

}  // namespace game_pvp
