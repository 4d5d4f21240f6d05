// The dispatch of touches and taps, and the scenes, which hold them off while they change.

#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

constexpr Box kArea{0, 0, 100, 100};
constexpr Point kInside{50, 50};
constexpr Point kOutside{300, 300};

// Both kinds of listener write to events_. Events() reads the log and empties it, so an
// expectation covers only what came since the previous one.
class Touches : public Stage {
 protected:
  // The returned bool says whether the touch stops here; false lets it go on to whatever comes
  // next. kPhases is indexed by the number of the phase, so its order must follow that of the
  // enum.
  TouchHandler Listener(const std::string& name, bool consumes) {
    return [=, this](const Touch& touch) {
      constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
      events_.push_back(name + ":" + kPhases[static_cast<int>(touch.phase)]);
      return consumes;
    };
  }

  TapHandler TapListener(const std::string& name) {
    return [note = Note(name)](Point) {
      note();
      return true;
    };
  }
};

TEST_F(Touches, PassDownUntilConsumedAndLastToTheScreen) {
  platform_.display.OnTouch(Listener("screen", false));
  const Rect bottom = stage_.AddRect(kArea, kRed);
  const Task consuming = bottom.OnTouch(Listener("bottom", true));
  const Group group = stage_.AddGroup();
  group.OnTouch(Listener("group", false));
  group.AddRect(kArea, kTransparent).OnTouch(Listener("top", false));
  driver_.Down(kInside);
  EXPECT_EQ(Events(), "top:began group:began bottom:began");
  // The route is worked out afresh for each event, not fixed by the Down. With the bottom's
  // listener gone, the Up travels on to the screen, which gets an "ended" without ever having had
  // a "began".
  consuming.Cancel();
  driver_.Up();
  EXPECT_EQ(Events(), "top:ended group:ended screen:ended");
}

TEST_F(Touches, ReachOnlyWhatIsShownHoweverFaintly) {
  // Each change is made to the parent, not to the rectangle that listens. The rectangle's own
  // transparent colour doesn't matter, and an alpha of 0.01 is still enough; 0 is not. A scale of
  // -1 mirrors the area to x = -100 to 0, away from the tap at 50.
  const std::vector<std::pair<std::function<void(const Group&)>, std::string>> cases{
      {[](const Group& parent) { parent.SetAlpha(0.01); }, "tap"},
      {[](const Group& parent) { parent.SetAlpha(0); }, ""},
      {[](const Group& parent) { parent.SetVisible(false); }, ""},
      {[](const Group& parent) {
         // The clip ends at 40, so the tap at (50, 50) falls outside it, though still inside the
         // rectangle.
         parent.SetClip({0, 0, 40, 40});
       },
       ""},
      {[](const Group& parent) { parent.SetXScale(-1); }, ""},
  };
  for (const auto& [change, expected] : cases) {
    const Group parent = stage_.AddGroup();
    parent.AddRect(kArea, kTransparent).OnTap(TapListener("tap"));
    change(parent);
    driver_.Tap(kInside);
    EXPECT_EQ(Events(), expected);
    // Without this the tappable group of the first case would answer the taps of the later ones,
    // which expect silence.
    parent.Remove();
  }
}

TEST_F(Touches, FocusHoldsOneTouchUntilItEndsOrTheApplicationIsSuspended) {
  platform_.display.OnTouch(Listener("screen", false));
  const Rect ball = stage_.AddRect(kArea, kRed);
  ball.OnTap(TapListener("tap"));
  ball.OnTouch(Listener("ball", true));
  // Both listeners of the ball run for one touch although each returns true: one logs, this one
  // takes the focus. The focus also keeps the ball's tap handler quiet, even though the finger
  // lifts inside.
  ball.OnTouch([ball](const Touch&) {
    ball.TakeFocus();
    return true;
  });
  driver_.Down(kInside).Move(kOutside).Move(kInside).Up().Tap(kOutside);
  EXPECT_EQ(Events(), "ball:began ball:moved ball:moved ball:ended screen:began screen:ended");
  // Suspending turns the held touch into "cancelled" and ends the focus. The Up after Resume then
  // belongs to no touch, and not even the screen hears of it.
  driver_.Down(kInside).Suspend().Resume().Up();
  EXPECT_EQ(Events(), "ball:began ball:cancelled");
}

// A tap needs its Down and its Up on the same object. When the dialog closes on Began, the Up
// finds objects that never had the Down; when it closes on Ended, the finger has already lifted.
TEST_F(Touches, ATapNeverFallsThroughWhatItClosedOrOntoWhatItOpened) {
  stage_.AddRect(kArea, kRed).OnTap(TapListener("below"));
  for (const Phase closing : {Phase::Began, Phase::Ended}) {
    const Rect dialog = stage_.AddRect(kArea, kBlue);
    dialog.OnTouch([=, this](const Touch& touch) {
      if (touch.phase != closing) return true;
      dialog.Remove();
      stage_.AddRect({40, 40, 60, 60}, kGreen).OnTap(TapListener("opened"));
      return true;
    });
    driver_.Tap(kInside);
    EXPECT_EQ(Events(), "");
  }
}

