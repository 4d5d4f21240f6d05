/*
 * Shows the player's HP and a running time in one strip, as two fills on the same spot of which
 * ShowTimeBar shows one at a time. ShowHP works out a loss from the HP it was given before, and a
 * loss sets off the red number, the shaking and the hurt effect. Heals come from the caller as a
 * running total, kept in shownHeal_ until FadeHeal clears it.
 */
#include "game/view/PlayerBar.hpp"

#include <fmt/format.h>

#include <cmath>

#include "platform/Random.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"

namespace game::view {
namespace {

using platform::Point;
using platform::Ref;

constexpr platform::Box kStrip{0, 371, APP_WIDTH, 401};
constexpr double kBarWidth = APP_WIDTH - 40;
constexpr double kFrameYScale = 1.2;
constexpr Point kFrameAt{30, 378}, kFillAt{35, 382}, kLeftEndAt{0, 366}, kRightEndAt{APP_WIDTH, 370};
constexpr Point kNumberAt{APP_WIDTH / 2, kFillAt.y};
constexpr double kTextRise = 4;
constexpr double kTextSize = 20, kNumberSize = 40;
constexpr platform::Colour kLossColour{255, 0, 0}, kHealColour{0, 255, 0};
constexpr double kFillMs = 650, kFadeMs = 1000;
constexpr double kLossRise = 100;
constexpr double kEmpty = 0.001;
constexpr int kShakeSteps = 30, kShakeReach = 10;

platform::Image AddPiece(const platform::Group& bar, std::string_view file, Point at, Ref ref = Ref::TopLeft) {
  return bar.AddImage(RESOURCE_UI_PATH + file, at, ref);
}

/// Its full width is its scale 1.
platform::Image AddStretched(const platform::Group& bar, std::string_view file, Point at) {
  const platform::Image piece = AddPiece(bar, file, at);
  piece.SetSize({kBarWidth, piece.Height()});
  piece.Place(Ref::TopLeft, at);
  return piece;
}

void ShowOpaque(const platform::Text& number) {
  number.CancelAnimations();
  number.SetAlpha(1);
  number.SetVisible(true);
  number.ToFront();
}

}  // namespace

PlayerBar::PlayerBar(const BattleContext& context)
    : effects_(context.effects), random_(context.random), scope_(context.scheduler), group_(context.stage.AddGroup()) {
  group_.AddRect(kStrip, platform::kBlack);
  bar_ = group_.AddGroup();
  AddStretched(bar_, "playerbar_center.png", kFrameAt).SetYScale(kFrameYScale);
  playerHPBar_Center = AddStretched(bar_, "playerhpbar_center.png", kFillAt);
  playerHPBar_Text = bar_.AddText("", {}, {.size = kTextSize, .ref = Ref::TopRight, .embossed = true});
  playerTimeBar_Center = AddStretched(bar_, "playertimebar_center.png", kFillAt);
  playerHPBar_Left = AddPiece(bar_, "playerhpbar_left.png", kLeftEndAt);
  playerTimeBar_Left = AddPiece(bar_, "playertimebar_left.png", kLeftEndAt);
  const platform::Image rightEnd = AddPiece(bar_, "playerbar_right.png", kRightEndAt, Ref::TopRight);
  // The HP text ends where the right end piece begins, so it is placed only once that piece has
  // been made and can be measured.
  playerHPBar_Text.MoveTo({kRightEndAt.x - rightEnd.Width(), kFillAt.y - kTextRise});

  playerHPBar_DmgText = group_.AddText("-0", kNumberAt, {.size = kNumberSize, .colour = kLossColour, .embossed = true});
  playerHPBar_RegenText =
      group_.AddText("+0", kNumberAt, {.size = kNumberSize, .colour = kHealColour, .embossed = true});
  playerHPBar_DmgText.SetVisible(false);
  playerHPBar_RegenText.SetVisible(false);
  ShowTimeBar(false);
}

void PlayerBar::ShowHP(PlayerHP hp) {
  // The text and fill stop at 0, but the loss counts the HP below it: from 50 to -20 the text
  // reads 0 and the loss is 70. The first call compares with the full HP, so a start at 80 of 100
  // shows a loss of 20.
  const double shown = std::max(0.0, hp.currHP);
  playerHPBar_Text.Set(fmt::format("{:.14g}/{:.14g}", shown, hp.totalHP));
  if (const double loss = oldText_.value_or(hp.totalHP) - hp.currHP; loss > 0) ShowLoss(loss);
  oldText_ = hp.currHP;
  playerHPBar_Center.CancelAnimations();
  // The floor of 1 keeps a total of 0 from dividing by zero.
  playerHPBar_Center.Animate({.time = kFillMs, .xScale = shown / std::max(1.0, hp.totalHP)});
}

void PlayerBar::ShowLoss(double loss) {
  ShowOpaque(playerHPBar_DmgText);
  playerHPBar_DmgText.MoveTo(kNumberAt);
  playerHPBar_DmgText.Animate({.time = kFadeMs, .y = kNumberAt.y - kLossRise, .alpha = 0});
  effects_.showTextExpand(playerHPBar_DmgText, {.to = loss, .prefix = "-", .isStatic = true});

  const auto shake = [this, step = 0]() mutable {
    // Both axes share the offset, so the bar shakes along a diagonal. The 30th and last step gives
    // 0 and puts the bar back in place.
    const double offset = ++step < kShakeSteps ? random_.Between(-kShakeReach, kShakeReach) : 0;
    bar_.MoveTo({offset, offset});
  };
  scope_.Every(1, shake, kShakeSteps);
  effects_.showHurt();
}

void PlayerBar::ShowHeal(double heal) {
  ShowOpaque(playerHPBar_RegenText);
  // With 50 shown and a new total of 80, the number rolls from 50 to 80, not from 0.
  effects_.showTextExpand(playerHPBar_RegenText, {.from = shownHeal_, .to = heal, .prefix = "+", .isStatic = true});
  shownHeal_ = heal;
}

void PlayerBar::FadeHeal() {
  shownHeal_ = 0;
  playerHPBar_RegenText.Animate({.time = kFadeMs, .alpha = 0});
}

void PlayerBar::ShowTimeBar(bool shown) const {
  playerTimeBar_Left.SetVisible(shown);
  playerTimeBar_Center.SetVisible(shown);
  playerHPBar_Left.SetVisible(!shown);
  playerHPBar_Center.SetVisible(!shown);
  playerHPBar_Text.SetVisible(!shown);
}

void PlayerBar::RunTime(double ms) { scope_.Animate(playerTimeBar_Center, {.time = ms, .xScale = kEmpty}); }

void PlayerBar::StopTime() const {
  playerTimeBar_Center.CancelAnimations();
  // RunTime shrinks the fill from the scale it has, so the full width is restored here for the
  // next run.
  playerTimeBar_Center.SetXScale(1);
  // ShowTimeBar(false) would bring the HP text back, so its state is kept: a text hidden for the
  // time bar stays hidden until a later ShowTimeBar(false).
  const bool textShown = playerHPBar_Text.Visible();
  ShowTimeBar(false);
  playerHPBar_Text.SetVisible(textShown);
}

}  // namespace game::view
