/*
 * Buttons, tab bars and loading spinners, put together from images, texts and rectangles. The
 * constructors of the button and the tab bar attach a node that holds the state, and the handle's
 * methods look it up again, so on a widget that is gone they do nothing or answer with an empty
 * value. Touch listeners feed the node, which updates the look before it calls the owner's
 * callback.
 */
#include "platform/Widgets.hpp"

#include <numbers>

#include "platform/Node.hpp"

namespace platform {
namespace {

constexpr Colour kPressedTint{170, 170, 170};

struct ButtonNode : Node {
  void OnRemoved() override { onPress = onRelease = {}; }

  // With a pressed image the two are swapped; without one the plain image stays and is only
  // tinted.
  void ShowPressed(bool pressed) const {
    image.SetVisible(!pressed || !pressedImage);
    image.SetTint(pressed ? kPressedTint : kWhite);
    pressedImage.SetVisible(pressed);
  }

  void Handle(const Touch& touch) {
    // Keeps the node alive through a callback that removes the button.
    const Object self(shared_from_this());
    // Holding the focus brings the button the moves and the lift even when the finger has left it.
    // It has to be taken before the check below, which asks for it.
    if (touch.phase == Phase::Began && enabled) self.TakeFocus();
    // The button's page may have been put away while the finger was down.
    const bool inside = enabled && self.HasFocus() && CanBeSeen() && image.Bounds().Contains(touch.at);
    ShowPressed(inside && (touch.phase == Phase::Began || touch.phase == Phase::Moved));
    // Copied, as removal clears the callbacks. A lift outside the image calls nothing, nor does a
    // cancelled touch.
    const Callback callback = touch.phase == Phase::Began ? onPress : touch.phase == Phase::Ended ? onRelease : nullptr;
    if (inside && callback) callback();
  }

  Image image, pressedImage;
  Text label;
  Callback onPress, onRelease;
  bool enabled = true;
};

struct TabBarNode : Node {
  struct Tab {
    Group group;
    Image image, selectedImage;
  };

  std::vector<Tab> tabs;
  int selected = 0;
};

}  // namespace

Button::Button(const Group& parent, Point at, ButtonOptions options) {
  const auto node = std::make_shared<ButtonNode>();
  node->onPress = std::move(options.onPress);
  node->onRelease = std::move(options.onRelease);
  Attach(parent, node_ = node, at);
  node->image = AddImage(options.image);
  if (!options.pressedImage.empty()) node->pressedImage = AddImage(options.pressedImage);
  for (const Image& image : {node->image, node->pressedImage}) {
    if (options.size) image.SetSize(*options.size);
  }
  node->label = AddText(options.label, options.labelOffset, options.labelStyle);
  node->ShowPressed(false);
  // Tap and touch are claimed even while the button is disabled, so nothing below it reacts.
  OnTap([](Point) { return true; });
  OnTouch([node](const Touch& touch) {
    node->Handle(touch);
    return true;
  });
}

void Button::SetEnabled(bool enabled) const {
  if (auto* node = LiveAs<ButtonNode>(*this)) node->enabled = enabled;
}

Text Button::Label() const {
  const auto* node = LiveAs<ButtonNode>(*this);
  return node ? node->label : Text();
}

TabBar::TabBar(const Group& parent, Box box, std::vector<TabOptions> tabs, const TextStyle& labelStyle) {
  const auto node = std::make_shared<TabBarNode>();
  Attach(parent, node_ = node, {box.left, box.top});
  // Counts at least one tab, so that an empty bar doesn't divide by zero. Four tabs in a width of
  // 400 get 100 each, with centres at 50, 150, 250 and 350.
  const Size size{box.Width() / static_cast<double>(std::max<std::size_t>(1, tabs.size())), box.Height()};
  for (TabOptions& options : tabs) {
    const int number = static_cast<int>(node->tabs.size()) + 1;
    const Group group = AddGroup({(number - 0.5) * size.width, size.height / 2});
    node->tabs.push_back({group, group.AddImage(options.image), group.AddImage(options.selectedImage)});
    // Runs before the label is added, so that only the two images are stretched.
    for (const Object& image : group.Children()) image.SetSize(size);
    group.AddText(options.label, {}, labelStyle);
    group.OnTouch([bar = *this, number, onPress = std::move(options.onPress)](const Touch& touch) {
      if (touch.phase != Phase::Began) return true;
      // Selects first, so that the callback already sees the new tab as selected. It is also
      // called when that tab was selected before.
      bar.Select(number);
      if (onPress) onPress();
      return true;
    });
  }
  // Shows the first tab without calling its onPress.
  Select(1);
}

void TabBar::Select(int tab) const {
  auto* node = LiveAs<TabBarNode>(*this);
  if (!node) return;
  node->selected = tab;
  // Tabs count from 1. A number that no tab has, such as 0, leaves them all unselected.
  for (int number = 1; const TabBarNode::Tab& each : node->tabs) {
    each.image.SetVisible(number != tab);
    each.selectedImage.SetVisible(number++ == tab);
  }
}

int TabBar::Selected() const {
  const auto* node = LiveAs<TabBarNode>(*this);
  return node ? node->selected : 0;
}

Group TabBar::Tab(int tab) const {
  const auto* node = LiveAs<TabBarNode>(*this);
  return node && tab >= 1 && tab <= std::ssize(node->tabs) ? node->tabs[tab - 1].group : Group();
}

// Ten dots on a circle, clockwise from just right of the top, growing from an alpha of 0.1 to 1 at
// the top. For a diameter of 56 each dot has a radius of 4 and sits 24 from the centre, so the
// outer edge is at 28.
Spinner::Spinner(const Group& parent, Point at, double diameter) : Group(parent.AddGroup(at)) {
  constexpr int kDots = 10;
  const double radius = diameter / 14;
  for (int i = 1; i <= kDots; ++i) {
    const double angle = 2 * std::numbers::pi * i / kDots;
    const Rect dot = AddRect({-radius, -radius, radius, radius}, kWhite);
    dot.MoveTo(Point{std::sin(angle), -std::cos(angle)} * (diameter / 2 - radius));
    dot.SetCornerRadius(radius);
    dot.SetAlpha(static_cast<double>(i) / kDots);
  }
}

void Spinner::Start() const {
  constexpr double kTurnMs = 1000;
  // Without this, a second Start would add another turn on top of the one that is running.
  Stop();
  // Each full turn starts the next when it completes, until Stop cancels the animation.
  Animate({.time = kTurnMs, .rotation = 360, .relative = true, .onComplete = [spinner = *this] { spinner.Start(); }});
}

void Spinner::Stop() const { CancelAnimations(); }

}  // namespace platform
