// The spotlight, the guide's dialogue, the step report and the first-hero pages, each by itself.

#include "core/Services.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "server/Events.hpp"
#include "tests/support/Player.hpp"
#include "tests/support/TutorialFollower.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/PanelHeroSummary.hpp"
#include "ui/common/fateEnhanceOption.hpp"
#include "ui/module/Tutorial.hpp"
#include "ui/screen1/AllyList.hpp"
#include "ui/screen1/InstanceList.hpp"
#include "ui/screen1/MissionList.hpp"
#include "ui/screen4/MainList.hpp"
#include "ui/screen5/MailList.hpp"
#include "ui/tutorial/tutorial1.hpp"
#include "ui/tutorial/tutorialmask.hpp"

namespace {

using namespace support;

/// The shop, as a page to put the spotlight on.
ui::Frame& OpenShop(Player& player) { return player.OpenTab(Tab::Shop).Game().Get<ui::screen4::MainList>(); }

// Touches the same spot three times. The first comes too early to send the guide away, the second
// does so, and only the third reaches the button under the hole.
TEST(Spotlight, LetsTouchesThroughItsHoleOnlyOnceTheGuideHasBeenSentAway) {
  Player player(Veteran().WithStamina(3));
  ui::Frame& shop = OpenShop(player);
  const Seen target = player.Find("buy_energy").at(0);
  const Point elsewhere = player.Locate("buy_friend");
  // A spotlight for FINAL is refused on this target, while the one below, for the step that the
  // game reports, is accepted.
  EXPECT_FALSE(ui::tutorial::AttachMaskTo(shop, TUT_STEP::FINAL, target.object));

  ui::tutorial::AttachMaskTo(shop, ui::tutorial::TutorialStep(player.Game()), target.object,
                             {.text = "看這裡", .noDim = true});
  player.Tap(target.bounds.Centre()).Wait(2000);
  EXPECT_TRUE(player.Sees("看這裡"));
  // The 600 ms let the guide leave and the hole open. The tap beside it must then raise no
  // question, though the arrow shows that the spotlight is up.
  player.Tap(target.bounds.Centre()).Wait(600).Tap(elsewhere);
  EXPECT_FALSE(player.Sees("btn_confirm"));
  EXPECT_TRUE(player.Sees("arrow2head.png"));
  // Cancelling the question must leave the spotlight in place, with its hole exactly on the
  // button.
  player.Tap(target.bounds.Centre()).WaitFor("buy_energy_msg").Cancel();
  EXPECT_EQ(SpotlightHole(player), target.object.Bounds());
}

// The second spotlight arrives 100 ms after the touch that sends the first guide away. Nobody
// touches the second guide, so a hole seen 3000 ms later could only come from the first one's
// pending opening.
TEST(Spotlight, OneThatIsReplacedWhileItsGuideLeavesNeverOpens) {
  Player player;
  OpenShop(player);
  ui::tutorial::AttachMask(player.Game(), {0, 0, 50, 50}, {.text = "第一"});
  player.Wait(600).Tap(Point{300, 300}).Wait(100);
  ui::tutorial::AttachMask(player.Game(), {100, 100, 150, 150}, {.text = "第二"});
  EXPECT_EQ(SpotlightHole(player.Wait(3000)), std::nullopt);
  EXPECT_FALSE(player.Sees("arrow2head.png"));
}

// The hole is a 50 by 50 corner, so a spotlight lying over the question would block the touch on
// its cancel button and the question would stay.
TEST(Spotlight, StaysBehindTheQuestionWhetherToQuit) {
  Player player;
  OpenShop(player);
  player.Back().WaitFor("confirm_to_exit_msg");
  ui::tutorial::AttachMask(player.Game(), {0, 0, 50, 50});
  EXPECT_FALSE(player.Cancel().Settle().Sees("confirm_to_exit_msg"));
}

// The finger is already down on the button when the spotlight appears. Its release must not count
// as a click, even where the hole lies over the button.
TEST(Spotlight, CancelsAPressThatBeganBeforeIt) {
  struct Case {
    std::string_view name;
    bool overTheButton;
    std::string text;
  };
  // Each case gets its own player, so no press or spotlight carries over from the one before.
  for (const auto& [name, overTheButton, text] :
       {Case{"hole elsewhere", false, ""}, Case{"hole over the button", true, ""},
        Case{"guide first", true, "看這裡"}}) {
    SCOPED_TRACE(name);
    Player player(Veteran().WithStamina(3));
    OpenShop(player);
    const Seen button = player.Find("buy_energy").at(0);
    player.Down(button.bounds.Centre()).Wait(300);
    ui::tutorial::AttachMask(player.Game(), overTheButton ? button.object.Bounds() : Box{0, 0, 50, 50}, {.text = text});
    EXPECT_FALSE(player.Wait(300).Up().Settle().Sees("buy_energy_msg"));
    if (!text.empty()) player.Tap(Point{300, 300}).Wait(600);
    // Only the old press is lost: a fresh one through the hole still works, once the guide, if
    // there is one, has been sent away.
    if (overTheButton) player.Tap(button.bounds.Centre()).WaitFor("buy_energy_msg");
  }
}

// The step's hole lies on the tab bar, not on a page, so closing the chooser or changing tabs must
// not lose it for good.
TEST(Spotlight, APageTakesAwayOnlyItsOwnStepsAndTheTabBarsComesBackOnEveryVisit) {
  Player player(Newcomer().AtTutorialStep(TUT_STEP::DRAW_HERO).From(StartAt::Game));
  const Box drawIcon = player.Game().Get<ui::btmOverlay>().GetDrawIcon().Bounds();
  player.WaitUntil([&] { return SpotlightHole(player) == drawIcon; }, "the spotlight on the draw tab");

  // The chooser of the fate pages, opened just before the spotlight came, lies over it and closes at a touch.
  player.Game().Get<ui::fateEnhanceOption>().Init({});
  // The tap is aimed at the tab's icon but has to be taken by the chooser above it, which closes
  // while the spotlight stays.
  EXPECT_FALSE(player.Tap(drawIcon.Centre()).Settle().Sees("fateenhance/bg.png"));
  EXPECT_EQ(SpotlightHole(player), drawIcon);

  // However the spotlight was lost, the next tab that is shown brings it back.
  ui::tutorial::RemoveMask(player.Game());
  player.OpenTab(Tab::Shop);
  EXPECT_EQ(SpotlightHole(player), drawIcon);
  // Playing on past the step shows that the restored spotlight still leads somewhere and is not
  // just drawn.
  FollowTheGuideUntil(player, [&] { return player.Services().globals.nTutorialStep > TUT_STEP::DRAW_HERO; });
}

// Takes a non-const Player so that its instances fit the function pointers of the case table
// below.
template <class Page>
bool Shows(Player& player) {
  return player.Game().Get<Page>().IsShown();
}

// Drags from inside the hole and then taps the same place. Had the list scrolled, the row would
// have left the hole and the tap would not open what the case expects.
TEST(Spotlight, ARowInTheHoleStaysThereWhenTheListUnderItIsDragged) {
  struct Case {
    std::string_view name;
    Scenario scenario;
    bool (*inTheList)(Player&);
    bool (*tapped)(Player&);
  };
  // The last step, reached by way of an empty mailbox after the three tutorial battles.
  const Scenario lastStep = Newcomer()
                                .AtTutorialStep(TUT_STEP::DAILY_AWARD)
                                .With([](server::Account& account) { account.player.highest_normal = 3; })
                                .From(StartAt::Game);
  // The last three cases go one list deeper each time: an instance opens the battles, a battle the
  // allies, an ally the hero summary. The mail case is judged by the count of 13 instead, which
  // has to match what StockInbox provides.
  const std::vector<Case> cases{
      {"mail", Newcomer().AtTutorialStep(TUT_STEP::DAILY_AWARD).WithInbox().From(StartAt::Game),
       Shows<ui::screen5::MailList>, [](Player& player) { return player.Local().MailInv.GetMailCount() == 13; }},
      {"instances", lastStep, Shows<ui::screen1::InstanceList>, Shows<ui::screen1::MissionList>},
      {"battles", lastStep, Shows<ui::screen1::MissionList>, Shows<ui::screen1::AllyList>},
      {"allies", lastStep, Shows<ui::screen1::AllyList>, Shows<ui::PanelHeroSummary>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player player(c.scenario);
    // The wait runs only once the page is shown, and gives the spotlight 500 ms to open before it
    // is looked for.
    FollowTheGuideUntil(player, [&] { return c.inTheList(player) && SpotlightHole(player.Wait(500)).has_value(); });
    const Box hole = *SpotlightHole(player);
    player.Drag(hole.Centre(), hole.Centre() - Point{0, 80}).Wait(1000);
    EXPECT_TRUE(c.tapped(player.Tap(hole.Centre()).Settle()));
  }
}

int Step(const Player& player) { return player.Services().globals.nTutorialStep; }

/// Follows the guide until the page is shown at the step with its spotlight open, and answers where the hole is.
Box FollowUntilSpotlit(Player& player, int step, std::string_view page) {
  // The wait comes first in each check, so the step, the page and the hole are all read from the
  // same later moment.
  FollowTheGuideUntil(
      player, [&] { return Step(player.Wait(500)) == step && player.Sees(page) && SpotlightHole(player).has_value(); });
  return SpotlightHole(player).value();
}

// Plays the whole tutorial and uses the stop condition as a probe: before each move of the guide
// it compares the open hole with the bounds of the target.
TEST(Spotlight, EveryHoleOfTheTutorialLiesOverItsTargetOnceThatHasComeToRest) {
  // Far less than the smallest target, the tab bar's icon.
  constexpr double kSlack = 2;
  const auto text = [](const Box& box) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.left, box.top, box.right, box.bottom);
  };
  Player player(Newcomer().AtTutorialStep(TUT_STEP::WELCOME1).From(StartAt::Game));
  const auto& mask = player.Game().Get<ui::tutorial::tutorialmask>();
  std::set<std::string> checked;
  FollowTheGuideUntil(player, [&] {
    const std::optional<Box> hole = SpotlightHole(player);
    const platform::Object target = mask.Target();
    if (hole && target.CanBeSeen()) {
      // The hole may open while its target is still on its way, but only where the target is bound.
      Box seen = target.Bounds();
      // One frame is waited out first, because bounds read twice within a frame would be equal
      // even for a moving target. After that, rest means two successive checks with the same
      // bounds.
      player.Wait(platform::kFrameMs)
          .WaitUntil([&] { return std::exchange(seen, target.Bounds()) == seen; }, "the target to come to rest");
      // The hole must enclose the target to within the slack: for a target whose left edge is at
      // 100, the hole may begin at 102 but not at 103.
      EXPECT_TRUE(hole->left <= seen.left + kSlack && hole->top <= seen.top + kSlack &&
                  hole->right >= seen.right - kSlack && hole->bottom >= seen.bottom - kSlack)
          << "at step " << Step(player) << " the hole " << text(*hole) << " misses " << text(seen);
      // Keyed by step and bounds, so a target that is seen again in the same place counts once.
      checked.insert(fmt::format("{} {}", Step(player), text(seen)));
    }
    return Step(player) >= TUT_STEP::BIND_ACC;
  });
  // Keeps the test from passing when few holes or none were compared.
  EXPECT_GE(checked.size(), 30);
}

