// The main loop from the hub to the result and back, against the local server and the real campaign.

#include "game/Battle.hpp"
#include "tests/adventure/Adventurer.hpp"
#include "ui/battle/screenBattle.hpp"

namespace {

using namespace support;
using namespace testing;
using Outcome = Fighter::Outcome;
using server::Account;

/// The team that the server holds becomes one new hero of the lowest level.
void FieldANovice(Account& account) { account.player.teams[0] = {account.AddPet(1).uid, -1, -1, -1, -1}; }

TEST(Adventure, TheNewestMissionIsWonWithAHelperAndOpensTheNext) {
  Adventurer player(Veteran().With([](Account& account) {
    // Progress of 102 means that two battles of normal_001 are cleared and the third is the
    // newest.
    account.player.highest_normal = 102;
    // One point short of the next level, so that any experience from the victory raises it.
    account.player.exp = utils::GetNextLevelExp(account.player.level) - 1;
    // The second team has the same heroes with the first two swapped. Its different leader is what
    // lets the request show which team was sent.
    account.player.teams[1] = account.player.teams[0];
    std::swap(account.player.teams[1][0], account.player.teams[1][1]);
  }));
  const utils::PlayerRecord before = player.OnServer().player;
  player.OpenStory("normal_001");
  // The fourth battle stays hidden until the third is won.
  EXPECT_FALSE(player.Sees("normal_001_4"));
  EXPECT_EQ(player.Find("lbl_clear.png").size(), 2u);

  // The first team is selected, so the first tab that is off belongs to the second team.
  player.Prepare("normal_001_3", "not_friend").Tap("team_tab_off.png", 0);
  player.Start().WaitFor("Round 1/4");
  const Exchange start = player.wire.Last("startbattle.php");
  EXPECT_EQ(start.Field("leader"), player.OnServer().pets.at(before.teams[1][0]).ToLeaderText());
  EXPECT_THAT(start.body, EndsWith("&isfriend=0"));
  // The preference counts teams from 1, so 2 stands for teams[1].
  EXPECT_EQ(player.Local().GetTeamPref(), 2);

  ASSERT_EQ(player.fighter.FightToTheEnd(), Outcome::Won);
  // Read before the tap that leaves the battle, while its scene still holds the counters.
  const auto [coins, heroes, cards] = player.Game().Get<ui::battle::screenBattle>().screenBattle_GetLootInfo();
  player.Tap("gamewon_cat.png").WaitFor("player_lvlup");
  player.WatchTheResult();
  const platform::Json loot = player.wire.Last("endbattle.php").Reply()["loottable"];
  EXPECT_EQ(loot["pet"].Items().size(), static_cast<std::size_t>(heroes)) << "what fell is what is paid";
  EXPECT_EQ(loot["fate"].Items().size(), static_cast<std::size_t>(cards));
  // The payment may exceed the coins that fell, but it may not be lower.
  EXPECT_GE(loot["coin_gain"].Int(), coins);
  EXPECT_TRUE(player.Sees(loot["coin_gain"].Text()));
  EXPECT_EQ(player.Local().PlayerInv.level, before.level + 1);

  // The cancel declines to befriend the helper, so no friend request may have been posted.
  player.Confirm().Cancel().WaitForScene(scenes::BattleTab).Settle().ExpectInStep();
  EXPECT_EQ(player.wire.Count("newrequest.php"), 0);
  EXPECT_NEAR(player.Locate("lbl_new.png").y, player.Locate("normal_001_4").y, 20);
  EXPECT_TRUE(player.Return().Sees("normal_001") && player.Return().Sees("team_pref"));
}

TEST(Adventure, BalancesBeyondThirtyTwoBitsComeThroughASyncAPurchaseAndAVictoryAsTheServerHoldsThem) {
  // Both amounts break in 32 bits: 2^32 + 7 would be cut to 7, and 2^31 + 11 would turn negative
  // in a signed number.
  constexpr utils::Amount kGold = (utils::Amount{1} << 32) + 7, kPremium = (utils::Amount{1} << 31) + 11;
  // No arena battles are left today, so the tap on battle leads to the offer to buy one.
  Adventurer player(Veteran().WithGold(kGold).WithPremium(kPremium).With(
      [](Account& account) { account.pvp.today.arena_times = 0; }));
  // Compares three places at each stage: the server's record, the client's local data and the
  // digits on the screen.
  const auto expectAsOnTheServer = [&](std::string_view after) {
    const utils::PlayerRecord& held = player.OnServer().player;
    EXPECT_EQ(player.Local().PlayerInv.gold, held.gold) << after;
    EXPECT_EQ(player.Local().PlayerInv.bc, held.bc) << after;
    EXPECT_THAT(player.VisibleTexts(), IsSupersetOf({std::to_string(held.gold), std::to_string(held.bc)})) << after;
  };
  expectAsOnTheServer("the login's sync");
  EXPECT_EQ(player.Local().PlayerInv.gold, kGold);

  player.Local().PvPTeam = player.Local().PlayerInv.GetTeam(1);
  player.OpenTab(Tab::Battle).Tap("btn_arena0.png").Settle().Tap("btn_battle").Settle();
  player.Tap("btn_battle").WaitFor("buy_arena_times_confirm").Confirm();
  player.Tap("buy_one_time").WaitFor("buy_success").Confirm().ExpectInStep();
  // Shows that something was really charged. Without it, the comparison would also pass if nothing
  // had been bought.
  EXPECT_LT(player.OnServer().player.bc, kPremium);
  expectAsOnTheServer("a purchase");

  player.OpenTab(Tab::Battle);
  player.OpenStory("normal_001").Prepare("normal_001_1", "not_friend").Start().Win().WatchTheResult();
  player.Confirm().Cancel().WaitFor("normal_001_1").Settle().ExpectInStep();
  // The gold must have grown for the same reason: equal balances alone do not prove a payment.
  EXPECT_GT(player.OnServer().player.gold, kGold);
  expectAsOnTheServer("a victory");

  // A new login has to bring the balances in again from the server.
  player.Restart().ExpectInStep();
  expectAsOnTheServer("a restart");
}

TEST(Adventure, ADefeatIsBoughtOffOnceAndThenAccepted) {
  // A single hero of the lowest level faces normal_008_7, so that the defeat is certain enough to
  // play out twice.
  Adventurer player(Veteran().With(FieldANovice).With([](server::World& world, Account& account) {
    account.player.highest_normal = 807;
    // Pays for one continuation and falls one short of a second: at a price of 5 the player starts
    // with 9 and keeps 4.
    account.player.bc = 2 * world.data.WholeConstant("GAME_CONTINUE_COST") - 1;
  }));
  const auto lose = [&] {
    // A failed assertion leaves this lambda but not the test that calls it.
    ASSERT_EQ(player.fighter.FightToTheEnd(), Outcome::Lost);
    player.Tap("gamelost_cat.png").WaitFor("buy_continue_game_msg");
  };
  player.OpenStory("normal_008").Prepare("normal_008_7", "not_friend").Start();
  lose();
  player.Confirm();
  ASSERT_EQ(player.fighter.AwaitTurn(), Outcome::MyTurn);
  // The continuation restores full health, not just enough to go on.
  EXPECT_EQ(player.fighter.State().hp.currHP, player.fighter.State().hp.totalHP);
  EXPECT_EQ(player.Local().PlayerInv.bc, player.Services().gameData.WholeConstant("GAME_CONTINUE_COST") - 1);

  lose();
  EXPECT_TRUE(player.Confirm().Sees("not_enough_bc"));
  player.Confirm().Cancel().WaitForScene(scenes::BattleTab).WaitFor("normal_008_7");
  // The second attempt is turned down in the client, so a single request has reached the server.
  EXPECT_EQ(player.wire.Count("continue_game.php"), 1);
  EXPECT_EQ(player.OnServer().player.instanceid, "");
}

TEST(Adventure, ABattleOutlivesAKillAndIsPaidOrGivenUp) {
  Adventurer player(Veteran());
  // Fights into the second round, ends the client there and resumes. It runs twice, so that the
  // battle can be paid once and given up once.
  const auto killInRoundTwo = [&] {
    player.OpenTab(Tab::Battle);
    player.OpenStory("normal_001").Prepare("normal_001_2").Start();
    // Stops at the first turn of round two, or earlier if the battle ends; the checks after the
    // restart would then fail.
    while (player.fighter.AwaitTurn() == Outcome::MyTurn && player.fighter.State().currentRound < 2) {
      player.fighter.MakeGoodMove();
    }
    // Taken just before the restart, as the loot gathered so far must survive it unchanged.
    const auto counters = player.Game().Get<ui::battle::screenBattle>().screenBattle_GetLootInfo();
    player.Restart().WaitFor("continue_previous_battle").Confirm();
    ASSERT_EQ(player.fighter.AwaitTurn(), Outcome::MyTurn);
    EXPECT_EQ(player.fighter.State().currentRound, 2);
    EXPECT_EQ(player.Game().Get<ui::battle::screenBattle>().screenBattle_GetLootInfo(), counters);
  };
  killInRoundTwo();
  player.Win().WatchTheResult().Confirm().Confirm().WaitFor("normal_001_2").Settle().ExpectInStep();

  killInRoundTwo();
  player.Tap("config.png").Tap("quitgame.png").Confirm().WaitFor("normal_001_2").Settle().ExpectInStep();
  EXPECT_EQ(player.OnServer().player.instanceid, "");
}

TEST(Adventure, OnlyARunningEventIsJoinedAndItsTermsHold) {
  // The windows sit on both sides of what the list shows: an event 47 hours ahead is listed and
  // reads 1 day, while one 49 hours ahead is left out.
  Adventurer player(Veteran()
                        .With(Event("activity_001", -9 * kHour, -kHour, R"({"type": "gold"})"))
                        .With(Event("activity_002", 47 * kHour, 60 * kHour, R"({"type": "drop"})"))
                        .With(Event("activity_003", -2 * kHour, 3 * kHour,
                                    R"({"type": "stamina", "times": 3, "balls": "1,2,6", "detail": "half price"})"))
                        .With(Event("drawpet", 49 * kHour, 60 * kHour, R"({"target": "cash"})"))
                        .With(Event("drawfate", -kHour, kHour, R"({"target": "fp"})"))
                        .With([](Account& account) { account.plays["activity_003_2"].total = 3; }));
  const auto join = [&](std::string_view event) -> Player& {
    // The join buttons share one column, so the tap takes its x from any of them and its y from
    // the event's name, 24 further down.
    return player.Tap({player.Locate("join").x, player.Locate(event).y + 24}).Settle();
  };
  player.Tap("btn_activity0.png").Settle();
  // Part of the third hour has passed by now, so the remaining time reads 2 hours and not 3.
  EXPECT_THAT(player.VisibleTexts(),
              IsSupersetOf({player.Text("already_closed"), player.Labelled("time_to_open", 1) + player.Text("day"),
                            player.Labelled("remaining_time", 2) + player.Text("hour")}));
  EXPECT_FALSE(player.Sees("drawpet"));
  // A tap on an event that is over or still to come must leave the list standing, with its buttons
  // in view.
  EXPECT_TRUE(join("activity_001").Sees("join") && join("activity_002").Sees("join"));
  EXPECT_FALSE(join("drawfate").Sees("join"));
  player.Return();

  join("activity_003");
  EXPECT_FALSE(player.Sees("activity_003_6"));
  EXPECT_TRUE(player.Tap("activity_003_5").Settle().Sees("vtaccount_not_linked"));
  EXPECT_TRUE(player.Confirm().Tap("activity_003_2").Settle().Sees("max_activity_times"));
  player.Confirm().ScrollTo("half price");
  // The halved price, a battle with all three plays left and the one with none must be in view
  // together.
  EXPECT_THAT(player.VisibleTexts(),
              IsSupersetOf({player.Labelled("stamina_cost", 2), player.Labelled("remaining_times", 3),
                            player.Labelled("remaining_times", 0)}));

  const auto stamina = player.OnServer().player.energy;
  player.Prepare("activity_003_1").Start();
  // The server must charge the halved price that the page showed.
  EXPECT_EQ(player.OnServer().player.energy, stamina - 2);
  ASSERT_EQ(player.fighter.AwaitTurn(), Outcome::MyTurn);
  // The event allows the balls 1, 2 and 6, and each cell of the opening board has to keep to them.
  for (const game::Cell cell : game::kCells) EXPECT_THAT(player.fighter.State().board[cell].myColour, AnyOf(1, 2, 6));
}

class Entrust : public Test {
 protected:
  // The expiry lies far ahead, so that it cannot pass during the long unattended fights.
  static Scenario Vip() {
    return Veteran().With(
        [](server::World& world, Account& account) { account.player.vipexpiry = world.now + 99 * kHour; });
  }
  /// Switches it on in the battle that has begun, and touches nothing more until the notice.
  static void RunUntil(Adventurer& player, std::string_view notice) {
    ASSERT_EQ(player.fighter.AwaitTurn(), Outcome::MyTurn);
    player.Tap("autospin.png").Tap("autospin_entrust.png").Tap("autospin_start.png");
    // Allows up to twenty minutes of game time, as whole battles are fought before the notice. The
    // notice counts on the loot page and nowhere else.
    player.WaitUntil([&] { return player.Scene() == scenes::Loot.name && player.Sees(notice); }, notice, 20 * 60000);
  }
};

TEST_F(Entrust, RepeatsUntilTheStaminaRunsOut) {
  // At 3 for each battle, 6 stamina pays for the first and one repeat; the next repeat is refused.
  Adventurer player(Vip().WithStamina(6));
  player.OpenStory("normal_001").Prepare("normal_001_1").Start();
  RunUntil(player, "energy_not_enough");
  const auto starts = player.wire.Requests("startbattle.php");
  ASSERT_EQ(starts.size(), 2u);
  // The ally of the first battle is used up, so the repeat has to pick another.
  EXPECT_NE(starts[0].Field("friendid"), starts[1].Field("friendid"));
  // Opening the shop at the end shows that the tab bar works again after the unattended fights.
  player.Cancel().Confirm().Confirm().WaitFor("normal_001_1").Settle().ExpectInStep().OpenTab(Tab::Shop);
}

TEST_F(Entrust, EndsWhenTheServerRefusesARepeat) {
  // One play a day lets the first battle begin and makes the server turn down the repeat.
  Adventurer player(Vip().With(Event("activity_001", -kHour, kHour, R"({"type": "normal", "dailytimes": 1})")));
  player.Tap("btn_instance0.png").Tap("activity").Tap("activity_001").Settle();
  player.Prepare("activity_001_1").Start();
  RunUntil(player, "max_activity_times");
  player.Confirm().Confirm().Confirm().WaitFor("activity_001_1").Settle().ExpectInStep().OpenTab(Tab::Shop);
  // The second request is the refused one: the limit is met on the server and not in the client.
  EXPECT_EQ(player.wire.Count("startbattle.php"), 2);
  // The setting is carried from battle to battle, so a refusal has to clear it or the next battle
  // would fight on by itself.
  EXPECT_FALSE(player.Game().Get<game::Battle>().State().carried.entrust);
}

TEST_F(Entrust, RepeatsAResumedBattleThoughNoPreparationWasShown) {
  Adventurer player(Vip().WithStamina(6));
  // Waits for the first turn so that the battle is under way before the restart.
  player.OpenStory("normal_001").Prepare("normal_001_1").Start().fighter.AwaitTurn();
  player.Restart().WaitFor("continue_previous_battle").Confirm();
  ASSERT_EQ(player.fighter.AwaitTurn(), Outcome::MyTurn);
  player.Tap("autospin.png").Tap("autospin_entrust.png").Tap("autospin_start.png");
  player.WaitForScene(scenes::Loot, 20 * 60000).WaitForScene(scenes::Battle);
  EXPECT_EQ(player.wire.Count("startbattle.php"), 2);
  EXPECT_EQ(player.OnServer().player.instanceid, "normal_001_1");
  // The pause gives the bar time to appear, so that a late one is caught too.
  EXPECT_FALSE(player.Wait(1000).Sees("main/006_4.png")) << "the tab bar stays off the battle";
}

TEST(Adventure, AnEventThatNamesNoInstanceCannotBeJoined) {
  Adventurer player(Veteran().With(Event("activity/../x", -99 * kHour, kHour, R"({"type": "normal"})")));
  // An event without a text of its own is shown by its key between exclamation marks, which makes
  // the row findable.
  player.Tap("btn_activity0.png").WaitFor("!!activity/../x!!").Tap("join").Settle();
  EXPECT_TRUE(player.Sees("join"));
  EXPECT_NE(player.Services().globals.Instance_ID, "activity/../x");
}

TEST(Adventure, ATeamNeedsALeaderAndMustFitTheCostLimit) {
  Adventurer player(Veteran().With([](Account& account) {
    auto& teams = account.player.teams;
    // The first place is the leader's, and -1 leaves it empty although the team has a hero.
    teams[1] = {-1, teams[0][1], -1, -1, -1};
    teams[2].clear();
    // Five copies of the same costly hero take the third team over the limit.
    for (int slot = 0; slot < utils::kTeamSize; ++slot) teams[2].push_back(account.AddPet(244).uid);
  }));
  player.OpenStory("normal_001").Prepare("normal_001_1");
  EXPECT_TRUE(player.Tap("team_tab_off.png", 0).Tap("btn_battle").Settle().Sees("team_not_valid"));
  // With the second team selected, the tabs that are off are the first and the third, so index 1
  // is the third team.
  EXPECT_TRUE(player.Confirm().Tap("team_tab_off.png", 1).Tap("btn_battle").Settle().Sees("team_no_cost"));
  EXPECT_EQ(player.wire.Count("startbattle.php"), 0);
  // A team that was refused must not become the preferred one.
  EXPECT_EQ(player.Local().GetTeamPref(), 1);
}

TEST(Adventure, TooLittleStaminaIsRefusedByTheListOrByTheServer) {
  Adventurer player(Veteran().WithStamina(3));
  player.OpenStory("normal_001");
  // The battle costs 5, so the list itself turns it down with 3 stamina.
  EXPECT_TRUE(player.Tap("normal_001_5").Settle().Sees("energy_not_enough"));
  player.Cancel();
  // Lowered on the server after the page has opened: the client still counts 3, so it sends the
  // start and the server has to refuse.
  player.Prepare("normal_001_1").EditOnServer([](Account& account) { account.player.energy = 1; });
  EXPECT_TRUE(player.Tap("btn_battle").Settle().Sees("energy_not_enough"));
  EXPECT_TRUE(player.Confirm().ExpectInStep().Sees("team_pref"));
}

TEST(Adventure, AnOverfullBagIsMendedFromTheMissionList) {
  // Fills the bag to one hero above its limit, which blocks every mission until a hero goes or the
  // bag grows.
  Adventurer player(Veteran().With([](server::World& world, Account& account) {
    account.player.highest_normal = 807;
    while (std::ssize(account.pets) <= utils::LimitsOf(world.data, account.player).heroBag) account.AddPet(57);
  }));
  player.OpenStory("normal_008");
  // Levelling up and selling are opened and left without a change, so the mission is still blocked
  // and the next way out can be tried.
  player.Tap("normal_008_7").WaitFor("hero_bag_not_enough").Tap("btn_lvlup").Settle().Return();
  player.Tap("normal_008_7").Tap("btn_sell").Settle().Return().WaitFor("hero_barrack").Return();
  // Buying space raises the limit, so the battle can start with all heroes kept.
  player.Tap("normal_008_7").Tap("btn_buybag").Confirm().Confirm();
  player.Prepare("normal_008_1").Start();
  EXPECT_EQ(player.OnServer().player.instanceid, "normal_008_1");
}

}  // namespace