class SceneChanges : public Touches {
 protected:
  struct NotingScene : Scene {
    NotingScene(SceneChanges& test, std::string name) : test(test), name(std::move(name)) {}

    void OnCreate(const Group& view, const std::any& /*params*/) override {
      // Both scenes put their text at the same point, so one tap at kInside tells which scene
      // answers, if any.
      view.AddText(name, kInside).OnTap(test.TapListener(name + ":tap"));
      test.events_.push_back(name + ":create");
    }
    void OnWillEnter(const std::any& /*params*/) override { test.events_.push_back(name + ":will"); }
    void OnEnter(const std::any& params) override {
      test.events_.push_back(name + ":enter");
      // The pointer form of any_cast gives null for empty or other params, so only a scene that
      // was handed a Callback runs one, from inside its own OnEnter.
      if (const auto* then = std::any_cast<Callback>(&params)) (*then)();
    }
    void OnExit() override { test.events_.push_back(name + ":exit"); }
    void OnDestroy() override { test.events_.push_back(name + ":destroy"); }

    SceneChanges& test;
    std::string name;
  };

  SceneChanges() {
    scenes_.SetFinder([this](std::string_view name) { return name == "a" ? &a_ : name == "b" ? &b_ : nullptr; });
    scenes_.GotoScene("a");
    // Throws away what opening "a" has logged, so that a test starts with "a" shown and an empty
    // log.
    Events();
  }

  Scenes& scenes_ = platform_.scenes;
  NotingScene a_{*this, "a"}, b_{*this, "b"};
};

TEST_F(SceneChanges, EventsComeInOrderAndTheTopLevelStaysAbove) {
  stage_.AddText("top", {200, 200});
  scenes_.GotoScene("b");
  EXPECT_EQ(Events(), "a:exit b:create b:will b:enter");
  // Going to the scene already shown leaves and enters it again, but does not create it a second
  // time.
  scenes_.GotoScene("b");
  EXPECT_EQ(Events(), "b:exit b:will b:enter");
  // The change asked for within OnEnter comes after "a:enter" and runs in full. Neither scene logs
  // a create, as both exist by now.
  scenes_.GotoScene("a", {.params = Callback([&] { scenes_.GotoScene("b"); })});
  EXPECT_EQ(Events(), "b:exit a:will a:enter a:exit b:will b:enter");
  scenes_.GotoScene("nowhere");
  EXPECT_EQ(driver_.TakeWarnings().size(), 1);
  EXPECT_THAT(driver_.VisibleTexts(), testing::ElementsAre("b", "top"));
}

TEST_F(SceneChanges, AFadeHoldsOffTouchesAndSurvivesTheOldScenesRemoval) {
  scenes_.GotoScene("b", {SceneEffect::Fade, 200});
  driver_.Wait(100);
  scenes_.RemoveScene("a");
  // 300 ms in, the change is still running and swallows the tap; at 400 ms "b" has been entered.
  // The 200 given is therefore not the length of the whole fade.
  driver_.Wait(200).Tap(kInside);
  EXPECT_EQ(Events(), "a:exit b:create b:will a:destroy");
  driver_.Wait(100).Tap(kInside);
  EXPECT_EQ(Events(), "b:enter b:tap");
}

TEST_F(SceneChanges, AChangeDuringASlideFinishesTheSlideFirst) {
  scenes_.GotoScene("b", {SceneEffect::SlideLeft, 600});
  driver_.Wait(300);
  // Halfway through the slide, "b" is still 300 to the right of its resting place at x = 50.
  EXPECT_NEAR(driver_.Find("b").at(0).bounds.Centre().x, 350, 1e-6);
  scenes_.GotoScene("a");
  driver_.Wait(1000).Tap(kInside);
  EXPECT_EQ(Events(), "a:exit b:create b:will b:enter b:exit a:will a:enter a:tap");
  EXPECT_THAT(driver_.VisibleTexts(), testing::ElementsAre("a"));
}

TEST_F(SceneChanges, AChangeThatInterruptsAFadeLeavesItsSceneUnentered) {
  scenes_.GotoScene("b", {SceneEffect::Fade, 600});
  driver_.Wait(300);
  scenes_.GotoScene("a", {.interrupts = true});
  // No wait comes before the tap: "a" must take touches at once. The wait afterwards would bring
  // out a late "b:enter" if the fade were still running.
  driver_.Tap(kInside).Wait(1000);
  EXPECT_EQ(Events(), "a:exit b:create b:will b:exit a:will a:enter a:tap");
  EXPECT_THAT(driver_.VisibleTexts(), testing::ElementsAre("a"));
}

}  // namespace
}  // namespace platform
