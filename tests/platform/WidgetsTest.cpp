/*
 * Plays touches, wheel turns and pauses into buttons, a tab bar and a scrolling list, then checks
 * the event log, pixel colours, visible texts and the list's position. Handlers made by Note and
 * the list's callbacks write to the log inherited from Stage, and Events() empties it at each
 * check. Within a test the steps build on each other: a list stays where the last drag or glide
 * left it, and later coordinates count on that.
 */
#include "platform/Widgets.hpp"
#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using Buttons = Stage;

TEST_F(Buttons, ReleaseOnlyWhenTheFingerLiftsInsideAButtonThatIsStillThere) {
  constexpr Point kAt{50, 50}, kAway{200, 200};
  const Group page = stage_.AddGroup();
  const Button button(
      page, kAt,
      {.image = "red.png", .pressedImage = "blue.png", .onPress = Note("press"), .onRelease = Note("release")});
  driver_.Down(kAt);
  EXPECT_EQ(Pixel(kAt), kBlue);
  driver_.Move(kAway);
  EXPECT_EQ(Pixel(kAt), kRed);
  driver_.Move(kAt).Up();
  EXPECT_EQ(Events(), "press release");

  // The first drag presses and leaves, so no release follows. The second starts outside and gives
  // nothing when it arrives. Together they log a single "press".
  driver_.Drag(kAt, kAway).Drag(kAway, kAt);
  EXPECT_EQ(Events(), "press");
  driver_.Down(kAt);
  page.SetVisible(false);
  driver_.Up();
  EXPECT_EQ(Events(), "press");
  page.SetVisible(true);
  button.SetEnabled(false);
  driver_.Tap(kAt);
  EXPECT_EQ(Events(), "");
}

TEST_F(Buttons, ATabIsSelectedByTouchWithItsHandlerAndByCodeWithout) {
  const TabBar bar(stage_, {0, 0, 200, 80},
                   {{"red.png", "blue.png", "one", Note("one")}, {"red.png", "blue.png", "two", Note("two")}});
  driver_.Tap("two");
  EXPECT_EQ(bar.Selected(), 2);
  // Two tabs share a width of 200, so x = 105 lies just inside the second; y = 5 keeps clear of
  // its label.
  EXPECT_EQ(Pixel({105, 5}), kBlue);
  bar.Select(1);
  EXPECT_EQ(Pixel({105, 5}), kRed);
  EXPECT_EQ(Events(), "two");
}

/// A hundred rows of 100, three of them in view from y = 100 on; each has a button at x = 250.
class Lists : public Stage {
 protected:
  Lists() { list_.InsertRows(100, 100); }

  void Render(const Group& row, int index) {
    row.AddText(std::to_string(index), {50, 50});
    // The Button handle is dropped at once; the button itself lives on in the row.
    Button(row, {250, 50}, {.image = "red.png", .onRelease = Note(fmt::format("button{}", index))});
  }

  void NoteRow(int index, RowPhase phase) {
    constexpr std::array kPhases{"press", "tap", "release", "scrolled", "cancelled"};
    events_.push_back(fmt::format("{}{}", kPhases[static_cast<int>(phase)], index));
  }

  void NoteScrolling() {
    list_.OnScroll([this](ScrollPhase phase) {
      // Moved is left out, as the number of such calls depends on the frames a glide takes.
      if (phase != ScrollPhase::Moved) events_.emplace_back(phase == ScrollPhase::Began ? "began" : "ended");
    });
  }

  void Fling() { driver_.Down({50, 350}).Move({50, 320}).Move({50, 290}).Up(); }

  TableView list_{stage_,
                  {.box = {0, 100, 300, 400},
                   .onRowRender = [this](const Group& row, int index) { Render(row, index); },
                   .onRowTouch = [this](const Group&, int index, RowPhase phase) { NoteRow(index, phase); }}};
};

