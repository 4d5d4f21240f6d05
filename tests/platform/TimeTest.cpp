// Timers, scopes, transitions, sprites and the clock.

#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

using Timers = Stage;
using Transitions = Stage;
using Sprites = Stage;

TEST_F(Timers, FireByDueTimeThenCreationAndAtMostOnceAFrame) {
  Scheduler& scheduler = platform_.scheduler;
  scheduler.After(10, Note("b"));
  scheduler.After(10, Note("c"));
  scheduler.Every(2, Note("a"), 2);
  // The second "a" is due at 4 ms but waits for the next step, as does a timer made inside a
  // callback; there "a" comes first, being due earlier.
  scheduler.After(12, [&] { scheduler.After(0, Note("nested")); });
  EXPECT_EQ(Events(), "");
  platform_.Step();
  EXPECT_EQ(Events(), "a b c");
  driver_.Wait(100);
  EXPECT_EQ(Events(), "a nested");
}

TEST_F(Timers, ARepeatingTimerDoesNotDriftAndAPausedOneKeepsItsTime) {
  int ticks = 0;
  platform_.scheduler.Every(40, [&] { ++ticks; });
  const Task timer = platform_.scheduler.After(1000, Note("due"));
  driver_.Wait(400);
  timer.Pause();
  driver_.Wait(59000);
  timer.Resume();
  // 400 of the 1000 ms had passed at the pause, which leaves 600; this stops one frame short of
  // them.
  driver_.Wait(600 - kFrameMs);
  EXPECT_EQ(Events(), "");
  platform_.Step();
  EXPECT_EQ(Events(), "due");
  // The waits add up to 60,000 ms, and 60,000 / 40 is 1500. The period is no multiple of a frame,
  // so counting it from each late firing would lose ticks.
  EXPECT_EQ(ticks, 1500);
}

TEST_F(Timers, AScopeMayEndInsideItsOwnTimer) {
  auto scope = std::make_unique<Scope>(platform_.scheduler);
  scope->Every(0, [&, note = Note("last")] {
    // Destroys the timer that is running: its callback must stay alive until it returns, since
    // note is still used. The rest of what scope started falls silent, even the guarded callback
    // called later.
    scope = nullptr;
    note();
  });
  scope->After(0, Note("timer"));
  scope->EachFrame(Note("frame"));
  scope->Animate(stage_, {.time = 0, .onComplete = Note("transition")});
  const auto guarded = scope->Guard(Note("guarded"));
  driver_.Wait(100);
  guarded();
  EXPECT_EQ(Events(), "last");
}

TEST_F(Transitions, StartFromWhereTheObjectIsWhenTheDelayEnds) {
  const Group object = stage_.AddGroup();
  object.Animate(
      {.time = 200, .delay = 100, .x = 50, .relative = true, .onStart = Note("start"), .onComplete = Note("complete")});
  object.Animate({.time = 400, .y = 100, .easing = easing::InQuad});
  driver_.Wait(50);
  // Moved during the delay, so the relative transition starts from 10 and not from 0.
  object.SetX(10);
  EXPECT_EQ(Events(), "");
  driver_.Wait(150);
  // At 200 ms x is half way through its 200, 10 + 25; y is half way through 400, and 0.5 squared x
  // 100 is 25.
  EXPECT_NEAR(object.X(), 35, 1e-6);
  EXPECT_NEAR(object.Y(), 25, 1e-6);
  driver_.Wait(100);
  EXPECT_EQ(object.X(), 60);
  EXPECT_EQ(Events(), "start complete");

  // y stays where 300 of its 400 ms took it: 0.75 squared x 100.
  object.CancelAnimations();
  driver_.Wait(200);
  EXPECT_NEAR(object.Y(), 56.25, 1e-6);
}

TEST_F(Transitions, ACompletionMayRemoveItsObjectAndStartOthers) {
  const Group first = stage_.AddGroup(), second = stage_.AddGroup();
  first.Animate({.time = 0, .onComplete = [&] {
                   first.Remove();
                   // Started during an update, these wait for the next frame, and adding so many
                   // must not upset the update under way. Each takes its start from where the
                   // object then is, so the steps add up to 100.
                   for (int i = 0; i < 100; ++i) second.Animate({.time = 0, .x = 1, .relative = true});
                 }});
  first.Animate({.time = 0, .onComplete = Note("removed")});
  platform_.Step();
  EXPECT_EQ(second.X(), 0);
  platform_.Step();
  EXPECT_EQ(second.X(), 100);
  EXPECT_EQ(Events(), "");
}

