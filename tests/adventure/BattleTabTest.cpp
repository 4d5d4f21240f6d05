// The battle tab's pages, and the ways from them into the rest of the game and back.

#include "core/localdata/LocalData.hpp"
#include "tests/adventure/Adventurer.hpp"
#include "ui/Layout.hpp"

namespace {

using namespace support;
using namespace testing;
using server::Account;

TEST(Hub, LeadsToTheFormationAndTheMailAndRefusesWhatIsSwitchedOff) {
  Adventurer player;
  player.Tap("main/team_panel.png").Settle();
  // The mail button must vanish on the team page, so finding it again after the return proves that
  // the hub is back.
  EXPECT_FALSE(player.Sees("btn_mail0.png"));
  player.Return().Tap("btn_mail0.png").Settle().Return();
  // The switches are cleared in the client's local data after the login, so the taps below meet
  // them without another sync.
  player.Local().ServerSetting.ladder_on = player.Local().ServerSetting.pvp_on = false;
  for (const char* button : {"btn_ladder0.png", "btn_arena0.png"}) {
    // Each refusal must leave the player on the battle tab, or the second button of the loop could
    // not be tapped.
    EXPECT_EQ(player.Tap(button).WaitFor("not_ready_yet").Confirm().Scene(), scenes::BattleTab.name);
  }
}

// Story progress of 205 reads as instance 2, battle 5: normal_001 and normal_002 are cleared,
// normal_003 is the newest and normal_004 is still hidden.
TEST(InstanceList, ShowsWhatIsReachedOrRunningAndKeepsItsMode) {
  Adventurer player(Veteran()
                        .With(Event("normal_002", -kHour, 25 * kHour, R"({"type": "stamina"})"))
                        .With(Event("activity_001", -kHour, 50, R"({"type": "gold"})"))
                        .With(Event("activity_002", kHour, 2 * kHour, R"({"type": "drop"})"))
                        .With([](Account& account) { account.player.highest_normal = 205; }));
  player.Tap("btn_instance0.png").Settle();
  EXPECT_FALSE(player.Sees("normal_000") || player.Sees("normal_004"));
  // A label and a name in the same row need not share one height, hence the tolerance of 20.
  EXPECT_NEAR(player.Locate("lbl_new.png").y, player.Locate("normal_003").y, 20);
  EXPECT_EQ(player.Find("lbl_clear.png").size(), 2u);
  // The event on normal_002 ends in 25 hours, which the row gives as 1 day.
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf({player.Text("instance_stamina_down"),
                                                   player.Labelled("remaining_time", 1) + player.Text("day")}));

  // The button switches the list to the activities. The page is then left and reopened without
  // another tap on it, so finding activity_001 afterwards shows that the choice outlived the page.
  player.Tap("sortbtn.png").Settle().Return().Tap("btn_instance0.png").Settle();
  // The event has 50 seconds left when it is set up, and the row still says 1 minute, not 0.
  EXPECT_TRUE(player.Sees("activity_001") && player.Sees(player.Labelled("remaining_time", 1) + player.Text("minute")));
  // An activity that starts in an hour is not listed here, unlike a story instance, whose row
  // merely lacks the event's terms.
  EXPECT_FALSE(player.Sees("activity_002"));
}

