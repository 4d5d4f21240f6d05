// Random touches, suspends and resumes never crash the game, log a warning or leave the player stranded.
//
// ORBFATE_RANDOM_PLAY="FIRST_SEED SEEDS MINUTES" makes a long run of it, with that much game time for each seed.

#include <cstdlib>

#include "core/Services.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"
#include "tests/support/Fighter.hpp"
#include "tests/support/Player.hpp"
#include "tests/support/TutorialFollower.hpp"
#include "ui/GameShell.hpp"
#include "ui/common/PanelConfirm.hpp"

namespace support {
namespace {

using Names = std::initializer_list<std::string_view>;

constexpr double kBurstSeconds = 25;
/// Longer than any battle that is played in earnest.
constexpr double kWayOutSeconds = 1200;
constexpr double kGlanceMs = 400;
constexpr std::string_view kBattleScene = "ui.battle.screenBattle", kStoryButton = "main/btn_instance0.png";

/// Left alone, random touches seldom get far. So each burst of them starts somewhere else, and after it the player has
/// to find the way on.
class Rambler : public Player {
 public:
  Rambler(const Scenario& scenario, std::set<std::string>& scenes)
      : Player(scenario), random_(scenario.seed), scenes_(scenes) {}

  double Seconds() const { return earlierSeconds_ + Platform().clock.Milliseconds() / 1000; }

  void RambleFor(double seconds) {
    while (Seconds() < seconds) Ramble();
  }

 private:
  void Ramble() {
    for (const double end = Seconds() + kBurstSeconds; Seconds() < end;) TouchAtRandom();
    if (random_.Between(1, 8) == 1) Suspend().SkipSeconds(random_.Pick(std::array{5, 4000, 90000})).Resume();
    FindTheWayOn();
    if (!InTutorial()) SetOut();
  }

  int Step() const { return Services().globals.nTutorialStep; }
  bool InTutorial() const { return Step() < TUT_STEP::BIND_ACC && Scene() != "ui.SplashScreen"; }

  void TouchAtRandom() {
    if (Platform().Quitting()) {
      earlierSeconds_ = Seconds();
      Relaunch();
    }
    Monkey(0.001);
    scenes_.insert(Scene());
  }

  /// False when none of them can be touched.
  bool TapAnyOf(Names names) {
    std::vector<Point> places;
    for (const std::string_view name : names) {
      for (const Seen& seen : FindTouchable(name)) places.push_back(seen.bounds.Centre());
    }
    if (!places.empty()) Tap(random_.Pick(places)).Wait(kGlanceMs);
    return !places.empty();
  }

  /// To the tutorial's next step, or after it to the battle tab's first page.
  void FindTheWayOn() {
    const int step = InTutorial() ? Step() : 0;
    const auto arrived = [&] { return InTutorial() ? Step() > step : !FindTouchable(kStoryButton).empty(); };
    for (const double end = Seconds() + kWayOutSeconds; !arrived();) {
      if (Seconds() > end) Fail(fmt::format("there is no way on at step {}\n{}", Step(), Dump()));
      if (Platform().Quitting() || random_.Between(1, 10) == 1 || !TryTheObvious()) TouchAtRandom();
    }
  }

  bool TryTheObvious() {
    if (InTutorial()) {
      return FollowTheGuide(*this);
    } else if (!FindTouchable("enter_your_name").empty()) {
      Fill(0, fmt::format("旅人{}", Local().UserID)).Confirm();
    } else if (Scene() != kBattleScene) {
      return TapAnyOf({"btn_cancel", "btn_confirm", "easy_login.png"}) ||
             TapAnyOf({"main/006_1.png", "main/006_1_2.png", "010.png"});
    } else if (Fighter fighter(*this); fighter.BoardOpen()) {
      fighter.MakeGoodMove();
      Wait(kGlanceMs);
    } else {
      // Back to the board from the menu, and from the sound panel, which can only be confirmed.
      Wait(1000);
      return TapAnyOf({"btn_cancel", "gamewon_cat.png", "gamelost_cat.png", "returngame.png"}) ||
             TapAnyOf({"btn_confirm"});
    }
    return true;
  }

  void SetOut() {
    const int way = trips_++ % 10;
    if (way % 2 == 1) {
      TapAnyOf({fmt::format("main/006_{}.png", way / 2 + 2)});
    } else if (way == 2 || way == 6) {
      TapAnyOf({way == 2 ? "main/btn_arena0.png" : "main/btn_ladder0.png"});
    } else {
      TapAnyOf({kStoryButton});
      for (int tries = 0; tries < 15 && Scene() != kBattleScene; ++tries) {
        Wait(kGlanceMs);
        TapAnyOf({"lbl_new.png", "lbl_clear.png", "not_friend", "friend", "select", "btn_battle", "btn_confirm"});
      }
    }
  }