// Notes the hole on a page, leaves the page, returns with the spotlight removed, and expects the
// same hole again. Each case starts at LEAD_BATTLE_1 and is played forward to its own step.
TEST(Spotlight, ComesBackOnAPageThatThePlayerReturnsTo) {
  struct Case {
    std::string_view name;
    int step;
    /// Something that only the page shows, and something that only the page that the guide opens from it shows; the
    /// player leaves it from there, or from the page itself when there is none.
    std::string_view page, over;
    std::function<void(Player&)> returnFrom;
  };
  const auto returnButton = [](Player& player) { player.Return(); };
  // Opens the detail page from the page itself and comes straight back, so this case needs no page
  // in "over".
  const auto heroDetail = [](Player& player) { player.Tap(Point{86, 345}).Settle().Return(); };
  // The hero list with a cell to empty the slot is the one that fills a slot of the team.
  for (const auto& [name, step, page, over, returnFrom] : {
           Case{"the hero list, from a hero's card", TUT_STEP::TEAM_FORMATION, "remove", "return_txt",
                [](Player& player) { player.Tap("return_txt").Settle(); }},
           Case{"the formation page, from the hero list", TUT_STEP::TEAM_FORMATION, "setteam", "remove", returnButton},
           Case{"the preparation page, from the detail page that a press on the leader opens", TUT_STEP::LEAD_BATTLE_1,
                "btn_battle", "", heroDetail},
       }) {
    SCOPED_TRACE(name);
    Player player(Newcomer().AtTutorialStep(TUT_STEP::LEAD_BATTLE_1).From(StartAt::Game));
    const Box hole = FollowUntilSpotlit(player, step, page);
    // The guide itself opens the second page, so the return starts from where a player would
    // really be.
    if (!over.empty()) FollowUntilSpotlit(player, step, over);
    // However the spotlight was lost there, the page points at its control again.
    ui::tutorial::RemoveMask(player.Game());
    // With the spotlight gone, the return control can be touched although it lies outside the
    // hole.
    returnFrom(player);
    EXPECT_EQ(SpotlightHole(player.Wait(500)), hole);
    FollowTheGuideUntil(player, [&] { return Step(player) > step; });
  }
}

