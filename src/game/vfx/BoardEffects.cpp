/*
 * Draws the effects of the board: breaking balls, the special combos, the light behind the combo
 * counter and its burst. Each Images lists the sheets that its module draws from, so a sheet added
 * to an effect belongs there too. Longer effects are chains of callbacks in which the end of one
 * animation starts the next. Sprites that play once remove themselves, while the counter's
 * background stays in members until hide lets it fade.
 */
#include "game/vfx/BoardEffects.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/Random.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"

namespace game::vfx {
namespace {

constexpr Animation Break(std::string_view file) { return {file, {50, 50}, 10, 300}; }
/// By colour code, from 1.
constexpr std::array kBreaks{Break("ballbreak_red.png"),    Break("ballbreak_blue.png"),   Break("ballbreak_green.png"),
                             Break("ballbreak_yellow.png"), Break("ballbreak_purple.png"), Break("ballbreak_pink.png")};
constexpr Animation kComboBreak{"ballbreak_combo.png", {70, 70}, 40, 500};
constexpr Animation kPriming{"combo_priming.png", {50, 50}, 20, 1000};
constexpr Animation kSquare{"combo_square.png", {50, 50}, 21, 1000};
// The frame is drawn upright, 40 wide and 450 high; the rotations and the stretching in vfxCombo
// build on that.
constexpr Animation kLightning{"combo_lightning.png", {40, 450}, 23, 300, 2};
constexpr Animation kNode{"combo_lightningnode.png", {50, 50}, 42, 500};
constexpr Animation kBlast{"combo_lightningblast.png", {70, 70}, 38, 500};
constexpr Animation kTier1{"combo_counterbg_tier1.png", {25, 25}, 149, 5000, platform::kEndless};
constexpr Animation kTier2{"combo_counterbg_tier2.png", {25, 25}, 149, 5000, platform::kEndless};
constexpr Animation kCounterBurst{"combo_counterburst.png", {50, 50}, 6, 200};

constexpr double kBallFadeMs = 200;
constexpr double kSquarePauseMs = 200;
constexpr double kColourTurnMs = 500;
constexpr double kLinkIntervalMs = 100;
constexpr Point kBrushAt{APP_WIDTH - 120, APP_HEIGHT - 70};
constexpr platform::Size kBrushSize{100, 80};

}  // namespace

std::vector<std::string> vfxBallBreak::Images() const {
  std::vector<std::string> paths{PathOf(kComboBreak)};
  for (const Animation& each : kBreaks) paths.push_back(PathOf(each));
  return paths;
}

void vfxBallBreak::show(const ShownBall& ball, BreakKind kind) const {
  const Point at = ball.sprite.Position();
  const int colour = BaseColour(ball.myColour);
  // Every kind but Plain uses the same burst, whatever the ball's colour. A random turn keeps
  // neighbouring bursts from looking alike.
  if (kind != BreakKind::Plain) {
    const Sprite burst = AddSprite(group_, kComboBreak, at, 3);
    burst.SetRotation(Random().Between(-360, 360));
    FadeInto(ball.sprite, burst);
  } else if (IsScoringColour(colour)) {
    // Colour codes start at 1 and the array at 0. The check for a scoring colour keeps the index
    // within the array; a plain break of another code draws nothing.
    FadeInto(ball.sprite, AddSprite(group_, kBreaks[colour - 1], at, 4));
  }
}

void vfxBallBreak::FadeInto(const Object& ball, const Sprite& burst) {
  ball.Animate({.time = kBallFadeMs, .alpha = 0, .scale = kBallScale});
  // On the burst's own clock, so that it plays and goes even when the board cancels the ball's transitions.
  burst.SetVisible(false);
  burst.Animate({.time = kBallFadeMs, .onComplete = [burst] {
                   burst.SetVisible(true);
                   burst.PlayAndRemove();
                 }});
}

std::vector<std::string> vfxCombo::Images() const {
  return {PathOf(kPriming), PathOf(kSquare), PathOf(kLightning), PathOf(kComboBreak), PathOf(kNode), PathOf(kBlast)};
}

void vfxCombo::showSquare(Point at) {
  const Sprite priming = AddSprite(group_, kPriming, at, 16);
  // Added together with the priming but played only after it and a pause of 200 ms.
  const Sprite square = AddSprite(group_, kSquare, at, 16);
  priming.SetAdditive();
  square.SetAdditive();
  priming.Animate({.time = kPriming.time, .scale = 1.6, .rotation = 720});
  priming.PlayAndRemove([this, square] {
    scope_.After(kSquarePauseMs, [this, square] {
      square.PlayAndRemove();
      Play("comboBall");
    });
  });
}

void vfxCombo::showCross(Point at) const {
  constexpr double kBoltScale = 2.6;
  // One bolt stands in the ball's column at mid-screen; the next, turned by 90 degrees, lies along
  // its row.
  const Sprite upright = AddSprite(group_, kLightning, {at.x, kScreenCentre.y}, kBoltScale);
  PlayOnce(kLightning, {kScreenCentre.x, at.y}, kBoltScale).SetRotation(-90);
  const Sprite burst = AddSprite(group_, kComboBreak, at, 4);
  burst.Play();
  // The burst is only played, not removed by itself, so the end of the upright bolt takes it away.
  upright.PlayAndRemove(Removing(burst));
}

void vfxCombo::showColour(Chain chain) {
  // front below needs at least one ball.
  if (chain.balls.empty()) return;
  const Sprite first = chain.balls.front().sprite;
  const auto link = [this, chain] {
    // Four balls make three links, started 100 ms apart: 0 to 1, 1 to 2 and 2 to 3. A lone ball
    // turns but has nothing to link to.
    const int links = static_cast<int>(chain.balls.size()) - 1;
    if (links < 1) return;
    scope_.Every(
        kLinkIntervalMs, [this, chain, next = std::size_t{0}]() mutable { Link(chain, next++); }, links);
  };
  const auto turnBack = [this, first, colour = chain.colour, link] {
    // The first ball takes on the chain's colour at its largest, between growing and shrinking
    // back.
    first.StopAtFrame(colour);
    scope_.Animate(first, {.time = kColourTurnMs, .scale = kBallScale, .rotation = -1080, .onComplete = link});
  };
  first.ToFront();
  scope_.Animate(first, {.time = kColourTurnMs, .scale = 2, .rotation = 1080, .onComplete = turnBack});
}

void vfxCombo::Link(const Chain& chain, std::size_t first) const {
  const Point from = chain.balls[first].sprite.Position();
  const Point way = chain.balls[first + 1].sprite.Position() - from;
  const Sprite bolt = PlayOnce(kLightning, from + way * 0.5, 1.6);
  // Stretches the bolt to the distance between the balls: 90 apart gives 90 / 450 = 0.2. The lower
  // limit keeps a very short one visible.
  bolt.SetYScale(std::max(0.1, std::hypot(way.x, way.y) / kLightning.frame.height));
  // The added 90 degrees allow for the upright frame: for a ball straight to the right atan2 gives
  // 0, and the bolt is turned level.
  bolt.SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi + 90);