TEST_F(Lists, OnlyRowsInViewHoldObjects) {
  EXPECT_THAT(driver_.VisibleTexts(), ElementsAre("1", "2", "3"));
  const Group first = list_.Row(1);
  // Row 4 starts exactly at the lower edge, so it has no objects yet and its handle tests false.
  // The handle of row 1 does the same once the row has scrolled away.
  EXPECT_FALSE(list_.Row(4));
  // The target is held to the end of the content: 100 rows of 100 less the 300 in view gives
  // -9700.
  list_.ScrollTo(-1e9, 200);
  driver_.Wait(250);
  EXPECT_EQ(list_.ContentPosition(), -9700);
  EXPECT_FALSE(first);
  EXPECT_THAT(driver_.VisibleTexts(), testing::UnorderedElementsAre("98", "99", "100"));

  list_.DeleteAllRows();
  list_.InsertRow(100);
  EXPECT_THAT(driver_.VisibleTexts(), ElementsAre("1"));
}

TEST_F(Lists, RowsAndTheirButtonsTellTapsFromDrags) {
  // A short touch gives press and tap, one held for 500 ms press and release. The index 2 counts
  // from zero, so the third button is tapped; its row hears nothing of it.
  driver_.Tap("2").Hold({50, 350}, 500).Tap("red.png", 2);
  EXPECT_EQ(Events(), "press2 tap2 press3 release3 button3");
  // The second drag starts on a button, yet it scrolls the list and the button stays silent: 100 +
  // 50 = 150.
  driver_.Drag({50, 350}, {50, 250}).Drag({250, 350}, {250, 300}).Wait(500);
  EXPECT_EQ(Events(), "press3 scrolled3");
  EXPECT_NEAR(list_.ContentPosition(), -150, 1e-6);
  // A drag that carries the row out of view only ends its touch.
  driver_.Drag({50, 380}, {50, -300}).Wait(500);
  // At -150, the point y = 380 is 380 - 100 + 150 = 430 down the content, which is in row 5.
  EXPECT_EQ(Events(), "press5 cancelled5");
  list_.ScrollTo(-150);

  // The upper half of the second row's button is clipped away.
  driver_.Tap({250, 95});
  EXPECT_EQ(Pixel({250, 95}), kBlack);
  EXPECT_EQ(Events(), "");
}

TEST_F(Lists, TheShortestScrollIsNoTap) {
  list_.Row(1).OnTap([this](Point) { return events_.emplace_back("tap"), true; });
  // Eleven units of movement already count as scrolling; neither the list's tap phase nor the
  // row's own OnTap may follow.
  driver_.Down({50, 155}).Move({50, 144}).Up();
  EXPECT_EQ(Events(), "press1 scrolled1");
}

TEST_F(Lists, AFlingGlidesToRestOrIsCaught) {
  NoteScrolling();
  Fling();
  // The glide adds 30 / (1 - 0.95) = 600 to the 60 dragged, hence 660.
  driver_.Wait(5000);
  // 60 dragged, then 30 a frame losing a twentieth each frame.
  EXPECT_NEAR(list_.ContentPosition(), -660, 5);
  EXPECT_EQ(Events(), "press3 began scrolled3 ended");

  Fling();
  Events();
  const double caughtAt = list_.ContentPosition();
  // The touch that stops a glide is spent on that: no press or tap reaches the row under it.
  driver_.Tap({50, 200}).Wait(500);
  EXPECT_EQ(list_.ContentPosition(), caughtAt);
  EXPECT_EQ(Events(), "ended");
}

TEST_F(Lists, TheWheelScrollsUnlessTheListIsLockedOrCovered) {
  NoteScrolling();
  driver_.Wheel({50, 200}, -2);
  EXPECT_EQ(Events(), "began ended");
  list_.SetLocked(true);
  driver_.Wheel({50, 200}, -2).Drag({50, 350}, {50, 150});
  list_.SetLocked(false);
  stage_.AddRect({0, 0, 600, 900}, kTransparent).SwallowTouches();
  driver_.Wheel({50, 200}, -2);
  // Only the first turn counted, two steps of 60 each. The locked turn and drag and the covered
  // turn added nothing.
  EXPECT_EQ(list_.ContentPosition(), -120);
}

TEST_F(Lists, AListMayBeRemovedWhileItGlides) {
  Fling();
  // Emptying list_ first leaves the member without a list before Remove runs inside that list's
  // own callback.
  list_.OnScroll([this](ScrollPhase) { std::exchange(list_, {}).Remove(); });
  driver_.Wait(500);
  EXPECT_THAT(driver_.VisibleTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace platform