// Turns from the story list to the event list and back, and expects a spotlight only on the story
// list.
TEST(Spotlight, LeadsThroughTheStoryListAloneAndNeverToAnEvent) {
  // An event's battles may ask for what a new player does not have, such as a linked account.
  Player player(Newcomer()
                    .AtTutorialStep(TUT_STEP::LEAD_BATTLE_1)
                    .With([](server::World& world, server::Account&) {
                      // Open from an hour before the world's present to an hour after it, so the
                      // event is running whatever time the scenario starts at.
                      world.store.Shared<server::Calendar>().special["activity_003"] = {
                          world.now - utils::kSecondsPerHour, world.now + utils::kSecondsPerHour,
                          platform::Json::Parse(R"({"type": "normal"})").value()};
                    })
                    .From(StartAt::Game));
  FollowTheGuideUntil(
      player, [&] { return Shows<ui::screen1::InstanceList>(player) && SpotlightHole(player.Wait(500)).has_value(); });
  // However the spotlight was lost, the event list that the player turns to takes none.
  ui::tutorial::RemoveMask(player.Game());
  player.Tap("sortbtn.png").Settle();
  // Stops the test if the event is missing, since the absence of a hole would prove nothing on a
  // list that never changed.
  ASSERT_TRUE(player.Sees("activity_003"));
  EXPECT_EQ(SpotlightHole(player), std::nullopt);
  // Back on the story list, the guide leads on.
  player.Tap("sortbtn.png").Settle();
  // The same button switches back, and the spotlight has to return without any help from the test.
  EXPECT_TRUE(SpotlightHole(player).has_value());
  FollowTheGuideUntil(player, [&] { return Step(player) > TUT_STEP::LEAD_BATTLE_1; });
}

