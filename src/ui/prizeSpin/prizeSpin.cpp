/*
 * Runs a column of balls down past a centre line, moving them on each frame and giving a ball a
 * new colour as it wraps from bottom to top. A slow spin brakes, lets the wanted colour in at the
 * top and creeps until that ball is centred, then reports. A fast spin reports by timer while the
 * column turns on. Frames and timer share scope_, so Stop ends both.
 */
#include "ui/prizeSpin/prizeSpin.hpp"

#include "platform/Random.hpp"
#include "ui/Layout.hpp"

namespace ui::prizeSpin {
namespace {

constexpr int kColours = 5;
constexpr int kSpacing = 100;
// Four balls at a spacing of 100 fill this length, so wrapping keeps the gaps even.
constexpr int kLength = 400;
constexpr int kCentreLine = kLength / 2;
constexpr int kStartSpeed = 200;
constexpr int kSlowestSpeed = 70;
constexpr int kBraking = 2;
constexpr double kFastSpinMs = 300;
constexpr double kTickMs = 200;

}  // namespace

std::string prizeSpin::GetBallPath(int colour) { return UI_ASSETS_PATH + fmt::format("spinner/ball{}.png", colour); }
Point prizeSpin::GetCenterPos() { return {APP_WIDTH / 2, kCentreLine}; }

void prizeSpin::Init(const Group& parent, Point at) {
  Stop();
  group_.Remove();
  group_ = parent.AddGroup(at);
  createPrizeSpinCircles();
}

void prizeSpin::createPrizeSpinCircles() {
  std::vector<std::string> images;
  for (int colour = 1; colour <= kColours; ++colour) images.push_back(GetBallPath(colour));
  for (int y = 0; Ball & ball : balls_) {
    ball = {group_.AddClip(images), std::exchange(y, y + kSpacing), kColours};
    ball.sprite.SetScale(0.93);
    Show(ball);
  }
}

void prizeSpin::Show(const Ball& ball) {
  ball.sprite.StopAtFrame(ball.myColour);
  ball.sprite.MoveTo({GetCenterPos().x, static_cast<double>(ball.y)});
  // Opaque at y 200, half visible at 100 and 300, gone at 0 and 400, which hides the change of
  // colour at the wrap.
  ball.sprite.SetAlpha(1 - std::abs(ball.y - kCentreLine) / double{kCentreLine});
}

// Cancels the spin before it but leaves the balls where they are, so a series looks like one long
// run.
void prizeSpin::prizeStartSpin(const Pool& pool, int colour, SpinMode mode, Callback callback) {
  Stop();
  pool_ = pool;
  target_ = colour;
  callback_ = std::move(callback);
  speed_ = kStartSpeed;
  minimumSpeed_ = mode == SpinMode::Slow ? kSlowestSpeed : 0;
  slowed_ = stopping_ = false;
  lastFrameAt_ = scope_.Milliseconds();
  scope_.EachFrame([this] { Turn(); });
  if (mode == SpinMode::Fast) scope_.After(kFastSpinMs, [this] { SplitBall(); });
}

void prizeSpin::SplitBall() {
  // The callback is taken out before it is called, because it may start the next spin and store a
  // new one.
  if (const Callback callback = std::exchange(callback_, {})) callback();
}

void prizeSpin::Turn() {
  const double now = scope_.Milliseconds();
  if (now - lastTickAt_ > kTickMs) {
    Play("spin_combat18");
    lastTickAt_ = now;
  }
  // At speed 200, a frame of 20 ms moves the balls by 40.
  const auto step = static_cast<int>(std::floor((now - std::exchange(lastFrameAt_, now)) / 100 * speed_));
  // Once stopping, the steps are 10 and then 1, so the line is met exactly: 187, 197, 198, 199,
  // 200.
  for (Ball& ball : balls_) Move(ball, !stopping_ ? step : ball.y % kSpacing < 90 ? 10 : 1);

  if (stopping_ && std::ranges::count(balls_, kCentreLine, &Ball::y) > 0) {
    Stop();
    return SplitBall();
  }
  const auto arriving = [this](const Ball& ball) {
    return ball.y > kCentreLine - kSpacing && ball.y < kCentreLine && ball.myColour == target_;
  };
  if (slowed_ && std::ranges::any_of(balls_, arriving)) stopping_ = true;
  if (!slowed_) speed_ -= kBraking;
  if (speed_ <= minimumSpeed_) slowed_ = true;
}

void prizeSpin::Move(Ball& ball, int distance) {
  ball.y += distance;
  if (ball.y >= kLength) {
    ball.y %= kLength;
    const bool targetShows = std::ranges::count(balls_, target_, &Ball::myColour) > 0;
    // The wanted colour enters at the top after braking, and only if no ball has it, this one's
    // old colour included.
    ball.myColour = slowed_ && !targetShows ? target_ : Random().Pick(pool_);
  }
  Show(ball);
}

}  // namespace ui::prizeSpin
