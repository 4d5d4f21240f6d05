#include "tests/support/TutorialFollower.hpp"

#include "ui/tutorial/tutorialmask.hpp"

namespace support {
namespace {

constexpr double kWholeTutorialMs = 600'000;
constexpr double kMomentMs = 250;
/// Holds no control on any screen, so a touch here only sends the guide on.
constexpr Point kBareSpot{3, 3};
constexpr Box kTopRowOfBoard{0, 400, 600, 500};

bool IsPairOfBalls(const Box& hole) {
  return hole.top == kTopRowOfBoard.top && hole.bottom == kTopRowOfBoard.bottom && hole.Width() == 200;
}

}  // namespace

std::optional<Box> SpotlightHole(const Session& session) {
  const auto* mask = session.Game().Find<ui::tutorial::tutorialmask>();
  return mask ? mask->OpenHole() : std::nullopt;
}

void FollowTheGuide(Session& session) {
  const std::optional<Box> hole = SpotlightHole(session);
  session.Wait(2 * kMomentMs);
  if (hole != SpotlightHole(session)) return;

  const bool onResult = session.Scene() == "ui.battle.screenLoot";
  if (const auto buttons = session.FindTouchable("btn_confirm"); !buttons.empty() && !(onResult && hole)) {
    session.Tap(buttons.back().bounds.Centre());
  } else if (!hole) {
    session.Tap(kBareSpot);
  } else if (IsPairOfBalls(*hole)) {
    session.Drag(hole->Centre() + Point{50, 0}, hole->Centre() - Point{50, 0});
  } else if (const auto paw = session.FindTouchable("cathand2.png"); !paw.empty()) {
    session.Drag(paw.front().bounds.Centre() - Point{0, 90}, paw.front().bounds.Centre() + Point{0, 90});
  } else {
    session.Tap(hole->Centre());
  }
}

void FollowTheGuideUntil(Session& session, const std::function<bool()>& done) {
  const double deadline = session.Platform().clock.Milliseconds() + kWholeTutorialMs;
  while (!done()) {
    session.WaitUntil([&] { return session.Platform().clock.Milliseconds() < deadline; }, "the tutorial to go on", 0);
    FollowTheGuide(session);
  }
}

}  // namespace support