TEST(Spotlight, ComesBackOnThePageUnderAChooserThatIsClosedBesideIt) {
  Player player(Newcomer().AtTutorialStep(TUT_STEP::LEAD_BATTLE_1).From(StartAt::Game));
  // The hole on the page beneath is noted before the guide opens the chooser, to be compared once
  // the chooser is closed.
  const Box source = FollowUntilSpotlit(player, TUT_STEP::FATE_TRANSFER, "btn_transfer");
  FollowUntilSpotlit(player, TUT_STEP::FATE_TRANSFER, "fateenhance/bg.png");
  ui::tutorial::RemoveMask(player.Game());
  // A touch beside the chooser closes it without a choice, so the step is still open and the page
  // has to point at its button again.
  EXPECT_FALSE(player.Tap(Point{300, 100}).Settle().Sees("fateenhance/bg.png"));
  EXPECT_EQ(SpotlightHole(player.Wait(500)), source);
  FollowTheGuideUntil(player, [&] { return Step(player) > TUT_STEP::FATE_TRANSFER; });
}

// Strays from the guide to spend the currency in the shop and on another draw. The spotlight is
// removed again after each change of page, because a newly shown page can bring it back and block
// the next touch.
TEST(Spotlight, TheTutorialsPremiumCurrencyIsKeptForItsDraw) {
  Player player(Newcomer().AtTutorialStep(TUT_STEP::DRAW_HERO).WithStamina(3).From(StartAt::Game));
  App& game = player.Game();
  player.WaitUntil([&] { return SpotlightHole(player).has_value(); }, "the spotlight");
  ui::tutorial::RemoveMask(game);
  player.OpenTab(Tab::Shop);
  ui::tutorial::RemoveMask(game);
  EXPECT_TRUE(player.Tap("buy_energy").Confirm().Sees("bc_kept_for_tutorial_draw"));
  ui::tutorial::RemoveMask(game);
  player.Confirm().OpenTab(Tab::Draws);
  ui::tutorial::RemoveMask(game);
  EXPECT_TRUE(player.Tap("spinner/btn_3.png").Settle().Tap("epic_1time").Sees("bc_kept_for_tutorial_draw"));
  // Counts are never negative, so a sum of 0 means that neither request was sent: the game refuses
  // by itself, before the server is asked.
  EXPECT_EQ(player.wire.Count("buy_energy.php") + player.wire.Count("draw_fate.php"), 0);
  EXPECT_EQ(player.OnServer().player.bc, 30);
}

