// What the player sees over the monsters: their cool-down labels and HP bars, and the counters of the lasting skills.

#include "platform/Screenshot.hpp"
#include "tests/battle/Arena.hpp"

namespace test {
namespace {

using support::Seen;

/// Where the counters stand, one above the other.
constexpr platform::Box kCounters{560, 60, 590, 125};

/// Where the monsters stand.
constexpr double kGroundY = 260;

/// The number on each counter that shows, by its height.
std::map<int, std::string> Counters(const Arena& arena) {
  std::map<int, std::string> shown;
  for (const Seen& seen : arena.Visible()) {
    const platform::Point centre = seen.bounds.Centre();
    const bool number =
        !seen.name.empty() && std::ranges::all_of(seen.name, [](unsigned char c) { return std::isdigit(c) != 0; });
    if (seen.isText && number && kCounters.Contains(centre)) shown[static_cast<int>(std::lround(centre.y))] = seen.name;
  }
  return shown;
}

TEST(MonsterHud, TheLabelSitsOnThePicturesTopEdgeAndTheBarIsAsWideAsThePicture) {
  Arena arena;
  arena.Enter({kSleeper, kGiant, kSleeper}).Wait(1000);
  const auto row = [&](std::function<bool(const Seen&)> wanted) {
    std::vector<Seen> found;
    std::ranges::copy_if(arena.Visible(), std::back_inserter(found), wanted);
    std::ranges::sort(found, {}, [](const Seen& seen) { return seen.bounds.left; });
    return found;
  };
  const std::vector<Seen> labels = row([](const Seen& seen) { return seen.isText && seen.name.starts_with("CD "); });
  const std::vector<Seen> bars = row([](const Seen& seen) { return seen.name.ends_with("monsterhpbar_center.png"); });
  const auto pictures = [&] {
    return row([](const Seen& seen) { return seen.name.ends_with("M001.png") || seen.name.ends_with("B049.png"); });
  };
  ASSERT_EQ(labels.size(), 3U);
  ASSERT_EQ(bars.size(), 3U);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(i);
    // The monsters bob; the labels and bars belong to their resting places.
    arena.WaitUntil([&] { return std::abs(pictures().at(i).bounds.bottom - kGroundY) < 0.5; }, "the monster at rest");
    const platform::Box picture = pictures().at(i).bounds;
    EXPECT_NEAR(labels[i].bounds.Centre().x, picture.Centre().x, 0.5);
    EXPECT_NEAR(labels[i].bounds.Centre().y, picture.top, 0.5);
    EXPECT_NEAR(bars[i].bounds.left, picture.left, 0.5);
    EXPECT_NEAR(bars[i].bounds.right, picture.right, 0.5);
  }
}

// A boss's aura is an image of its own, behind the figure, so that the picture and its label end where the figure does.
TEST(MonsterHud, ABosssLabelSitsOnTheFigureAndItsAuraLiesBehind) {
  Arena arena;
  arena.Enter({kDragon}).Wait(1000);
  const auto picture = [&] { return arena.Find("pets/B051.png").at(0); };
  arena.WaitUntil([&] { return std::abs(picture().bounds.bottom - kGroundY) < 0.5; }, "the boss at rest");
  const Seen figure = picture();
  const std::vector<Seen> auras = arena.Find("pets/B051_aura.png");
  ASSERT_EQ(auras.size(), 1U);
  const Seen& aura = auras.front();
  // Both stand on their centres; the aura's top may be off the screen.
  EXPECT_NEAR(aura.object.Position().x, figure.bounds.Centre().x, 0.5);
  EXPECT_NEAR(aura.object.Position().y, figure.bounds.Centre().y, 0.5);
  EXPECT_LT(aura.bounds.top, figure.bounds.top - 20) << "the aura reaches beyond the figure";

  // The highest row of the figure's dark outer line: what changes plainly when the picture is hidden, while the aura,
  // behind it, stays.
  constexpr int kSolid = 120, kInk = 150;
  const auto highestOfFigure = [&] {
    std::vector<platform::Colour> shown;
    const auto each = [&](const std::function<void(platform::Point)>& visit) {
      for (double y = figure.bounds.top; y < figure.bounds.bottom; ++y) {
        for (double x = figure.bounds.left; x < figure.bounds.right; x += 2) visit({x, y});
      }
    };
    each([&](platform::Point at) { shown.push_back(platform::ReadPixel(arena.Platform().display, at)); });
    figure.object.SetAlpha(0);
    std::size_t index = 0;
    double highest = figure.bounds.bottom;
    each([&](platform::Point at) {
      const platform::Colour hidden = platform::ReadPixel(arena.Platform().display, at), seen = shown[index++];
      const int change =
          std::abs(hidden.red - seen.red) + std::abs(hidden.green - seen.green) + std::abs(hidden.blue - seen.blue);
      if (change > kSolid && seen.red + seen.green + seen.blue < kInk) highest = std::min(highest, at.y);
    });
    figure.object.SetAlpha(1);
    return highest;
  };
  const double top = highestOfFigure();
  EXPECT_LT(top - figure.bounds.top, 12) << "the picture is cropped to the figure";
  const std::vector<Seen> labels = arena.Find("CD {n}");
  ASSERT_EQ(labels.size(), 1U);
  EXPECT_NEAR(labels[0].bounds.Centre().y, figure.bounds.top, 0.5);
  EXPECT_GT(labels[0].bounds.bottom, top) << "the label touches the figure";
}

// Two bosses side by side put the left one's label under the hero counter, where a tall picture would hide it.
TEST(MonsterHud, TheLabelsOfTwoBossesStayBelowTheLootCountersEvenAtTheHeightOfTheirPulse) {
  constexpr double kSpare = 4;
  Arena arena;
  arena.Enter({kRestlessGiant, kRestlessGiant});
  double counters = 0;
  for (const char* icon : {"loot_coin.png", "spinner/ball5.png", "loot_fate.png"}) {
    const std::vector<Seen> seen = arena.Find(icon);
    ASSERT_EQ(seen.size(), 1U) << icon;
    // The icons stand out of their pills above and below.
    counters = std::max(counters, seen.front().bounds.bottom);
  }
  struct Extent {
    double top = kGroundY, least = kGroundY, most = 0;
  };
  std::map<long, Extent> labels;
  // Over a whole pulse, which grows a label about its centre.
  for (int step = 0; step < 25; ++step) {
    for (const Seen& seen : arena.Visible()) {
      if (!seen.isText || !seen.name.starts_with("CD ")) continue;
      Extent& label = labels[std::lround(seen.bounds.Centre().x)];
      label.top = std::min(label.top, seen.bounds.top);
      label.least = std::min(label.least, seen.bounds.Height());
      label.most = std::max(label.most, seen.bounds.Height());
    }
    arena.Wait(50);
  }
  ASSERT_EQ(labels.size(), 2U);
  for (const auto& [x, label] : labels) {
    SCOPED_TRACE(x);
    EXPECT_GT(label.most, label.least * 1.1) << "the label pulses";
    EXPECT_GE(label.top, counters + kSpare);
  }
}

TEST(SkillCounters, ClearingARoundHidesFreezeAndPetrifyButKeepsTheAttackBuff) {
  Arena arena;
  arena.Enter(SetupOf({{kFrail}, {kSleeper}})).Wait(600);
  arena.State().PetAt(2).CD = arena.State().PetAt(3).CD = 0;
  arena.Cast(1, R"({"skillType": "cdBuffAtk", "scalar": 2, "percentage": 200, "duration": 5})").UntilOpen();
  arena.Wait(100).Cast(4, R"({"skillType": "freeze", "duration": 4})").UntilOpen();
  arena.Wait(100).Cast(5, R"({"skillType": "petrify", "duration": 3})").UntilOpen();
  EXPECT_EQ(Counters(arena), (std::map<int, std::string>{{70, "5"}, {85, "4"}, {115, "3"}}));

  arena.Play({"rrrbgb"});
  arena.Until([&] { return !arena.State().roundOpen; });
  const std::map<int, std::string> buffOnly{{70, std::to_string(arena.State().counters.buffAtk)}};
  EXPECT_EQ(Counters(arena), buffOnly);
  while (!arena.State().touchAllowed) {
    arena.Wait(100);
    ASSERT_EQ(Counters(arena), buffOnly) << "in round " << arena.State().currentRound;
  }
  EXPECT_EQ(arena.State().currentRound, 2);
  arena.PlayTurn({});
  EXPECT_EQ(Counters(arena), (std::map<int, std::string>{{70, std::to_string(arena.State().counters.buffAtk)}}));
  EXPECT_LT(arena.State().counters.buffAtk, 5);
}

}  // namespace
}  // namespace test