// Runs one event on normal_001 through three windows, still to come, over and running, and checks
// the row, the price, the balls and the stamina that the server takes.
TEST(InstanceList, AStoryInstancesEventChangesItsBattlesAndItsRowOnlyWhileItRuns) {
  struct Case {
    // Offsets from the present, so a negative value lies in the past.
    platform::EpochSeconds from, until;
    // Whether the present lies between the two offsets, which decides the expected price and
    // balls.
    bool runs;
    /// The row's texts that begin so; an event that is over leaves none.
    std::vector<std::string> rowTexts;
  };
  constexpr const char* kNotes[] = {"instance_stamina_down", "time_to_open", "remaining_time"};
  for (const Case& event :
       {Case{kHour, 2 * kHour, false, {"instance_stamina_down", "time_to_open"}}, Case{-2 * kHour, -kHour, false, {}},
        Case{-kHour, kHour, true, {"instance_stamina_down", "remaining_time"}}}) {
    Adventurer player(
        Veteran().With(Event("normal_001", event.from, event.until, R"({"type": "stamina", "balls": "1,2,3"})")));
    // Read before the battle starts, so that the difference at the end is what the server charged.
    const auto energy = player.OnServer().player.energy;
    // The lowest row, pulled up to the middle of the list.
    player.Tap("btn_instance0.png").Settle().ScrollTo("normal_001").Drag({300, 600}, {300, 300}).Wait(1500);
    // The texts on the right of normal_001's row.
    const double rowY = player.Locate("normal_001").y;
    std::vector<std::string> notes;
    for (const Seen& seen : player.Visible()) {
      // Keeps the texts within 40 of the name's height and in the right half of the screen. This
      // drops the name itself and the neighbouring rows.
      if (!seen.isText || std::abs(seen.bounds.Centre().y - rowY) > 40 || seen.bounds.left < APP_WIDTH / 2) continue;
      const auto known =
          std::ranges::find_if(kNotes, [&](const char* key) { return seen.name.starts_with(player.Text(key)); });
      // A text that starts like a known one is noted by its key, since a time may follow it. An
      // unknown text is noted in its own words, so it breaks the match below and shows up in the
      // failure message.
      notes.push_back(known == std::end(kNotes) ? seen.name : *known);
    }
    // The match is exact, so an extra note fails as well, and an event that is over must leave the
    // list empty.
    EXPECT_THAT(notes, UnorderedElementsAreArray(event.rowTexts)) << event.from;
    player.Tap("normal_001").Settle();
    // Its newest battle costs 5, or half of that rounded down.
    const int cost = event.runs ? 2 : 5;
    EXPECT_TRUE(player.Sees(player.Labelled("stamina_cost", cost))) << event.from;
    // 7 - cost is the other of the two prices: 5 when 2 is due, and 2 when 5 is due.
    EXPECT_FALSE(player.Sees(player.Labelled("stamina_cost", 7 - cost))) << event.from;
    // The event's "1,2,3" replaces the full set of six while it runs.
    const std::vector<int> balls = event.runs ? std::vector{1, 2, 3} : std::vector{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(player.Services().globals.Instance_Balls, balls) << event.from;
    player.Prepare("normal_001_5").Start();
    // The price on the page and the charge on the server must agree, whether the event runs or
    // not.
    EXPECT_EQ(player.OnServer().player.energy, energy - cost) << event.from;
  }
}

TEST(ActivityList, ADrawEventIsJoinedAndLeftTheWayItWasEntered) {
  Adventurer player(Veteran().With(Event("drawpet", -99 * kHour, kHour, R"({"target": "fp", "notice": "1,13,24"})")));
  const auto heroes = player.OnServer().pets.size();
  player.Tap("btn_activity0.png").Settle().Tap("join").WaitFor("draw_pet_activity");
  // The event's notice names 13, so that hero's portrait stands on the page and leads to its own
  // page.
  player.Tap("portrait/P0013.png").WaitFor("No.0013").Return();
  // The draw is set off by pulling the hand down by 180, after a pause of half a second once it
  // appears.
  player.Tap("normal_10time").Confirm().WaitFor("cathand.png").Wait(500).Drag({216, 380}, {216, 560});
  // One return leaves the drawn heroes and one leaves the event, which must end in the activity
  // list where the event was joined.
  player.Return().Return().ExpectInStep();
  EXPECT_TRUE(player.Sees("drawpet") && player.Sees("join"));
  EXPECT_EQ(player.OnServer().pets.size(), heroes + 10);
}

TEST(ActivityList, AnEventThatNamesNoInstanceOfTheGameOpensNoBattle) {
  // The event is running, so its name alone can be the reason that nothing opens.
  Adventurer player(Veteran().With(Event("activity_099", -99 * kHour, kHour, R"({"type": "normal"})")));
  EXPECT_TRUE(player.Tap("btn_activity0.png").Settle().Tap("join").Settle().Sees("join"));
  EXPECT_EQ(player.Services().globals.Instance_ID, "");
}

TEST(MissionList, AnEventsPointsStayInsideTheirBoxHoweverLong) {
  // The box at the page's top right, on the title's line under the status bar, a little in from the screen's edge;
  // and the room kept inside it.
  constexpr double kTitleY = TOP_BAR_HEIGHT + 34;
  constexpr platform::Box kBox{APP_WIDTH - 136, kTitleY - 25, APP_WIDTH - 6, kTitleY + 25};
  constexpr double kMargin = 3;
  // One digit and seven digits, to try both a short and a very long text in the same box.
  for (const int points : {7, 1234567}) {
    SCOPED_TRACE(points);
    Adventurer player(
        Veteran().With(Event("activity_001", -kHour, kHour, R"({"type": "normal"})")).With([points](Account& account) {
          account.player.mobilepoint = points;
        }));
    player.Tap("btn_instance0.png").Settle().Tap("sortbtn.png").Settle().Tap("activity_001").Settle();
    // The pattern leaves the number open, so the text is found for either amount, and its digits
    // are checked separately.
    const std::vector<Seen> texts = player.Find(player.Text("current_mobilepoint") + "{n}");
    // Has to stop the test here, because the lines below read the first element.
    ASSERT_EQ(texts.size(), 1U);
    // The number must be there to its last digit: the text may shrink to fit but may not be cut.
    EXPECT_THAT(texts[0].name, EndsWith(std::to_string(points)));
    const platform::Box text = texts[0].bounds;
    EXPECT_GE(text.left, kBox.left + kMargin);
    EXPECT_LE(text.right, kBox.right - kMargin);
    EXPECT_GE(text.top, kBox.top);
    EXPECT_LE(text.bottom, kBox.bottom);
  }
}

// The battle costs 3, so 2 stamina brings up the offer instead of the preparation.
TEST(MissionList, OffersARefillThatLetsTheBattleStart) {
  Adventurer player(Veteran().WithStamina(2).WithPremium(100));
  player.OpenStory("normal_001").ScrollTo("normal_001_1").Tap("normal_001_1").WaitFor("buy_energy_msg");
  player.Confirm().WaitFor("buy_energy_success").Confirm();
  player.Prepare("normal_001_1").Start();
  // 48 left after a battle that costs 3 means that the refill brought the stamina to 51.
  EXPECT_EQ(player.OnServer().player.energy, 48);
  // The refill took 5 of the 100 premium, and the client's own balance must show it.
  EXPECT_EQ(player.Local().PlayerInv.bc, 95);
}

TEST(Preparation, AStartThatAPlainServerRefusesAfterALostReplyLeadsToAClearingStart) {
  Adventurer player(Veteran().OnAPlainServer());
  player.OpenStory("normal_001").Prepare("normal_001_1");
  // The server opens the battle, the reply is lost, and the same request posted again is refused.
  player.wire.Inject("startbattle.php", fault::ReplyLost());
  player.Tap("btn_battle").WaitFor("battle_not_finished").Confirm().ExpectInStep();
  // The refusal must also tell the client which battle is open, though it never got the first
  // reply.
  EXPECT_EQ(player.Local().PlayerInv.instanceid, "normal_001_1");
  player.Start();
  const std::vector<Exchange> starts = player.wire.Requests("startbattle.php");
  // The three are the start whose reply was lost, its repeat, which was refused, and the start
  // that the player makes after the notice.
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[1].Reply()["reason"].Text(), "battle_not_finished");
  // The last request asks the server to drop the open battle, without which it would be refused
  // like the second.
  EXPECT_EQ(starts[2].Field("forceclear"), "1");
}