// The second dialogue replaces the first at once, so "old" must never be appended to the calls,
// however the touches fall.
TEST(GuideDialogue, EachLineMustFadeInBeforeATouchMovesOnAndAReplacedDialogueNeverCallsBack) {
  Player player;
  OpenShop(player);
  constexpr Point kAnywhere{300, 300};
  std::string calls;
  ui::tutorial::AttachAvatar(player.Game(), ui::tutorial::TutorialStep(player.Game()), {"舊"}, [&] { calls += "old"; });
  ui::tutorial::AttachAvatar(player.Game(), ui::tutorial::TutorialStep(player.Game()), {"一", "二"},
                             [&] { calls += "new"; });
  // Touches at the start and after about 1300 ms leave the first line standing; the one some 300
  // ms later moves on to the second.
  EXPECT_TRUE(player.Tap(kAnywhere).Wait(1300).Tap(kAnywhere).Wait(300).Sees("一"));
  EXPECT_TRUE(player.Tap(kAnywhere).Wait(1100).Sees("二"));
  // The callback waits for the guide to leave: it has not run 400 ms after the last touch, but has
  // by 600 ms.
  player.Tap(kAnywhere).Wait(400);
  EXPECT_EQ(calls, "");
  player.Wait(200);
  EXPECT_EQ(calls, "new");
}

// The callbacks add 100, 10 and 1, so the sum tells which of them ran. A final 1 means that only
// the last report, the one that succeeded, went on to what it chained.
TEST(StepSave, RaisesAtOnceIsNeverRolledBackAndChainsOnlyAfterASuccess) {
  Player player(Newcomer().AtTutorialStep(TUT_STEP::HERO_UPGRADE).From(StartAt::Game));
  App& game = player.Game();
  int chained = 0;
  player.wire.Inject("step_complete.php", fault::Ret(5));
  ui::tutorial::SaveStep(game, TUT_STEP::FINAL, [&] { chained += 100; });
  ui::tutorial::SaveStep(game, TUT_STEP::HERO_UPGRADE, [&] { chained += 10; });
  EXPECT_EQ(player.Settle().OnServer().tutstep, TUT_STEP::HERO_UPGRADE);
  ui::tutorial::SaveStep(game, TUT_STEP::LEAD_BATTLE_2, [&] { chained += 1; });
  // A report names the step just done and the server stores the one that follows, so LEAD_BATTLE_2
  // leaves it at FATE_TRANSFER. That this report goes through also shows that the earlier failure
  // did not set the game back.
  EXPECT_EQ(player.Settle().OnServer().tutstep, TUT_STEP::FATE_TRANSFER);
  EXPECT_EQ(chained, 1);
}