  platform::Random random_;
  std::set<std::string>& scenes_;
  double earlierSeconds_ = 0;
  int trips_ = 0;
};

Scenario ScenarioOf(int seed) {
  switch (seed % 3) {
    case 0:
      return Newcomer().Seeded(seed);
    case 1:
      return Veteran().Seeded(seed);
    default:
      return Veteran().WithInbox().WithPremium(40).Seeded(seed);
  }
}

TEST(RandomPlay, ReachesEverySceneAndAlwaysLeavesAWayOn) {
  const char* wish = std::getenv("ORBFATE_RANDOM_PLAY");
  const std::vector<int> plan = utils::splitToInt(wish ? wish : "0 3 12", " ");
  ASSERT_EQ(plan.size(), 3);
  std::set<std::string> scenes;
  for (int seed = plan[0]; seed < plan[0] + plan[1]; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Rambler player(ScenarioOf(seed), scenes);
    EXPECT_NO_THROW(player.RambleFor(plan[2] * 60));
    if (!wish) continue;
    const std::vector<std::string> paths = player.wire.Paths();
    const std::set operations(paths.begin(), paths.end());
    fmt::print("seed {} seconds {:.0f} battles {} won {} operations {}\n", seed, player.Seconds(),
               player.wire.Count("startbattle.php"), player.wire.Count("endbattle.php"), fmt::join(operations, " "));
    std::fflush(stdout);
  }
  EXPECT_THAT(scenes, testing::IsSupersetOf({"ui.screen1", "ui.screen2", "ui.screen3", "ui.screen4", "ui.screen5",
                                             "ui.screen6", "ui.screen_pvp", "ui.screen_ladder",
                                             "ui.battle.screenBattle", "ui.battle.screenLoot"}));
}

TEST(RandomPlay, TheRimOfTheSpotlightOnTheStoryButtonDoesNotOpenTheLadder) {
  Player player(Newcomer().From(StartAt::Game));
  FollowTheGuideUntil(player, [&] { return !player.Wait(kGlanceMs).FindTouchable(kStoryButton).empty(); });
  const Box hole = SpotlightHole(player).value();
  EXPECT_TRUE(player.Tap(Point{hole.right - 2, hole.top + 20}).Settle().Sees("normal_000"));
  EXPECT_EQ(player.Scene(), "ui.screen1");
}

TEST(RandomPlay, AHeroThatSlidesPastTheSpotlightCannotBeChosen) {
  Player player(Newcomer().From(StartAt::Game));
  FollowTheGuideUntil(player, [&] {
    player.Wait(2000);
    return player.Services().globals.nTutorialStep == TUT_STEP::FATE_TRANSFER &&
           !player.FindTouchable("fate_transfer_btn.png").empty();
  });
  player.Tap("fate_transfer_btn.png");
  const std::string other = utils::PetUtils(player.Services().gameData).GetPetPortaitPath(TUT_ID::TEAM_FORMATION);
  const auto passes = [&] {
    const std::vector<Seen> found = player.Find(other);
    return !found.empty() && SpotlightHole(player).value().Contains(found.front().bounds.Centre());
  };
  player.WaitUntil(passes, "the other hero to pass under the hole");
  EXPECT_FALSE(player.Tap(player.Find(other).front().bounds.Centre()).Settle().Sees("select"));
}

TEST(RandomPlay, ALongSuspendOnATutorialResultKeepsTheVictory) {
  Player player(Newcomer().From(StartAt::Game));
  FollowTheGuideUntil(player, [&] { return player.Local().PlayerInv.highest_normal == 2; });
  ASSERT_EQ(player.Services().globals.nTutorialStep, TUT_STEP::LEAD_BATTLE_2);
  player.Suspend().SkipSeconds(4000).Resume().Settle();
  EXPECT_EQ(player.Local().PlayerInv.GetNextNormalBattleID(), 3);
}

TEST(RandomPlay, TheMenuAndItsSoundPanelKeepTheBoardFromTheFighter) {
  Player player;
  player.Tap(kStoryButton).Settle().ScrollTo("normal_001").Tap("normal_001").Settle().Tap("normal_001_1").Settle();
  player.Tap("friend").Tap("select").Settle().Tap("btn_battle").WaitForScene(kBattleScene);
  Fighter fighter(player);
  ASSERT_EQ(fighter.AwaitTurn(), Fighter::Outcome::MyTurn);
  player.Tap("config.png").WaitFor("returngame.png").Wait(kGlanceMs);
  EXPECT_FALSE(fighter.BoardOpen());
  player.Tap("settingaudio.png").WaitFor("btnOn0.png").Wait(kGlanceMs);
  EXPECT_FALSE(fighter.BoardOpen());
  player.Tap("btn_confirm").Tap("returngame.png").Wait(1000);
  EXPECT_TRUE(fighter.BoardOpen());
}

TEST(RandomPlay, TheGuidesFollowerSpendsOnlyWhereTheGuideAsks) {
  Player player(Newcomer().AtTutorialStep(TUT_STEP::DRAW_HERO).From(StartAt::Game));
  bool bought = false;
  auto& question = player.Game().Get<ui::confirmToBuy>();
  question.SetConfirmCallBack([&] { bought = true; });
  question.Init(
      {.title = player.Text("buy_energy"), .msg = utils::parseParams(player.Text("buy_energy_msg"), {{"cost", "5"}})});
  FollowTheGuideUntil(player, [&] { return !question.IsShown(); });
  EXPECT_FALSE(bought);
  const int premium = player.Local().PlayerInv.bc;
  FollowTheGuideUntil(player, [&] { return player.Services().globals.nTutorialStep > TUT_STEP::DRAW_HERO; });
  EXPECT_LT(player.Local().PlayerInv.bc, premium);
}

TEST(RandomPlay, TheTabBarThatSlidesOutAfterALogoutOpensNothing) {
  Player player;
  player.Game().Get<ui::GameShell>().ReturnToTitle();
  EXPECT_EQ(player.Tap(Point{450, 894}).Settle().Scene(), "ui.SplashScreen");
}

}  // namespace
}  // namespace support