  for (const std::size_t ball : {first, first + 1}) {
    const Point at = chain.balls[ball].sprite.Position();
    // Runs after the node and the blast have played, so it holds its own copy of the chain. Only
    // the first ball makes a sound, which gives one per link.
    const Callback strike = [this, chain, ball, sounds = ball == first] {
      chain.balls[ball].sprite.StopAtFrame(chain.colour);
      chain.breakBall(chain.balls[ball]);
      if (sounds) Play("comboBall");
    };
    PlayOnce(kNode, at, 6, [this, at, strike] { PlayOnce(kBlast, at, 4, strike); });
  }
}

std::vector<std::string> vfxComboBG::Images() const {
  return {PathOf(kTier1), PathOf(kTier2), RESOURCE_UI_PATH + "brush.png"};
}

Sprite vfxComboBG::AddTier(const Animation& tier, Point at, double alpha) const {
  const Sprite sprite = AddSprite(group_, tier, at - Point{0, 100}, 20);
  sprite.SetYScale(16);
  sprite.SetAlpha(alpha);
  sprite.Play();
  return sprite;
}

void vfxComboBG::show(Point at, int combo) {
  constexpr double kThird = 0.33;
  // Builds up step by step, each count changing what the earlier ones left. Tier 2 takes over from
  // tier 1 between 5 and 7, and higher counts keep the look of 7.
  switch (combo) {
    case 2:
      brush_.Remove();
      brush_ = group_.AddImage(RESOURCE_UI_PATH + "brush.png", kBrushAt);
      brush_.SetSize(kBrushSize);
      brush_.SetScale(3, 1.5);
      brush_.SetRotation(-5);
      break;
    case 3:
      // Removed before it is replaced, or a repeated count would leave an endless animation behind
      // without a handle.
      tier1_.Remove();
      tier1_ = AddTier(kTier1, at, 0.8);
      break;
    case 4:
      tier1_.SetAlpha(1);
      break;
    case 5:
      tier2_.Remove();
      tier2_ = AddTier(kTier2, at, kThird);
      break;
    case 6:
      tier2_.SetAlpha(2 * kThird);
      tier1_.SetAlpha(kThird);
      break;
    case 7:
      tier2_.SetAlpha(1);
      tier1_.SetAlpha(0);
      tier1_.Pause();
      break;
    default:
      break;
  }
}

void vfxComboBG::hide() {
  const auto fade = [](const Object& object, double time) {
    object.Animate({.time = time, .alpha = 0, .onComplete = Removing(object)});
  };
  // The members are emptied at once and the fade keeps its own handle, so a new combo can start
  // during the fade without removing the old sprites.
  fade(std::exchange(tier1_, {}), 1000);
  fade(std::exchange(tier2_, {}), 1000);
  fade(std::exchange(brush_, {}), 500);
}

std::vector<std::string> vfxComboBurst::Images() const { return {PathOf(kCounterBurst)}; }

void vfxComboBurst::show(Point at) const { PlayOnce(kCounterBurst, at + Point{-25, 25}, 4); }

}  // namespace game::vfx
