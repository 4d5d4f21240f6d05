/*
 * Turns touches on objects into button presses, and moves decorated objects once per frame. A
 * button goes from touch to press to release, with `pressed_` naming the single one that is held
 * down. A decoration plays for its duration, glides back to its origin, then ends or starts again.
 * A release on a button whose callback is off joins the two, as it plays a shake decoration.
 */
#include "ui/common/UiUtils.hpp"

#include <numbers>

#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr double kPressMs = 150;
constexpr double kReleaseMs = 500;
constexpr double kCancelMs = 300;
constexpr double kDimmedAlpha = 0.7;
constexpr double kReturnMs = 300;
constexpr double kLabelShift = 25;

void ApplyDecoration(const DecorationOptions& options, const Object& target, Point origin, double elapsed) {
  const std::string& type = options.type;
  const double phase = options.speed * elapsed;
  if (type == "bounce") {
    target.SetY(origin.y - 20 * std::abs(std::sin(0.005 * phase)));
  } else if (type == "bounce2") {
    // Starts over every 5000 ms. The swings grow quicker as their height shrinks: the limit is 625
    // at 100 ms but only 5 at 900 ms. Speed alters the pace of the swings, not the cycle.
    const double u = std::fmod(elapsed, 5000);
    const double k = 0.00001 * options.speed;
    target.SetY(origin.y - std::abs(std::sin(u * (k + u * k))) * 5000000000 / std::pow(u + 100, 3));
  } else if (type == "sway") {
    target.SetRotation(30 * std::sin(0.003 * phase));
  } else if (type == "dance") {
    // The vertical swing is twice as fast as the horizontal one, which draws a figure of eight.
    target.MoveTo(origin - Point{std::sin(0.005 * phase), std::sin(0.01 * phase)} * 10);
  } else if (type == "fading") {
    // The added 0.1 keeps the alpha above 0, since `Decorate` skips a target at 0 and the fading
    // would never resume.
    target.SetAlpha(std::min(1.0, std::abs(std::sin(0.001 * phase)) + 0.1));
  } else if (type == "shake") {
    target.SetX(origin.x - 3 * std::sin(0.01 * phase));
  } else {
    target.SetY(origin.y + 10 * std::sin(0.005 * phase));
  }
}

}  // namespace

// `t` of `d` has passed, on the way from `b` to `b + c`. From 0 to 1 it first reaches the end at
// 15% of the time, peaks at about 1.15 near 27%, and swings ever less after that. The ends are
// returned exactly because the formula only comes close to them.
double easeOutElastic(double t, double d, double b, double c) {
  const double x = t / d;
  if (x <= 0) return b;
  if (x >= 1) return b + c;
  return b + c * (1 - std::exp2(-10 * x) * std::sin((x + 0.1) * 2 * std::numbers::pi / 0.5));
}

struct UiUtils::Button {
  Object object, btn_text;
  Callback callback;
  // The scales at registration. `ScaleTo` multiplies these and not the current scale, so repeated
  // presses never add up.
  double pressScale = 1, orgXScale = 1, orgYScale = 1;
  bool enabled = true;
  bool can_callback = true;
  Task objectTween, labelTween;

  void ScaleTo(double factor, double time, platform::Easing easing) {
    const platform::Tween tween{
        .time = time, .xScale = orgXScale * factor, .yScale = orgYScale * factor, .easing = easing};
    // The press may still be running at a quick release, and two tweens would pull at the same
    // scale.
    objectTween.Cancel();
    labelTween.Cancel();
    objectTween = object.Animate(tween);
    labelTween = btn_text.Animate(tween);
  }
};

struct UiUtils::Decoration {
  Object target;
  DecorationOptions options;
  Point origin;
  double originRotation = 0;
  double startedAt = 0;
  bool active = false;
  /// The way back to the origin, or the pause before a repeat.
  Task pending;
};

void UiUtils::AddButtonAnimationCallback(const Object& object, Callback callback, double pressScale,
                                         const Object& btn_text) {
  std::erase_if(buttons_, [](const auto& button) { return !button->object; });
  // Shared with the touch handler, so the button outlives its entry in the list.
  const auto button = std::make_shared<Button>(
      Button{object, btn_text, std::move(callback), pressScale, object.XScale(), object.YScale()});
  buttons_.push_back(button);
  object.OnTouch([this, button](const Touch& touch) {
    if (button->enabled) OnButtonTouch(*button, touch);
    return true;
  });
}

void UiUtils::OnButtonTouch(Button& button, const Touch& touch) {
  const Object& object = button.object;
  if (touch.phase == Phase::Began) {
    object.TakeFocus();
    pressed_ = object;
    return button.ScaleTo(button.pressScale, kPressMs, easing::OutExpo);
  }
  // `Release` clears `pressed_`, so the rest of a touch that strayed or was cancelled is ignored,
  // even if the finger comes back.
  if (pressed_ != object) return;
  if (touch.phase != Phase::Ended) {
    const Point moved = touch.at - touch.start;
    // Measured from where the touch began, not from the object's centre: on a button 200 wide,
    // more than 100 sideways gives up the press.
    const bool strayed = std::abs(moved.x) > object.Width() / 2 || std::abs(moved.y) > object.Height() / 2;
    if (strayed || touch.phase == Phase::Cancelled) Release(button, kCancelMs);
    return;
  }
  // Comes before the callback, which may disable this button or leave the page.
  Release(button, kReleaseMs);
  // The button's page may have been put away while the finger was down.
  if (!object.CanBeSeen()) return;
  if (button.can_callback && button.callback) {
    Play("uiOK");
    return button.callback();
  }
  for (const Object& part : {object, button.btn_text}) {
    // At speed 5 the shake swings about four times in its 500 ms. A button without a separate
    // label passes an empty object, which is ignored.
    PlayAnimationOnTarget(part, {.type = "shake", .duration = 500, .speed = 5});
  }
  Play("uiCancel");
}

