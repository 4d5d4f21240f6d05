// The ladder, played through its pages against the local server.
#include "core/Services.hpp"
#include "tests/pvp/Duellist.hpp"

namespace support {
namespace {

using platform::Json;
using server::Account;
using server::World;
using testing::IsSupersetOf;

// Plays the ladder through a simulated player: a scenario edits the local server's world and
// account, taps lead through the pages, and the checks read the screen, the requests sent and the
// state of client and server. One player carries gold, attempts and position through a whole test,
// so later steps rest on earlier ones. The LadderServer tests go around the pages, one by moving
// the server's clock and one by sending requests directly.
constexpr std::string_view kToday = "ladder_today_info.php", kBattle = "ladder_battle.php";
constexpr platform::EpochSeconds kDay = 24 * 60 * 60;

// The position is captured by value because the edit runs after this function has returned. It
// replaces whoever held the position and does not clear another position that the account may
// hold.
Scenario::Edit Holding(int position) {
  return [position](World& world, Account& account) { server::CurrentLadder(world).holders[position] = account.uid; };
}

/// The nickname's place in a row of a list, from 1.
Point Row(int number) { return {300, 239 + 70.0 * number}; }

// One tab icon stands for the whole bar, and it must be touchable, not merely drawn.
bool TabBarShown(const Player& player) { return !player.FindTouchable("main/006_3.png").empty(); }

TEST(Ladder, APlayerPraysClimbsCollectsAndPaysForAnotherAttempt) {
  // The numbers set up the whole story: 2999 gold pays for one prayer but not a second, the single
  // attempt goes on the climb, and with no premium currency the 3 in the box must cover the next
  // attempt, which leaves 0.
  Duellist player(Veteran().WithGold(2999).WithPremium(0).With(Empower).With(Holding(4)).With([](Account& account) {
    account.pvp.bc_box = 3;
    account.pvp.today.ladder_times = 1;
  }));
  player.OpenLadder();
  EXPECT_FALSE(TabBarShown(player));
  player.Tap("btn_pray").Settle().ExpectInStep();
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf<std::string>({"4%", "2000" + player.Text("gold")}));
  player.Tap("btn_pray").WaitFor("not_enough_gold").Confirm();

  // Position 5 is below the player's own 4, so its team can be viewed but not attacked.
  player.Tap("attack.png", 3).Settle().Tap(Row(5)).WaitFor("pvp_same_fate");
  EXPECT_FALSE(player.Sees("attack1.png"));
  player.Tap(Point{82, 377}).Settle().Return().Return();
  EXPECT_FALSE(TabBarShown(player));

  // Read before the fight, because the list fetched afterwards becomes the last reply. A win swaps
  // the two places: the whole entry that stood at 2 must then stand at 4.
  const std::string loser = player.wire.Last(kToday).Reply()["data"]["2"].Text();
  player.Tap(Row(2)).Tap("attack1.png").Settle();
  player.Fight().WaitFor("win_text.png", kLongestFightMs).Tap("btn_exit").Settle();
  EXPECT_EQ(player.wire.Count(kToday), 2);
  EXPECT_EQ(player.wire.Last(kToday).Reply()["data"]["4"].Text(), loser);
  EXPECT_EQ(player.Find("2").size(), 2u);

  // With no attempt and no currency left, confirming the first dialog leads to the second instead
  // of to a fight.
  player.Tap("attack.png").WaitFor("no_ladder_time").Confirm().WaitFor("not_enough_bc").Confirm();
  player.Tap("btn_collect_bcbox").WaitFor("already_send_bcbox_mail").Confirm().ExpectInStep();
  player.Tap("btn_collect_bcbox").WaitFor("no_bcbox_yet").Confirm();
  player.Tap("attack.png").Confirm();
  player.Fight();
  player.Skip().Tap("btn_exit").Settle().ExpectInStep();
  EXPECT_EQ(player.Local().PlayerInv.bc, 0);
  // A report is sent when the client's own calculation gives another winner than the server's, so
  // none may follow either fight.
  EXPECT_EQ(player.wire.Count("simulation_error.php"), 0);