TEST(AllyChoice, ListsFriendsFirstSortsAndTellsThatAHelpersFateIsIdle) {
  Adventurer player(Veteran().With([](Account& account) { account.friends = {5, 49}; }));
  player.OpenStory("normal_001").ScrollTo("normal_001_1").Tap("normal_001_1").Settle();
  // Index 1 is the second of the two friends, so both stand above the first helper.
  EXPECT_LT(player.Locate("friend", 1).y, player.Locate("not_friend").y);
  // The note about the fate takes turns with the plain label: it is missing at first and must show
  // up within three seconds.
  EXPECT_FALSE(player.Sees("not_friend_no_fate"));
  player.WaitFor("not_friend_no_fate", 3000);

  player.Tap("sortbtn.png").Tap("sort_hp").Settle();
  // The expected order comes from the local data's own sorting, so the test needs no fixed names.
  const auto allies = player.Local().GetSortAllyList("hp");
  EXPECT_NEAR(player.Find("sort_hp").at(0).bounds.right, APP_WIDTH - 120, 1);
  EXPECT_LT(player.Locate(allies[0].nickname).y, player.Locate(allies[1].nickname).y);
  // Sorted by hp, a row no longer shows the level.
  EXPECT_FALSE(player.Sees(fmt::format("Lv.{}", allies[0].hero.level)));

  player.Tap("not_friend").Tap("select").Settle();
  EXPECT_TRUE(player.Sees("battle_prep") && player.Sees("not_friend_no_fate"));
  EXPECT_TRUE(player.Tap("btn_battle_setup").Settle().Return().Sees("not_friend_no_fate")) << "the ally is kept";
  EXPECT_TRUE(player.Return().Sees("lbl_clear.png")) << "back to the missions, not to the allies";
}

