#include "tests/support/TutorialFollower.hpp"

#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"
#include "ui/tutorial/tutorialmask.hpp"

namespace support {
namespace {

constexpr double kWholeTutorialMs = 600'000;
constexpr double kMomentMs = 250;
/// How long a question may take to follow the touch that asks it.
constexpr double kAnswerMs = 1000;
constexpr Box kTopRowOfBoard{0, 400, 600, 500};
/// The box of the guide's words, and of a speaker's in battle.
constexpr platform::Size kSpeechBox{400, 200};

bool IsPairOfBalls(const Box& hole) {
  return hole.top == kTopRowOfBoard.top && hole.bottom == kTopRowOfBoard.bottom && hole.Width() == 200;
}

bool IsQuestion(const Session& session) {
  return !session.FindTouchable("btn_confirm").empty() && !session.FindTouchable("btn_cancel").empty();
}

/// A question that spends the premium currency names it.
bool AsksToSpend(const Session& session) {
  return !session.FindTouchable(fmt::format("{{before}}{}{{after}}", session.Text("bc"))).empty();
}

void Answer(Session& session, std::string_view button) {
  session.Tap(session.FindTouchable(button).back().bounds.Centre());
}

/// Words that wait to be read: a touch anywhere sends them on, and they are where a reader touches.
std::optional<Point> Speech(const Session& session) {
  for (const Seen& box : session.FindTouchable("confirm/fr_confirm.png")) {
    const Box& at = box.bounds;
    if (std::abs(at.Width() - kSpeechBox.width) < 1 && std::abs(at.Height() - kSpeechBox.height) < 1 &&
        std::abs(at.right - APP_WIDTH) < 1)
      return at.Centre();
  }
  return std::nullopt;
}

/// The guide's own target may ask before it acts, even to spend what she has handed out for it.
void TouchTheHole(Session& session, Point at) {
  session.Tap(at);
  for (double waited = 0; waited < kAnswerMs; waited += platform::kFrameMs) {
    if (IsQuestion(session)) return Answer(session, "btn_confirm");
    session.Wait(platform::kFrameMs);
  }
}

}  // namespace

std::optional<Box> SpotlightHole(const Session& session) {
  const auto* mask = session.Game().Find<ui::tutorial::tutorialmask>();
  return mask ? mask->OpenHole() : std::nullopt;
}

bool FollowTheGuide(Session& session) {
  const std::optional<Box> hole = SpotlightHole(session);
  session.Wait(2 * kMomentMs);
  if (hole != SpotlightHole(session)) return true;

  const bool onResult = session.Scene() == scenes::Loot.name;
  if (IsQuestion(session)) {
    // Only the guide's target asks to spend, and that question has been answered as it came.
    Answer(session, AsksToSpend(session) ? "btn_cancel" : "btn_confirm");
  } else if (const auto notice = session.FindTouchable("btn_confirm"); !notice.empty() && !(onResult && hole)) {
    session.Tap(notice.back().bounds.Centre());
  } else if (const std::optional<Point> words = Speech(session); words && !hole) {
    session.Tap(*words);
  } else if (!hole) {
    return false;
  } else if (IsPairOfBalls(*hole)) {
    session.Drag(hole->Centre() + Point{50, 0}, hole->Centre() - Point{50, 0});
  } else if (const auto paw = session.FindTouchable("cathand2.png"); !paw.empty()) {
    session.Drag(paw.front().bounds.Centre() - Point{0, 90}, paw.front().bounds.Centre() + Point{0, 90});
  } else {
    TouchTheHole(session, hole->Centre());
  }
  return true;
}

void FollowTheGuideUntil(Session& session, const std::function<bool()>& done) {
  const double deadline = session.Platform().clock.Milliseconds() + kWholeTutorialMs;
  while (!done()) {
    session.WaitUntil([&] { return session.Platform().clock.Milliseconds() < deadline; }, "the tutorial to go on", 0);
    FollowTheGuide(session);
  }
}

}  // namespace support