void UiUtils::Release(Button& button, double springMs) {
  pressed_ = {};
  button.object.ReleaseFocus();
  button.ScaleTo(1, springMs, easeOutElastic);
}

std::shared_ptr<UiUtils::Button> UiUtils::FindButton(const Object& object) const {
  const auto found = std::ranges::find(buttons_, object, [](const auto& button) { return button->object; });
  return found == buttons_.end() ? nullptr : *found;
}

void UiUtils::EnableButton(const Object& object) {
  if (const auto button = FindButton(object)) button->enabled = true;
}

void UiUtils::DisableButton(const Object& object) {
  const auto button = FindButton(object);
  if (!button) return;
  button->enabled = false;
  // The handler ignores a disabled button, so without this one disabled mid-press would stay
  // shrunk and keep the focus.
  if (pressed_ == object) Release(*button, kCancelMs);
}

void UiUtils::SetCallbackEnabled(const Object& object, bool enabled) {
  const auto button = FindButton(object);
  if (!button) return;
  button->can_callback = enabled;
  for (const Object& part : {object, button->btn_text}) part.SetAlpha(enabled ? 1 : kDimmedAlpha);
}

Group UiUtils::CreateStyleButton(const Group& parent, std::string_view text, ButtonSize size) {
  const Group button = parent.AddGroup();
  const Image image = AddUiImage(button, size == ButtonSize::Big ? "style_button_big.png" : "style_button_small.png");
  // The label's centre is shifted right, so the room shrinks by twice the shift. An image 300 wide
  // leaves 226, which ends 12 short of the right edge.
  const double room = image.Width() - 2 * kLabelShift - 24;
  button.AddText(text, {kLabelShift, 0}, {.size = 30, .colour = kGold, .embossed = true, .maxWidth = room});
  return button;
}

void UiUtils::StopAnimationOnTarget(const Object& target) {
  std::erase_if(decorations_, [&](const auto& decoration) {
    if (decoration->target != target) return false;
    decoration->active = false;
    // Stops a glide or a planned repeat, which would otherwise move the target again. The
    // decoration's callback is not called.
    decoration->pending.Cancel();
    target.MoveTo(decoration->origin);
    target.SetRotation(decoration->originRotation);
    return true;
  });
}

void UiUtils::PlayAnimationOnTarget(const Object& target, DecorationOptions options) {
  if (!target) return;
  // Must come before the position is read. A target caught in mid-swing would otherwise take that
  // place as its origin and drift with each replay.
  StopAnimationOnTarget(target);
  decorations_.push_back(
      std::make_shared<Decoration>(Decoration{target, std::move(options), target.Position(), target.Rotation()}));
  Start(*decorations_.back());
  if (!eachFrame_.Active()) eachFrame_ = scope_.EachFrame([this] { Decorate(); });
}

void UiUtils::Start(Decoration& decoration) {
  decoration.startedAt = scope_.Milliseconds();
  decoration.active = true;
}

void UiUtils::Decorate() {
  std::erase_if(decorations_, [](const auto& decoration) { return !decoration->target; });
  if (decorations_.empty()) return eachFrame_.Cancel();
  for (const auto& decoration : decorations_) {
    const Object& target = decoration->target;
    // Inactive ones are gliding back or pausing. A hidden target's clock runs on, so one that
    // reappears after its duration goes straight to the glide.
    if (!decoration->active || target.Alpha() == 0) continue;
    const double elapsed = scope_.Milliseconds() - decoration->startedAt;
    if (elapsed <= decoration->options.duration) {
      ApplyDecoration(decoration->options, target, decoration->origin, elapsed);
      continue;
    }
    // Cleared first, or the next frame would begin a second glide.
    decoration->active = false;
    decoration->pending = scope_.Animate(target, {.time = kReturnMs,
                                                  .x = decoration->origin.x,
                                                  .y = decoration->origin.y,
                                                  .rotation = decoration->originRotation,
                                                  .onComplete = [this, decoration] { Finish(decoration); }});
  }
}

void UiUtils::Finish(const std::shared_ptr<Decoration>& decoration) {
  const DecorationOptions& options = decoration->options;
  // A repeat needs both the flag and an interval. An interval of 0 restarts at once, and 1000
  // waits a second after the glide.
  if (!options.auto_repeat || !options.repeat_interval) {
    // The caller's own pointer keeps the options alive for the callback below.
    std::erase(decorations_, decoration);
  } else if (*options.repeat_interval <= 0) {
    Start(*decoration);
  } else {
    decoration->pending = scope_.After(*options.repeat_interval, [this, decoration] { Start(*decoration); });
  }
  if (options.callback) options.callback();
}

}  // namespace ui
