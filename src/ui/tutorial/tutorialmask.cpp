/*
 * Covers the stage with four rectangles around a hole and a fifth over the hole itself, all of
 * which swallow touches. Removing the fifth opens the hole and starts the arrow. Without a text
 * that happens within Init; with one, the guide first has to arrive and then be sent away by a
 * touch. Timers and frame callbacks belong to scope_ and the objects to group_, so DoRemoveMask
 * has to end both.
 */
#include "ui/tutorial/tutorialmask.hpp"

#include "platform/Platform.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui::tutorial {
namespace {

constexpr Colour kShade{0, 0, 0, 127};
constexpr double kPokeDistance = 50;
constexpr double kPokeMs = 1000;
constexpr double kLongestEntranceMs = 1000;
/// Less than the gap between two cells of a list.
constexpr double kArrivalDistance = 8;

}  // namespace

void Poke(Scope& scope, const Object& arrow, Point tip, Point back) {
  const auto poke = [=] {
    arrow.CancelAnimations();
    // With the tip at (100, 200) and back at (1, 0), the arrow jumps to (150, 200) and glides left
    // to the tip.
    arrow.MoveTo(tip + back * kPokeDistance);
    arrow.Animate({.time = kPokeMs, .x = tip.x, .y = tip.y});
  };
  poke();
  scope.Every(kPokeMs, poke);
}

void tutorialmask::Init(Box hole, const MaskOptions& options, int step) {
  DoRemoveMask();
  // A finger that went down before the covers did must not reach what lies under them when it lifts.
  Platform().display.CancelTouch();
  step_ = step;
  owner_ = nullptr;
  target_ = {};
  hole_ = hole;
  options_ = options;
  group_ = Stage().AddGroup();
  // This cover and the next extend a full screen height from the hole, which reaches the screen's
  // edge wherever on the screen the hole lies.
  AddCover({0, hole.top - APP_HEIGHT, APP_WIDTH, hole.top});
  AddCover({0, hole.bottom, APP_WIDTH, hole.bottom + APP_HEIGHT});
  // The min, like the max below, keeps the box from turning inside out when the hole juts out of
  // the screen: a left edge of -10 gives a cover from -10 to -10.
  AddCover({std::min(0.0, hole.left), hole.top, hole.left, hole.bottom});
  AddCover({hole.right, hole.top, std::max(APP_WIDTH, hole.right), hole.bottom});
  holeCover_ = AddCover(hole);
  if (options.text.empty()) return Open();
  guide_ = Guide(group_, options.text, [this] { guideWaits_ = true; });
}

// Call it after Init, which clears the target and sets the hole that the shutter copies.
void tutorialmask::AwaitArrival(const Object& target) {
  target_ = target;
  const Object shutter = group_.AddRect(hole_, platform::kTransparent);
  shutter.SwallowTouches();
  scope_.EachFrame([this, shutter, target] {
    if (!shutter) return;
    // A target that is gone counts as arrived: the distance is then 0 and the shutter hides.
    const Point away = target ? target.Bounds().Centre() - hole_.Centre() : Point();
    shutter.SetVisible(std::hypot(away.x, away.y) > kArrivalDistance);
  });
  // Ends the wait even if the target comes to rest away from the hole's centre.
  scope_.After(kLongestEntranceMs, [shutter] { shutter.Remove(); });
}

void tutorialmask::DoRemoveMask() {
  scope_.Cancel();
  group_.Remove();
  guideWaits_ = false;
}

std::optional<Box> tutorialmask::OpenHole() const {
  return group_ && !holeCover_ ? std::optional(hole_) : std::nullopt;
}

Object tutorialmask::AddCover(Box box) {
  const Object cover = group_.AddRect(box, options_.noDim ? platform::kTransparent : kShade);
  cover.OnTap([](Point) { return true; });
  cover.OnTouch([this](const Touch& touch) {
    if (touch.phase == Phase::Began && guideWaits_) {
      // Cleared before the slide, so that a second touch during it does not start another.
      guideWaits_ = false;
      guide_.SlideOut(1, [this] { Open(); });
    }
    return true;
  });
  return cover;
}

void tutorialmask::Open() {
  // The touch that sent the guide away does nothing else, even if it is lifted inside the hole.
  Platform().display.CancelTouch();
  holeCover_.Remove();
  if (options_.noArrow) return;
  const Point back = options_.verticalArrow ? Point{0, -1} : Point{options_.mirrored ? -1.0 : 1.0, 0};
  Poke(scope_, BuildArrow(), hole_.Centre(), back);
}

Group tutorialmask::BuildArrow() const {
  const Group arrow = group_.AddGroup();
  Point next;
  if (options_.verticalArrow) {
    // Stacked upwards from the tip at the group's origin, each piece standing on the one before,
    // so that moving the group places its tip.
    for (const char* piece :
         {"arrow1head.png", "arrow1middle.png", "arrow1middle.png", "arrow1middle.png", "arrow1end.png"}) {
      next.y -= AddUiImage(arrow, piece, next, Ref::Bottom).Height();
    }
    return arrow;
  }
  for (const char* piece : {"arrow2head.png", "arrow2middle.png", "arrow2end.png"}) {
    next.x += AddUiImage(arrow, piece, next, Ref::Left).Width();
  }
  // Flips around the origin, where the head begins, so the tip stays in place.
  if (options_.mirrored) arrow.SetXScale(-1);
  return arrow;
}

}  // namespace ui::tutorial
