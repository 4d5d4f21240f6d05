/*
 * Builds alerts from nodes in the display's native layer, opens web addresses and keeps local
 * notifications until they are due. A repeating check takes a due notification off the schedule
 * and hands it to Deliver, which calls the listeners. Deliver can also be called directly, and
 * then the schedule plays no part.
 */
#include <SDL.h>

#include "platform/Log.hpp"
#include "platform/NativeState.hpp"
#include "platform/Network.hpp"
#include "platform/Node.hpp"

namespace platform {
namespace {

constexpr double kNotificationCheckMs = 1000;
constexpr double kAlertWidth = 440;
constexpr double kAlertPadding = 24;
constexpr double kAlertButtonHeight = 56;
constexpr Colour kAlertShade{0, 0, 0, 150};
constexpr Colour kAlertFill{34, 32, 74};
constexpr Colour kAlertAccent{253, 218, 102};

Rect AddRounded(const Group& parent, Box box) {
  const Rect rect = parent.AddRect(box, kAlertFill);
  rect.SetCornerRadius(14);
  rect.SetOutline(2, kAlertAccent);
  return rect;
}

}  // namespace

Native::Native(Display& display, Scheduler& scheduler, Network& network, const Clock& clock)
    : state_(new State{display, network, clock, Scope(scheduler)}) {
  state_->scope.Every(kNotificationCheckMs, [this] {
    std::vector<Notification>& scheduled = state_->scheduled;
    // Takes the first due entry in the order of scheduling, not of time, and at most one per
    // check, so three that are due together need three checks.
    const auto due =
        std::ranges::find_if(scheduled, [this](const Notification& each) { return each.time <= state_->clock.Now(); });
    if (due == scheduled.end()) return;
    // Copied and erased before delivery, because a listener may schedule or cancel notifications
    // and so change this vector.
    const Notification notification = *due;
    scheduled.erase(due);
    badge = notification.badge;
    Deliver(notification);
  });
}

Native::~Native() = default;

void Native::ShowAlert(std::string_view title, std::string_view message, const std::vector<std::string>& buttons,
                       std::function<void(int button)> onClose) {
  const Size screen = state_->display.Content();
  const Group alert = state_->display.Internals().nativeLayer.AddGroup();
  // Covers the whole screen, so that touches beside the panel do not reach what lies below.
  alert.AddRect({0, 0, screen.width, screen.height}, kAlertShade).SwallowTouches();
  const Group panel = alert.AddGroup();
  const double inner = kAlertWidth - 2 * kAlertPadding;
  TextStyle style{.size = 30, .colour = kAlertAccent, .ref = Ref::TopLeft, .wrapWidth = inner, .align = Align::Centre};
  double y = kAlertPadding + panel.AddText(title, {kAlertPadding, kAlertPadding}, style).Height();
  style.size = 24;
  style.colour = kWhite;
  y += panel.AddText(message, {kAlertPadding, y}, style).Height() + kAlertPadding;

  // The step from one button to the next. With two buttons it is (392 + 24) / 2 = 208, so they
  // span 24 to 208 and 232 to 416, which leaves a gap of 24 between them and the same margin at
  // the right. The minimum of 1 avoids a division by zero when there are no buttons.
  const double pitch = (inner + kAlertPadding) / static_cast<double>(std::max<std::size_t>(1, buttons.size()));
  for (int number = 1; const std::string& caption : buttons) {
    const Box box{kAlertPadding + (number - 1) * pitch, y, number * pitch, y + kAlertButtonHeight};
    // The number is captured by value, because the counter moves on with each button.
    AddRounded(panel, box).OnTap([alert, onClose, pressed = number++](Point) {
      // The alert is removed first, so onClose runs with it already off the screen and may show
      // another.
      alert.Remove();
      if (onClose) onClose(pressed);
      return true;
    });
    panel.AddText(caption, box.Centre(), {.maxWidth = box.Width() * 0.9});
  }
  // The background can only be sized once y is known, so it is added last and then moved behind
  // the texts and buttons.
  AddRounded(panel, {0, 0, kAlertWidth, y + kAlertButtonHeight + kAlertPadding}).ToBack();
  panel.Place(Ref::Centre, {screen.width / 2, screen.height / 2});
}

bool Native::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  openedUrls.push_back(url);
  // SDL hands the address to the desktop's opener as one argument, without a shell.
  if (state_->startsBrowser && SDL_OpenURL(url.c_str()) != 0) log::Info("cannot open a browser: {}", SDL_GetError());
  return true;
}

void Native::ScheduleNotification(Notification notification) { state_->scheduled.push_back(std::move(notification)); }
void Native::CancelNotifications() { state_->scheduled.clear(); }
const std::vector<Notification>& Native::ScheduledNotifications() const { return state_->scheduled; }

Task Native::OnNotification(std::function<void(const Notification&)> handler) {
  return state_->onNotification.Add(std::move(handler));
}

void Native::Deliver(const Notification& notification) {
  // The token is stored before the listeners run, so they can already read it from pushToken. The
  // badge is not touched here; the scheduled check sets it before it calls this method.
  if (notification.type == Notification::Type::RemoteRegistration) pushToken = notification.text;
  state_->onNotification.Call(notification);
}

}  // namespace platform
