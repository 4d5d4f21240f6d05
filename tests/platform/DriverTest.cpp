// The driver itself, since every other test believes what it reports.

#include <sstream>

#include "platform/Widgets.hpp"
#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

using Driving = Stage;

TEST_F(Driving, ATapWaitsForItsTargetToRestAndNeverReachesThroughAMask) {
  const Button button(stage_, {700, 50}, {.image = "red.png", .label = "go", .onRelease = Note("released")});
  button.Animate({.time = 400, .delay = 2000, .x = 100});
  // The button comes to rest after 2000 + 400 ms, so Tap has to run the clock that far before it
  // touches.
  driver_.Tap("go");
  EXPECT_EQ(Events(), "released");
  EXPECT_EQ(button.X(), 100);

  // Added later, the rectangle lies above the button; though invisible it takes the touches, so
  // the tap must throw.
  stage_.AddRect({0, 0, 600, 900}, kTransparent).SwallowTouches();
  EXPECT_THAT([&] { driver_.Tap("red.png"); }, testing::ThrowsMessage<support::DriverError>(testing::HasSubstr("go")));
}

/// A counter that is saved at every tap.
std::shared_ptr<void> StartCounter(Platform& platform) {
  // Reads the stored file each time, so the count survives a restart; before the first tap it
  // gives 0.
  const auto count = [&platform] { return platform.documents.ReadJson("count").Int(); };
  const Text text =
      platform.display.Stage().AddText("", {100, 100}, {.size = 16, .ref = Ref::TopLeft, .wrapWidth = 200});
  text.Set(fmt::format("taps {}", count()));
  // The write comes first because the new text is read back from the file.
  text.OnTap([&platform, count, text](Point) {
    platform.documents.Write("count", std::to_string(count() + 1));
    text.Set(fmt::format("taps {}", count()));
    return true;
  });
  platform.OnBackKey([] { log::Warn("odd"); });
  return nullptr;
}

std::pair<bool, std::string> Interpret(const std::string& script) {
  const auto textOfKey = [](std::string_view key) {
    return key == "counter" ? std::optional<std::string>("taps {n}") : std::nullopt;
  };
  // A new driver for each script keeps one run's saved count out of the next.
  support::Driver driver({.start = StartCounter, .textOfKey = textOfKey});
  std::istringstream commands(script);
  std::ostringstream answers;
  const bool clean = driver.Interpret(commands, answers);
  return {clean, answers.str()};
}

TEST(DriverCommands, AreAnsweredOneByOneAndAnErrorOrWarningSpoilsTheRun) {
  using testing::Pair;
  // The key stands for a pattern, so "tap counter" finds "taps 0". The restart shows 2 again, and
  // the touch at (110, 110) lies inside the text's 200 x 20 box, which makes 3.
  EXPECT_THAT(Interpret("tap counter\ntap taps 1\nrestart\ndown 110 110\nup\ndump\n"),
              Pair(true, "ok\nok\nok\nok\nok\nscene \ntext 100 100 300 120 taps 3\nok\n"));
  // A failed command spoils the run but does not end it: the next one is still answered.
  EXPECT_THAT(Interpret("wait soon\nwait 5\n"), Pair(false, "error: expected wait MS\nok\n"));
  EXPECT_THAT(Interpret("back\n"), Pair(false, "warning: odd\nok\n"));
}

TEST(DriverCommands, TheMonkeyFindsWhatListensAndRepeatsItself) {
  const std::string answers = Interpret("monkey 20\ndump\n").second;
  EXPECT_THAT(answers, testing::ContainsRegex("taps [1-9]"));
  // With a new driver and the same script, the monkey must make the same choices.
  EXPECT_EQ(Interpret("monkey 20\ndump\n").second, answers);
}

}  // namespace
}  // namespace platform