TEST(RoundTrip, AFriendFightsThreeRoundsWithItsFateAndIsThenUsed) {
  Adventurer player;
  const auto fp = player.OnServer().player.fp;
  player.OpenStory("normal_001").Prepare("normal_001_2").Start();
  // The request names the ally that the preparation picked, which is how the test learns who it
  // is.
  const int ally = platform::Json(player.wire.Last("startbattle.php").Field("friendid").value()).Int();
  // Copied before the battle, and the lookup throws if the ally is not among the friends.
  const utils::AllyRecord record = player.Local().FriendsInv.GetInv().at(ally);
  ASSERT_EQ(player.fighter.AwaitTurn(), Fighter::Outcome::MyTurn);
  EXPECT_EQ(player.fighter.State().rounds.size(), 3u);
  // Position 6 on the field belongs to the ally.
  EXPECT_EQ(player.fighter.State().PetAt(6).id, record.hero.petid);

  player.Win().WatchTheResult().Confirm().WaitFor(record.nickname).Confirm();
  player.WaitFor("normal_001_2").Settle().ExpectInStep();
  // Fighting beside a friend earns 20 friend points.
  EXPECT_EQ(player.OnServer().player.fp, fp + 20);
  // The ally just used must be gone from the choice when the same mission is opened again.
  EXPECT_FALSE(player.Tap("normal_001_2").Settle().Sees(record.nickname));
}

TEST(RoundTrip, AHelperIsLookedAtAndAskedToBeAFriend) {
  Adventurer player;
  player.OpenStory("normal_001").Prepare("normal_001_2", "not_friend").Start();
  // Throws if the battle began without an ally, so the steps below have a helper to look for.
  const utils::AllyRecord helper = player.fighter.State().setup.allyData.value();
  player.Win().WatchTheResult().Confirm();
  // The id is padded to four digits: hero 57 has the picture P0057.png and the heading No.0057.
  player.Tap(fmt::format("portrait/P{:04}.png", helper.hero.petid));
  player.WaitFor(fmt::format("No.{:04}", helper.hero.petid)).Return();
  // The first confirmation sends the friend request, where a cancel would decline it.
  player.Confirm().WaitFor("friend_request_send").Confirm().WaitFor("normal_001_2").Settle();
  EXPECT_EQ(player.wire.Last("newrequest.php").Field("friendid"), std::to_string(helper.uid));
  EXPECT_TRUE(player.Return().Sees("normal"));
  EXPECT_TRUE(player.Return().Sees("team_pref"));
}

TEST(RoundTrip, EntrustRepeatsAResumedBattleWhosePreparationWasNeverShown) {
  Adventurer player(
      Veteran().With([](server::World& world, Account& account) { account.player.vipexpiry = world.now + kHour; }));
  player.OpenStory("normal_001").Prepare("normal_001_2").Start();
  ASSERT_EQ(player.fighter.AwaitTurn(), Fighter::Outcome::MyTurn);
  // The resumed battle starts from the question after the login, so this run of the client has not
  // built a preparation page that the repeat could lean on.
  player.Restart().WaitFor("continue_previous_battle").Confirm();
  ASSERT_EQ(player.fighter.AwaitTurn(), Fighter::Outcome::MyTurn);
  player.Tap("autospin.png").Tap("autospin_entrust.png").Tap("autospin_start.png");
  player.WaitForScene(scenes::Loot, 600000).WaitForScene(scenes::Battle).Wait(1000);
  // One start by hand and one by the repeat; resuming the battle must not post another.
  EXPECT_EQ(player.wire.Count("startbattle.php"), 2);
  EXPECT_EQ(player.OnServer().player.instanceid, "normal_001_2");
  EXPECT_FALSE(player.Sees("main/006_4.png")) << "no tab bar over the battle";
}

TEST(RoundTrip, SellingDownToTheBagsSizeFreesTheMission) {
  // The loop stops one hero above the limit: a bag of 30 ends with 31. Selling a single hero is
  // therefore enough to free the mission.
  Adventurer player(Veteran().With([](server::World& world, Account& account) {
    while (std::ssize(account.pets) <= utils::LimitsOf(world.data, account.player).heroBag) account.AddPet(58);
  }));
  player.OpenStory("normal_001").Tap("normal_001_2").WaitFor("hero_bag_not_enough").Tap("btn_sell").Settle();
  player.ScrollTo("portrait/P0057.png").Tap("portrait/P0057.png").Tap("btn_select").Confirm().Return();
  player.Prepare("normal_001_2").Start();
}

TEST(RoundTrip, ABattleThatWasGivenUpIsNotOfferedAgain) {
  Adventurer player;
  player.OpenStory("normal_001").Prepare("normal_001_2").Start();
  ASSERT_EQ(player.fighter.AwaitTurn(), Fighter::Outcome::MyTurn);
  player.Tap("config.png").Tap("quitgame.png").Confirm().WaitFor("normal_001_2").Settle();
  // Giving up must reach the server, or the login would offer the battle again instead of showing
  // the hub.
  EXPECT_TRUE(player.Restart().ExpectInStep().Sees("team_pref"));
  EXPECT_FALSE(player.Sees("continue_previous_battle"));
}

}  // namespace
