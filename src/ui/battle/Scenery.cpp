/*
 * Draws the battle's background and board, and plays the announcements over them. Build comes
 * first, since the other methods work on the objects that it creates. The round banner and the
 * final alert put short-lived objects into the banner group, which go when their animations end,
 * and both start the same zoom of the background. Shake runs on the scope's timer instead, which
 * Clear cancels.
 */
#include "ui/battle/Scenery.hpp"

#include <fmt/format.h>

#include "game/vfx/Effect.hpp"
#include "platform/Random.hpp"
#include "ui/Layout.hpp"

namespace ui::battle {
namespace {

using game::vfx::AnimateInTurn;
using game::vfx::Removing;

constexpr Point kBackgroundAt{APP_WIDTH / 2, 200};
constexpr double kBoardHeight = 500;
constexpr Point kBannerAt{APP_WIDTH / 2, 160};
constexpr double kAlertBarHeight = 110;
constexpr double kTickerOffset = 76;

/// Nothing moves for this long after a round is announced.
constexpr double kLeadMs = 1000;
// The brush follows this far behind the round's text.
constexpr double kBrushLagMs = 200;
constexpr double kAlertMoveMs = 500;
constexpr double kAlertHoldMs = 3000;
constexpr double kTickerMs = 5000;
constexpr double kZoomMs = 2000;
constexpr int kShakes = 50;
constexpr int kShakeReach = 10;

/// Slides from the left edge to the middle, stays, and fades away.
void Sweep(const Object& object, double delay, Callback then = {}) {
  object.SetAlpha(0);
  const Callback finish = [object, then = std::move(then)] {
    object.Remove();
    if (then) then();
  };
  // For the round's text, with its lead of 1000 ms: in the middle at 1200, fading from 2200,
  // removed at 3200, and only then `then` is called.
  AnimateInTurn(object, {{.time = 200, .delay = delay, .x = kBannerAt.x, .alpha = 1, .easing = easing::OutQuad},
                         {.time = 1000, .delay = 1000, .alpha = 0, .onComplete = finish}});
}

}  // namespace

void Scenery::Build(const Group& view, std::string_view bgImage) {
  group_ = view.AddGroup();
  const std::string path = RESOURCE_UI_PATH + bgImage + ".png";
  background_ = group_.AddImage(path, kBackgroundAt);
  // The same picture twice: this copy stays invisible until Zoom needs it.
  zoomCopy_ = group_.AddImage(path, kBackgroundAt);
  zoomCopy_.SetAlpha(0);
  // Placed by its centre: 900 - 250 = 650, so the board covers the screen from 400 down to 900.
  const Image board = group_.AddImage(RESOURCE_UI_PATH + "board.png", {APP_WIDTH / 2, APP_HEIGHT - kBoardHeight / 2});
  board.SetSize({APP_WIDTH, kBoardHeight});
  banner_ = group_.AddGroup();
}

void Scenery::Clear() {
  // The timer stops before the group goes, so that no jolt moves a background that was removed.
  scope_.Cancel();
  group_.Remove();
}

void Scenery::ShowRoundBanner(int round, int roundCount, Callback then) {
  const Point left{0, kBannerAt.y};
  Sweep(banner_.AddImage(RESOURCE_UI_PATH + "brush.png", left), kLeadMs + kBrushLagMs);
  const Label text = banner_.AddText(fmt::format("Round {}/{}", round, roundCount), left,
                                     {.size = 54, .colour = Colour::Hex(0xfff1b0), .embossed = true});
  // Only the text carries `then`, so it runs once, while the brush is still fading.
  Sweep(text, kLeadMs, std::move(then));
  Zoom();
}

void Scenery::ShowFinalAlert(Callback then) {
  const Object bar = banner_.AddRect({0, 0, APP_WIDTH, kAlertBarHeight}, {139, 0, 0, 225});
  // Centred at -300, the 600 wide bar lies just off the left edge; it leaves to 900, just off the
  // right one.
  bar.MoveTo({-APP_WIDTH / 2, kBannerAt.y});
  bar.SetAlpha(0);
  // Played from onStart, so that it sounds when the bar begins to move and not during the lead.
  const Callback sound = [this] { Play("finalRound"); };
  AnimateInTurn(bar, {{.time = kAlertMoveMs,
                       .delay = kLeadMs,
                       .x = kBannerAt.x,
                       .alpha = 1,
                       .easing = easing::OutQuad,
                       .onStart = sound},
                      {.time = kAlertMoveMs,
                       .delay = kAlertHoldMs,
                       .x = APP_WIDTH * 1.5,
                       .easing = easing::InQuad,
                       .onComplete = Removing(bar)}});
  RunTicker(kBannerAt.y - kTickerOffset, true);
  RunTicker(kBannerAt.y + kTickerOffset, false);

  const Image alert = banner_.AddImage(RESOURCE_UI_PATH + "alert.png", kBannerAt);
  alert.SetAlpha(0);
  // Starts ten times too large and shrinks into place; the way out reverses this.
  alert.SetScale(10);
  const Callback finish = [alert, then = std::move(then)] {
    alert.Remove();
    then();
  };
  AnimateInTurn(alert, {{.time = kAlertMoveMs, .delay = kLeadMs, .alpha = 1, .scale = 1},
                        {.time = kAlertMoveMs, .delay = kAlertHoldMs, .alpha = 0, .scale = 10, .onComplete = finish}});
  Zoom();
}

void Scenery::RunTicker(double y, bool rightwards) const {
  std::string words;
  for (int i = 0; i < 12; ++i) words += "ALERT! ";
  const Label line = banner_.AddText(words, {}, {.size = 28, .colour = Colour::Hex(0xff5048), .embossed = true});
  const double reach = (APP_WIDTH + line.Width()) / 2 * (rightwards ? 1 : -1);
  line.MoveTo({kBannerAt.x - reach, y});
  line.Animate(
      {.time = kTickerMs, .x = kBannerAt.x + reach, .easing = easing::InOutQuad, .onComplete = Removing(line)});
}

void Scenery::Zoom() const {
  // The copy at full alpha stands in for the hidden background, so nothing seems to change during
  // the lead. Then it grows to double size and fades out as the background fades in. Setting all
  // three values first lets every announcement start from the same picture.
  background_.SetAlpha(0);
  zoomCopy_.SetAlpha(1);
  zoomCopy_.SetScale(1);
  background_.Animate({.time = kZoomMs, .delay = kLeadMs, .alpha = 1});
  zoomCopy_.Animate({.time = kZoomMs, .delay = kLeadMs, .alpha = 0, .scale = 2});
}

void Scenery::Shake() {
  auto jolt = [this, count = 0]() mutable {
    // The count lives in the closure. Calls 1 to 49 pick a random offset from -10 to 10, and the
    // 50th picks 0, which brings the background back to its place. The timer below must therefore
    // repeat exactly kShakes times.
    const double offset = ++count < kShakes ? Random().Between(-kShakeReach, kShakeReach) : 0;
    background_.MoveTo(kBackgroundAt + Point{offset, offset});
  };
  scope_.Every(1, jolt, kShakes);
}

}  // namespace ui::battle
