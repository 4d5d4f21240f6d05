// The dispatch of touches, taps and the wheel.

#include "platform/Node.hpp"

namespace platform {
namespace {

constexpr double kTapSlop = 12;

// Gathers all nodes under the point, topmost first, each group after its children. A group counts
// as hit only when one of its children is, and a clip that doesn't contain the point shuts out
// everything inside it.
bool CollectHits(const std::shared_ptr<Node>& node, const Matrix& outer, Point at, Nodes& hits) {
  if (!node->visible || node->alpha <= 0) return false;
  const Matrix map = outer * node->ToParent();
  bool hit = false;
  if (node->kind != Node::Kind::Group) {
    hit = node->Extent(map).value_or(Box()).Contains(at);
  } else if (!node->clip || map(*node->clip).Contains(at)) {
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) {
      hit = CollectHits(*child, map, at, hits) || hit;
    }
  }
  if (hit) hits.push_back(node);
  return hit;
}

/// Answers the node that consumed the touch.
std::shared_ptr<Node> Deliver(Display::State& display, const Touch& touch, const Nodes& under) {
  // The node with the focus gets the touch alone, wherever the finger is. The pointer keeps it
  // alive if a listener removes it.
  if (const std::shared_ptr<Node> focus = display.focus) {
    focus->touch.Call(touch);
    return focus;
  }
  for (const auto& node : under) {
    if (node->touch.Call(touch)) return node;
  }
  // The display's own listeners hear only what no node consumed.
  display.touch.Call(touch);
  return nullptr;
}

void Begin(Display::State& display, Point at) {
  const Touch touch{Phase::Began, at, at};
  const Nodes under = display.HitTest(at);
  // Stored before delivery, as a listener may cancel the touch; the loop below then stops because
  // the press is gone.
  display.press = {.start = at, .last = at, .under = under};
  const std::shared_ptr<Node> consumer = Deliver(display, touch, under);
  for (Node* node = consumer.get(); node && display.press; node = node->parent) {
    // The consumer comes first, then its parents outwards, so the innermost node gets the first
    // chance to take over a later move. The answer to Began is ignored.
    display.press->interceptors.push_back(node->shared_from_this());
    node->Intercept(touch);
  }
}

void Move(Display::State& display, const Touch& touch) {
  const Point moved = touch.at - touch.start;
  if (std::hypot(moved.x, moved.y) > kTapSlop) display.press->moved = true;
  // Works on a copy, because a listener called from here may end the press.
  for (const auto& node : Nodes(display.press->interceptors)) {
    if (!node->display || !node->Intercept(touch)) continue;
    if (display.press) display.press->moved = true;
    // The former holder hears that its touch is over before the focus passes to the node that took
    // it.
    if (const std::shared_ptr<Node> holder = display.focus; holder && holder != node) {
      holder->touch.Call(Touch{Phase::Cancelled, touch.at, touch.start});
    }
    if (node->display) display.focus = node;
    break;
  }
  Deliver(display, touch, display.focus ? Nodes() : display.HitTest(touch.at));
}

void End(Display::State& display, const Touch& touch) {
  // Taken out first, so that a listener that cancels the touch finds none and End doesn't run
  // twice. There must be a press.
  const Display::State::Press press = *std::exchange(display.press, std::nullopt);
  // Tested before delivery, so that nodes shown by a listener of this touch don't count as under
  // it.
  const Nodes under = display.HitTest(touch.at);
  Deliver(display, touch, under);
  // Cleared only now, since Deliver needs the focus to find who hears the end.
  display.focus = nullptr;
  if (touch.phase != Phase::Ended || press.moved || display.touchesBlocked) return;
  // Whatever took the touch and went away must not leave the tap to what lay below it.
  if (!press.interceptors.empty() && !press.interceptors.front()->CanBeSeen()) return;
  // Whatever appeared during the touch does not get its tap.
  for (const auto& node : under) {
    // Goes from the top down and stops at the first node that consumes the tap. A node that a tap
    // handler has just removed stops it too.
    if (std::ranges::count(press.under, node) > 0 && (!node->display || node->tap.Call(touch.at))) return;
  }
  display.tap.Call(touch.at);
}

}  // namespace

Nodes Display::State::HitTest(Point at) const {
  Nodes hits;
  CollectHits(root, {}, at, hits);
  return hits;
}

void Display::State::Finger(Phase phase, Point at) {
  // A new touch closes one that is still open. Once blocked, a touch is cancelled, and its later
  // moves are ignored even after the block ends, until a finger goes down again.
  if (phase == Phase::Began || touchesBlocked) CancelTouch();
  if (touchesBlocked) return;
  if (phase == Phase::Began) return Begin(*this, at);
  if (!press) return;
  press->last = at;
  const Touch event{phase, at, press->start};
  phase == Phase::Moved ? Move(*this, event) : End(*this, event);
}

void Display::State::CancelTouch() {
  if (press) End(*this, {Phase::Cancelled, press->last, press->start});
}

void Display::State::Wheel(Point at, double notches) {
  if (touchesBlocked || press) return;
  // The wheel goes where a touch would: to the topmost listener, or to a list around it.
  for (const auto& node : HitTest(at)) {
    if (node->touch.Empty()) continue;
    // Only the first node with a listener is tried, together with its parents. If none of them
    // takes the wheel, nothing further down gets it.
    for (Node* around = node.get(); around; around = around->parent) {
      if (around->OnWheel(notches)) break;
    }
    return;
  }
}

}  // namespace platform
