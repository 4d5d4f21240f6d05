/*
 * Runs the slot reel that makes the player's move, together with the buttons around it. Enter
 * turns the mode on through the engine's callbacks, PressStart begins a spin, and StepReel
 * advances it each frame until the landed symbols go back to the engine. The engine then answers
 * with spinAgain or spinPrompt, and either one leaves instead if a leave was asked for during the
 * spin. The locks and flags keep entering, spinning and leaving from overlapping, while the
 * entrust choice is kept in the battle's state.
 */
#include "game/autoSpin.hpp"

#include <cmath>

#include "core/soundManager.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"

namespace game {
namespace {

using platform::Point;
using platform::Ref;

/// Under the scene's loot counters.
constexpr Point kSwitchAt{4, 42};
constexpr Point kGuideAt{0, APP_HEIGHT / 2 - 45};
constexpr Point kBottomLeft{0, APP_HEIGHT}, kBottomCentre{APP_WIDTH / 2, APP_HEIGHT},
    kBottomRight{APP_WIDTH, APP_HEIGHT};
// Offsets from kGuideAt, as are the glows below; paw 1 is the first entry.
constexpr std::array<Point, kColumns> kPawTargets{{{50, 35}, {250, 35}, {450, 35}, {50, 105}, {250, 105}, {450, 105}}};
constexpr std::array<Point, kColumns> kPawGlows{{{105, 54}, {300, 54}, {497, 54}, {105, 112}, {300, 112}, {497, 112}}};
constexpr double kColumnPitch = APP_WIDTH / kColumns;
constexpr double kFadeReach = 200;
constexpr double kDimmed = 0.25;

// Leave also waits this long before it tells the engine that the mode is off, so kAutoLockMs must
// stay longer: the button that enters wakes 100 ms after that.
constexpr double kFadeMs = 500;
constexpr double kManualLockMs = 5000, kAutoLockMs = 600;
constexpr double kEntrustStartMs = 1000;
constexpr int kStopWindow = 500, kFastStopWindow = 100;
// One looping sound per column, each 250 ms longer than the one before. The last starts at 750 ms
// and runs 4250 ms, so the sounds end at 5000 ms; on a fast reel it runs 2250 ms and they end at
// 3000 ms.
constexpr std::array<double, kColumns> kSoundStarts{1, 150, 300, 450, 600, 750};
constexpr double kSoundMs = 3000, kFastSoundMs = 1000, kSoundGrowthMs = 250;

}  // namespace

autoSpin::autoSpin(const BattleContext& context, bool fast, Engine engine)
    : state_(context.state),
      sounds_(context.sounds),
      fast_(fast),
      engine_(std::move(engine)),
      scope_(context.scheduler),
      reel_(state_.colourPool),
      group_(context.stage.AddGroup()) {
  backdrop_ = group_.AddRect(kWholeBoard, platform::kBlack);
  autoButton_ = AddControl("autospin.png", kSwitchAt, Ref::TopLeft, &autoSpin::Enter);
  manualButton_ = AddControl("manualspin.png", kSwitchAt, Ref::TopLeft, &autoSpin::RequestLeave);
  BuildReel();
  gradient_ = AddControl("autospin_gradmask.png", kBottomCentre, Ref::Bottom);
  // Stretches the picture to the full width. The lower bound of 1 keeps a picture of zero width
  // from dividing by zero.
  gradient_.SetXScale(APP_WIDTH / std::max(1.0, gradient_.Width()));
  label_ = AddControl(fast ? "autospin_3sec.png" : "autospin_5sec.png", kBottomLeft, Ref::BottomLeft);
  start_ = AddControl("autospin_start.png", kBottomCentre, Ref::Bottom, &autoSpin::PressStart);
  startPressed_ = AddControl("autospin_start_pressed.png", kBottomCentre, Ref::Bottom);
  entrust_ = AddControl("autospin_entrust.png", kBottomRight, Ref::BottomRight, &autoSpin::PressEntrust);
  entrustPressed_ =
      AddControl("autospin_entrust_pressed.png", kBottomRight, Ref::BottomRight, &autoSpin::PressEntrustAgain);
  guide_ = AddControl("autospin_guide.png", kGuideAt, Ref::TopLeft);
  pawGlow_ = group_.AddSprite({RESOURCE_VFX_PATH + "autospin_pawglow.png", 100, 40, 20},
                              {.name = "PetPawGlow", .time = 600, .loops = platform::kEndless});
  pawGlow_.SetScale(2);

  hidePawGlow();
  // The battle starts in manual play, with only the button that enters on show. The three shades
  // stay visible at alpha 0, since FadeBackdrop changes nothing but their alpha.
  for (const platform::Object& control : SpinControls()) control.SetVisible(false);
  for (const platform::Object& shade : std::array<platform::Object, 3>{backdrop_, guide_, gradient_}) shade.SetAlpha(0);
}

platform::Image autoSpin::AddControl(std::string_view file, Point at, Ref ref, void (autoSpin::*onPress)()) {
  const platform::Image control = group_.AddImage(RESOURCE_UI_PATH + file, at, ref);
  if (!onPress) return control;
  control.OnTouch([this, onPress](const platform::Touch& touch) {
    // Only the start of a touch presses the button, so one long touch acts once; the other phases
    // are answered in the same way but do nothing.
    if (touch.phase == platform::Phase::Began) (this->*onPress)();
    return true;
  });
  return control;
}

void autoSpin::BuildReel() {
  std::vector<std::string> faces;
  // The order is the frame number that DrawReel passes to SetFrame: the colours from 1, then the
  // last of the combos as the frame after them.
  for (int colour = 1; colour <= kColourCount; ++colour) {
    faces.push_back(RESOURCE_BALLS_PATH + game_GetElements()[colour - 1].png);
  }
  faces.push_back(RESOURCE_BALLS_PATH + game_GetCombos().back().png);
  symbolGroup_ = group_.AddGroup();
  for (auto& column : symbols_) {
    for (platform::Sprite& symbol : column) symbol = symbolGroup_.AddClip(faces);
  }
}

/// All that shows only while auto-spin is on, but for what fades.
std::vector<platform::Object> autoSpin::SpinControls() const {
  return {manualButton_, label_, start_, startPressed_, entrust_, entrustPressed_, symbolGroup_};
}

void autoSpin::FadeBackdrop(double alpha) const {
  for (const platform::Object& shade : std::array<platform::Object, 3>{backdrop_, guide_, gradient_}) {
    // A fade the other way may still be running, and the two would pull the alpha in opposite
    // directions.
    shade.CancelAnimations();
    shade.Animate({.time = kFadeMs, .alpha = alpha});
  }
}

void autoSpin::DrawReel() const {
  for (int column = 0; column < kColumns; ++column) {
    for (int i = 0; i < Reel::kSymbolsPerColumn; ++i) {
      const Reel::Symbol& symbol = reel_.At(column, i);
      const platform::Sprite& sprite = symbols_[column][i];
      // Centres the symbol in its column: column 0 stands at half a pitch, column 5 at five and a
      // half.
      sprite.MoveTo({(column + 0.5) * kColumnPitch, static_cast<double>(symbol.y)});
      sprite.SetFrame(symbol.frame);
      sprite.SetScale(kBallScale);
      // Full on the pay line and fainter with distance either way: 50 away gives 0.75, 200 away
      // gives 0.
      sprite.SetAlpha(1 - std::abs(symbol.y - Reel::kPayLine) / kFadeReach);
    }
  }
}

void autoSpin::Enter() {
  // Refused while the button is locked after a leave or by setEnabled, and while the player holds
  // a move.
  if (!autoEnabled_ || state_.holdingMove) return;
  leaveRequested_ = justLeft_ = false;
  engine_.game_ActivateAutoSpin(true);
  FadeBackdrop(1);
  DrawReel();
  autoButton_.SetVisible(false);
  for (const platform::Object& control : SpinControls()) {
    // Undoes the dimming of a leave that was asked for during a spin.
    control.SetAlpha(1);
    control.SetVisible(true);
  }
  startPressed_.SetVisible(false);
  entrustPressed_.SetVisible(false);
  entrust_.SetVisible(fast_);

  manualButton_.SetAlpha(kDimmed);
  manualEnabled_ = false;
  // The way out stays locked for five seconds, unless setEnabled opens it sooner.
  scope_.After(kManualLockMs, [this] {
    manualButton_.SetAlpha(1);
    manualEnabled_ = true;
  });
}

void autoSpin::PressStart() {
  // The checks matter beyond the touch itself, since resumeByEntrust calls this from a timer, when
  // the spin may already have been started by hand or the turn may not be the player's.
  if (!start_.Visible() || IsSpinning() || !state_.IsPlayersTurn()) return;
  start_.SetVisible(false);
  startPressed_.SetVisible(true);
  Spin();
}

void autoSpin::Spin() {
  reel_.Start(scope_.Milliseconds(), fast_ ? kFastStopWindow : kStopWindow, state_.random);
  eachFrame_ = scope_.EachFrame([this] { StepReel(); });
  double duration = fast_ ? kFastSoundMs : kSoundMs;
  for (const double start : kSoundStarts) {
    scope_.After(start, [this, duration] { sounds_.Play("autoSpin", {.loops = -1, .duration = duration}); });
    duration += kSoundGrowthMs;
  }
}

void autoSpin::StepReel() {
  const bool landed = reel_.Step(scope_.Milliseconds(), state_.random);
  // Drawn before the landing is tested, so that the symbols are shown where they came to rest.
  DrawReel();
  if (!landed) return;
  // Cancelled before the result is handed over: the engine may answer with a new spin, which puts
  // its own frame task in eachFrame_.
  eachFrame_.Cancel();
  std::vector<ShownBall> result;
  for (const auto [column, symbol] : reel_.Result()) {
    result.push_back({symbols_[column][symbol], reel_.At(column, symbol).frame});
  }
  engine_.game_ProcessAutoSpinResult(result);
}

void autoSpin::spinAgain() { leaveRequested_ ? Leave() : Spin(); }

void autoSpin::spinPrompt() {
  if (leaveRequested_) return Leave();
  startPressed_.SetVisible(false);
  start_.SetVisible(true);
  start_.ToFront();
}

void autoSpin::PressEntrust() {
  if (leaveRequested_) return;
  entrust_.SetVisible(false);
  entrustPressed_.SetVisible(true);
  state_.carried.entrust = true;
}

void autoSpin::PressEntrustAgain() {
  entrustPressed_.SetVisible(false);
  entrust_.SetVisible(true);
  state_.carried.entrust = false;
}

void autoSpin::resumeByEntrust() {
  Enter();
  // Presses the same buttons as a player would, a second later, so PressStart's checks still hold.
  scope_.After(kEntrustStartMs, [this] {
    PressStart();
    PressEntrust();
  });
}

void autoSpin::RequestLeave() {
  if (!manualEnabled_ || leaveRequested_) return;
  // Entrust ends at once, but a running reel is left to land and its result is still played;
  // spinAgain or spinPrompt then does the leaving.
  leaveRequested_ = justLeft_ = true;
  state_.carried.entrust = false;
  if (!IsSpinning()) return Leave();
  for (const platform::Object& control : SpinControls()) {
    if (control != symbolGroup_) control.SetAlpha(kDimmed);
  }
}

void autoSpin::Leave() {
  // A leave pressed between the landing and the engine's answer happens at once, and
  // leaveRequested_ stays set until the next Enter. The engine's spinAgain or spinPrompt then
  // comes here a second time, and must not start the timers again.
  if (autoButton_.Visible()) return;
  FadeBackdrop(0);
  scope_.After(kFadeMs, [this] { engine_.game_ActivateAutoSpin(false); });
  for (const platform::Object& control : SpinControls()) control.SetVisible(false);
  autoButton_.SetVisible(true);
  autoButton_.ToFront();
  autoButton_.SetAlpha(kDimmed);
  autoEnabled_ = false;
  justLeft_ = true;
  scope_.After(kAutoLockMs, [this] {
    autoButton_.SetAlpha(1);
    autoEnabled_ = true;
    justLeft_ = false;
  });
}

void autoSpin::setEnabled(bool enabled) {
  // The first enabling after a leave doesn't light the button that enters; Leave's own timer does
  // that. Disabling doesn't reach the exchange, so it leaves justLeft_ set for the next enabling.
  const bool bright = enabled && !std::exchange(justLeft_, false);
  manualEnabled_ = enabled;
  autoEnabled_ = bright;
  autoButton_.SetAlpha(bright ? 1 : kDimmed);
  manualButton_.SetAlpha(bright ? 1 : kDimmed);
}

// The paw must be from 1 to kColumns, as it indexes the table directly. Paw 1 gives the guide's
// corner moved by 50 and 35.
Point autoSpin::getPawPos(int paw) const { return kGuideAt + kPawTargets[paw - 1]; }

void autoSpin::showPawGlow(int paw) const {
  pawGlow_.MoveTo(kGuideAt + kPawGlows[paw - 1]);
  pawGlow_.Play();
  pawGlow_.SetVisible(true);
}

void autoSpin::hidePawGlow() const {
  pawGlow_.Pause();
  pawGlow_.SetVisible(false);
}

}  // namespace game