  player.Return().WaitForScene(scenes::BattleTab).Wait(1000);
  EXPECT_TRUE(TabBarShown(player));
}

TEST(Ladder, ATabTouchedWhileTheBarSlidesAwayBringsItBackOnTheTabItOpens) {
  Duellist player;
  // Located while the bar is at rest, since the later touch needs a point and cannot search for a
  // moving icon.
  const Point shop = player.OpenTab(Tab::Battle).Locate("main/006_4.png");
  // Within a minute of the first visit the list is not fetched again, so no waiting overlay covers the bar.
  player.OpenLadder().Return().WaitForScene(scenes::BattleTab).Settle();
  // There is no settling between the scene change and the touch: once the bar has slid away there
  // would be no tab to hit.
  player.Tap("btn_ladder0.png").WaitForScene(scenes::Ladder).Tap(shop).Settle();
  EXPECT_EQ(player.Scene(), scenes::ShopTab.name);
  EXPECT_TRUE(TabBarShown(player));
}

TEST(Ladder, AnEmptyPositionIsTakenWithoutAFightAndALossLeavesThePlayerOff) {
  Duellist player(
      Veteran().With(Weaken).With([](World& world, Account&) { server::CurrentLadder(world).holders.erase(2); }));
  // Only the leader stays in the local team, so the weakened player is sure to lose the fight that
  // follows.
  std::fill(player.Local().PvPTeam.begin() + 1, player.Local().PvPTeam.end(), utils::kNone);
  player.OpenLadder().Tap(Row(2)).Settle();
  // An empty position has no team to show, so no detail may be requested for it.
  EXPECT_EQ(player.wire.Count("ladder_target_detail.php"), 0);
  player.Tap("attack.png").Settle();
  player.Fight();
  EXPECT_TRUE(player.Skip().Sees("not_on_ladder"));

  player.Tap("btn_exit").Settle().Tap("attack.png", 1).Settle().Tap("btn_battle").Settle();
  EXPECT_EQ(player.Scene(), scenes::Ladder.name);
  EXPECT_FALSE(player.Sees("no_player_can_occupy") || player.Sees("not_on_ladder"));
  EXPECT_EQ(player.Local().PvPInv.ladder_times, 3);
}

TEST(Ladder, ThisWeekLeadsToThePanelsAndToTheReplayOfADefence) {
  // The copy is taken before the account is weakened. Strong, it holds position 3 against account
  // 1; weakened, it loses to account 59; then it gets its strong heroes back. Empower and Holding
  // must have run first, or there is no strong defender at position 3.
  Duellist player(Veteran().With(Empower).With(Holding(3)).With([](World& world, Account& account) {
    const Account strong = account;
    server::AttackPosition(world, *world.store.Find(1), 3);
    Weaken(account);
    server::AttackPosition(world, *world.store.Find(59), 3);
    account.pets = strong.pets;
  }));
  player.OpenLadder().Tap("ladder_this_week").Settle();
  player.Tap("btn_ladder_rules").Tap(Point{20, 60}).Tap("rulespanel.png").Settle().Tap("btn_ladder_reward").Settle();
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf({"4~10", "21~50", "2.5", "25", "51~100"}));
  player.Tap("rewardpanel.png", 1).Settle().Tap("btn_ladder_record").Settle();
  // Newest first: the later defeat stands above the earlier successful defence, which makes the
  // second play button the one for the won fight.
  EXPECT_LT(player.Find("lose.png").at(0).bounds.top, player.Find("win.png").at(0).bounds.top);

  player.Tap("play.png", 1).WaitFor("gamewon_cat.png", kLongestFightMs).WaitFor("win_text.png");
  EXPECT_LT(player.Find("x_btn.png").at(0).bounds.right, 300);
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf({"3", "10"}));
  // In a replayed defence the attacker is team 1, so the opponent's page must name that team and
  // not the player's own.
  const std::string attacker = player.wire.Last("getReplayDetail.php").Reply()["replay"]["team1"]["nickname"].Text();
  player.Tap("btn_view_opp").WaitFor(player.Text("view_opponent") + ":" + attacker).Return();
  player.Tap("btn_exit").WaitFor("btn_ladder_record").Settle();

  // Spelling out the first pair fixes the element type, which lets the second be written in bare
  // braces.
  for (const auto& [tab, mode] : {std::pair("ladder_last_week", "last_week"), {"ladder_legend", "legend"}}) {
    player.Tap(tab).Settle().Tap(Row(2)).WaitFor("pvp_same_fate");
    EXPECT_FALSE(player.Sees("attack1.png"));
    // The mode tells the server which list the rank belongs to; rank 2 of last week and of the
    // legends may be different players.
    EXPECT_THAT(player.wire.Last("ladder_target_detail.php").body,
                testing::EndsWith(fmt::format("rank=2&mode={}", mode)));
    player.Return();
  }
  player.Tap("ladder_today").Settle();
  EXPECT_EQ(player.wire.Count(kToday), 1);
  EXPECT_EQ(player.wire.Count("simulation_error.php"), 0);
}

TEST(Ladder, TodayIsFetchedWhenOldAndTheStandingsOnceALogin) {
  Duellist player;
  // The standings come back empty, and even an empty list must count as fetched and not be asked
  // for again.
  player.wire.Inject("mode=this_week", fault::Reply(Json::Object({{"ret", 1}, {"data", Json::Array()}})));
  const auto visit = [&] { player.Tap("ladder_this_week").Settle().Tap("ladder_today").Settle(); };
  const auto fetches = [&] { return std::pair(player.wire.Count(kToday), player.wire.Count("mode=this_week")); };
  player.OpenLadder();
  visit();
  EXPECT_EQ(fetches(), std::pair(1, 1));
  player.SkipSeconds(61);
  visit();
  EXPECT_EQ(fetches(), std::pair(2, 1));

  // Switching to another user and back counts as a new login, so both lists are fetched again
  // although neither has aged: (2, 1) becomes (3, 2).
  const int uid = player.Local().UserID;
  player.Local().SetUser(uid + 1);
  player.Local().SetUser(uid);
  visit();
  EXPECT_EQ(fetches(), std::pair(3, 2));
}