// Loses the first report in three ways, with "posts" as the number of sendings that each way uses
// up. The network error takes 4, because the game repeats such a request before it gives up.
TEST(StepSave, ALostReportStillChainsAndIsSentOnceMoreAfterWhatItChained) {
  for (const auto& [name, loss, posts] :
       {std::tuple{"not JSON", fault::NotJson(), 1}, std::tuple{"unreachable", fault::Unreachable(), 4},
        std::tuple{"a sign-in failure", fault::Ret(4), 1}}) {
    SCOPED_TRACE(name);
    Player player(Newcomer().AtTutorialStep(TUT_STEP::HERO_UPGRADE).From(StartAt::Game));
    // Clears the login's requests from the log, so that the counts below start from 0.
    player.Settle().wire.Forget();
    // Spoils exactly as many sendings as the first report makes, so the later repeat gets through.
    player.wire.Inject("step_complete.php", loss, posts);
    std::vector<std::string> chainedAfter;
    ui::tutorial::SaveStep(player.Game(), TUT_STEP::HERO_UPGRADE, [&] { chainedAfter = player.wire.Paths(); });
    player.Settle();
    if (player.Sees("btn_confirm")) player.Confirm();
    // The paths were copied when the callback ran: 1 request for the reply that is not JSON, 4 for
    // the network error, and 2 for the sign-in failure, where one further request had gone out by
    // then.
    EXPECT_EQ(chainedAfter.size(), static_cast<std::size_t>(posts) + (name == std::string("a sign-in failure")));
    EXPECT_EQ(player.Settle().OnServer().tutstep, TUT_STEP::LEAD_BATTLE_2);
    // One report more than were lost: 2 in all after a single loss, 5 after four.
    EXPECT_EQ(player.wire.Count("step_complete.php"), posts + 1);
    // Done again, as when the tutorial repeats a lesson whose request was lost, the step that the server has heard of
    // is not reported again.
    player.Services().globals.nTutorialStep = TUT_STEP::HERO_UPGRADE;
    ui::tutorial::SaveStep(player.Game(), TUT_STEP::HERO_UPGRADE);
    // The count stays the same because the server already has this step, yet the game's own step
    // still moves forward.
    EXPECT_EQ(player.Settle().wire.Count("step_complete.php"), posts + 1);
    EXPECT_EQ(player.Services().globals.nTutorialStep, TUT_STEP::LEAD_BATTLE_2);
  }
}

TEST(FirstHero, TheChosenOneLeadsTheTeamAndTheSlideshowEndsInTheGame) {
  Player player(Newcomer().AtTutorialStep(TUT_STEP::WELCOME1).From(StartAt::Game));
  player.Game().Get<ui::tutorial::tutorial1>().Init();
  // Picks the first hero, cancels, then picks and confirms the second, so a choice that stuck at
  // the first tap would show up below.
  player.Tap("btn_select0.png", 0).Tap("btn_cancel0.png").Tap("btn_select0.png", 1).Tap("btn_confirm0.png");
  for (const char* picture : {"tutorial 02.png", "tutorial 03.png", "tutorial 04.png"}) player.Tap(picture);
  EXPECT_FALSE(player.Settle().Sees("skip"));
  EXPECT_EQ(player.Services().globals.nTutorialStep, TUT_STEP::LEAD_BATTLE_1);
  // The front of team 1 is its leader, and petid 5 belongs to the second button, the one that was
  // confirmed.
  EXPECT_EQ(player.Local().PetsInv.HeroesOf(player.Local().PlayerInv.GetTeam(1)).front().petid, 5);
  // The cancelled choice must not have reached the server, so a single request is expected.
  EXPECT_EQ(player.wire.Count("choose_hero.php"), 1);
  player.ExpectInStep();
}

}  // namespace