TEST(Easings, PassThroughKnownPoints) {
  using namespace easing;
  const std::vector<std::pair<Easing, double>> atOneFifth{{Linear, 20},        {InQuad, 4},        {OutQuad, 36},
                                                          {InOutQuad, 8},      {InExpo, 0.390625}, {OutExpo, 75},
                                                          {InOutExpo, 0.78125}};
  for (const auto& [curve, expected] : atOneFifth) {
    // The arguments are elapsed time, duration, start and change. A bare exponential 2^(10(t - 1))
    // is still 1/1024 at t = 0, far above the tolerance, so the ends have to be exact.
    EXPECT_NEAR(curve(0, 500, 7, 100), 7, 1e-9);
    EXPECT_NEAR(curve(100, 500, 7, 100), 7 + expected, 1e-9);
    EXPECT_NEAR(curve(500, 500, 7, 100), 107, 1e-9);
  }
}

TEST_F(Sprites, PlayTheirSequencesAndEndOnce) {
  constexpr Point kAt{50, 50};
  const Sprite sprite = stage_.AddSequences(
      {"sheet.png", 20, 20, 3},
      {{.name = "all", .time = 300, .loops = 2}, {.name = "back", .frames = {3, 1}, .time = 200}}, kAt);
  sprite.OnEnd(Note("end"));
  sprite.Play();
  // Two loops of 300 ms over three frames give 100 ms a frame; the end is noted after the sixth
  // and not between the loops.
  for (const Colour colour : {kRed, kGreen, kBlue, kRed, kGreen, kBlue}) {
    EXPECT_EQ(Pixel(kAt), colour);
    EXPECT_EQ(Events(), "");
    driver_.Wait(100);
  }
  driver_.Wait(500);
  EXPECT_EQ(Events(), "end");
  EXPECT_EQ(sprite.Frame(), 3);

  // Choosing a sequence shows its first frame, 3, without playing it.
  sprite.SetSequence("back");
  driver_.Wait(500);
  EXPECT_EQ(Pixel(kAt), kBlue);
  sprite.PlayAndRemove(Note("gone"));
  driver_.Wait(200);
  EXPECT_EQ(Events(), "end gone");
  EXPECT_FALSE(sprite);
}

TEST_F(Sprites, AClipStartedByATimerShowsEveryFrameFromItsFirst) {
  const Sprite clip = stage_.AddClip({"red.png", "blue.png"}, {50, 50});
  // Started in the middle of a step, the clip must still show frame 1 in that step.
  platform_.scheduler.After(0, [&] { clip.Play(); });
  for (const int frame : {1, 2, 1}) {
    platform_.Step();
    EXPECT_EQ(clip.Frame(), frame);
  }
  clip.StopAtFrame(2);
  driver_.Wait(50);
  EXPECT_EQ(Pixel({50, 50}), kBlue);
}

TEST(Clocks, LocalTimeFollowsTheZoneAndCarriesOver) {
  // POSIX reverses the sign: CST-8 is eight hours ahead of UTC, so 08:00 on 2 January 1970 is
  // midnight UTC, 86400 seconds.
  SetTimeZone("CST-8");
  EXPECT_EQ(FromLocal({1970, 1, 2, 8}), 86400);
  Clock clock(FromLocal({2031, 2, 28, 23, 59, 59}));
  // Sixty frames must add up to a whole second, without a rounding loss that leaves the clock at
  // 23:59:59.
  for (int frame = 0; frame < 60; ++frame) clock.Advance(kFrameMs);
  // 2031 has no 29 February, so the date carries over to 1 March, a Saturday (6).
  EXPECT_EQ(clock.Now(), FromLocal({2031, 2, 29}));
  EXPECT_THAT(ToLocal(clock.Now()), testing::FieldsAre(2031, 3, 1, 0, 0, 0, 6));
}

}  // namespace
}  // namespace platform