TEST(Ladder, OddEntriesAndUnknownTeamsAreHarmless) {
  Duellist player;
  // The first entry has too few fields, the second has paths where numbers belong, and the last
  // lies beyond position 100. Only the player's own is complete: its 350 and cup 3 each show
  // twice, and the separate score of 12 is not used.
  const Json data = Json::Object({{"1", "7;Short"},
                                  {"2", "8;Crooked;../../010;55;../x"},
                                  {"4", fmt::format("{};Mine;99;350;3", player.Local().UserID)},
                                  {"101", "9;Beyond;1;1;1"}});
  player.wire.Inject("mode=this_week", fault::Reply(Json::Object({{"ret", 1}, {"data", data}, {"myscore", 12}})));
  player.OpenLadder().Tap("ladder_this_week").Settle();
  EXPECT_FALSE(player.Sees("Short") || player.Sees("12"));
  EXPECT_EQ(player.Find("350").size(), 2u);
  EXPECT_EQ(player.Find("cup3.png").size(), 2u);

  // No hero has this id, so opening the team ends in a notice and leaves the player on the list.
  const Json detail = Json::Object({{"pets", Json::Array({Json::Object({{"petid", 9999}})})}});
  player.wire.Inject("ladder_target_detail.php", fault::Reply(Json::Object({{"ret", 1}, {"detail", detail}})));
  player.Tap("Crooked").Confirm();
  EXPECT_TRUE(player.Sees("Crooked"));
}

TEST(LadderServer, DaysAndWeeksAreSettledOnce) {
  // 2 March 2031 is a Sunday.
  Duellist player(Veteran().On({2031, 3, 2, 12}).With(Empower).With(Holding(1)));
  player.EditOnServer([](World& world, Account& account) { server::CurrentLadder(world).thisWeek[account.uid] = 500; });
  // One jump crosses two midnights. The first adds 100 to the 500 and closes the week at 600; the
  // second starts the new week at 100. The mails follow that order: day 20, week 200, day 20.
  player.SkipSeconds(2 * kDay);
  // The second look must find the same figures, which shows that a settled day is not settled
  // again.
  for (int look = 0; look < 2; ++look) {
    player.EditOnServer([](World& world, Account& account) {
      const server::Ladder& ladder = server::CurrentLadder(world);
      EXPECT_EQ(ladder.lastWeek.at(account.uid), 600);
      EXPECT_EQ(ladder.thisWeek.at(account.uid), 100);
      EXPECT_EQ(ladder.titles.at(account.uid), 1);
      EXPECT_EQ(account.pvp.bc_box, 4);
      EXPECT_EQ(account.pvp.defences.size(), 2u);
      std::vector<int> mailed;
      for (const auto& [uid, mail] : account.mails) mailed.push_back(mail.gift.bc);
      EXPECT_THAT(mailed, testing::ElementsAre(20, 200, 20));
    });
  }
}

TEST(LadderServer, AFightIsRefusedWithItsReasonAndCostsNothing) {
  // No attempt is left and 2 is too little to buy one, so every case would fail on the price. The
  // other reasons can appear only if team and rank are checked first. Heroes 2 and 3 become the
  // same kind, which makes "2;3" a duplicate under two different keys.
  Duellist player(Veteran().WithPremium(2).With(Holding(5)).With([](Account& account) {
    account.pvp.today.ladder_times = 0;
    account.pets.at(2).petid = account.pets.at(3).petid;
  }));
  const std::vector<std::tuple<int, std::string, std::string>> cases{
      {1, "", "team_no_leader"},          {1, "1;9999", "pvp_team_invalid"},  {1, "1;4;5;6;7;9", "pvp_team_invalid"},
      {1, "2;3", "pvp_team_no_same_pet"}, {1, "1;1", "pvp_team_no_same_pet"}, {5, "1", "ladder_rank_invalid"},
      {0, "1", "ladder_rank_invalid"},    {4, "1", "not_enough_bc"}};
  for (const auto& [rank, pets, reason] : cases) {
    player.Services().HttpHandler.SendRequest("pvp/ladder_battle.php",
                                              player.SignedBody(fmt::format("rank={}&pets={}", rank, pets)));
    EXPECT_EQ(player.Settle().wire.Last(kBattle).Reply()["reason"].Text(), reason) << pets;
  }
  // A refused team is not stored either.
  EXPECT_THAT(player.ExpectInStep().OnServer().pvp.team, testing::IsEmpty());
}

}  // namespace
}  // namespace support
