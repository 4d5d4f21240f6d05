// The arena, played through its pages against the local server.
#include "tests/pvp/Duellist.hpp"

namespace support {
namespace {

using platform::Json;
using server::Account;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr std::string_view kBattle = "ArenaBattle.php";

/// On the team page.
Player& Choose(Player& player, int slot, std::string_view portrait, std::size_t nth = 0) {
  // The leader's slot stands alone; slots 2 to 5 form a row 130 apart, so slot 3 is at x = 105 +
  // 130 = 235. The argument nth counts from zero among equal portraits.
  player.Tap(slot == 1 ? Point{105, 322} : Point{105 + 130.0 * (slot - 2), 486}).Settle();
  return player.ScrollTo(portrait).Tap(portrait, nth).Tap("select").Settle();
}

TEST(Arena, ATeamIsBuiltFightsAndSurvivesARestart) {
  Duellist player;
  // Duellist starts with a ready team, so it is cleared here to meet the refusal for a missing
  // leader.
  player.Local().PvPTeam.assign(5, utils::kNone);
  player.OpenArena().Tap("btn_battle").Settle();
  EXPECT_FALSE(player.Sees("pvp_arena"));
  player.Tap("btn_battle").WaitFor("team_no_leader").Confirm().Tap("btn_battle_setup").Settle();

  Choose(player, 1, "P0001.png");
  const int leader = player.Local().PvPTeam[0];
  // Several heroes share this portrait. The leader's level tells which of them was taken, so that
  // nth can point at another one and the refusal is for the same kind of hero twice, not for one
  // hero picked again.
  const bool leaderIsFirst = player.Local().PetsInv.GetPetByUID(leader)->level == 30;
  Choose(player, 2, "P0001.png", leaderIsFirst ? 1 : 0).WaitFor("pvp_team_no_same_pet").Confirm();
  Choose(player, 3, "P0006.png");
  Choose(player, 5, "P0010.png");
  const utils::Team team = player.Local().PvPTeam;
  // Slot n is kept at index n - 1. Slot 2 must have stayed empty after the refusal, and slot 4 was
  // never filled.
  EXPECT_THAT((std::array{team[1], team[3]}), Each(utils::kNone));

  player.Return();
  player.Fight();
  // Empty slots are left out of the request: a team in slots 1, 3 and 5 is sent as three numbers,
  // with no placeholders.
  EXPECT_EQ(player.wire.Last(kBattle).Field("pets"), fmt::format("{};{};{}", leader, team[2], team[4]));
  // The idle timer is off while the replay runs and must be on again after the way out, which is
  // checked below.
  EXPECT_FALSE(player.Platform().native.idleTimer);
  player.AtTopSpeed().WaitFor("btn_exit", kLongestFightMs);
  // What the result page should show is read from the very reply that the fight was played from,
  // so the test holds whichever side wins.
  const Json reply = player.wire.Last(kBattle).Reply();
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf({reply["honor_gain"].Text(), reply["win_point_gain"].Text()}));
  EXPECT_TRUE(player.Sees(reply["winner"].Int() == 1 ? "win_text.png" : "lose_text.png"));
  EXPECT_EQ(player.wire.Count("simulation_error.php"), 0);

  player.Tap("btn_exit").Settle();
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf<std::string>({"9/10", reply["new_honor"].Text()}));
  EXPECT_TRUE(player.Platform().native.idleTimer);
  // The counts kept locally are compared with the server's own account, not with fixed numbers.
  EXPECT_EQ(player.Local().PvPInv.total_count, player.OnServer().pvp.total_count);
  EXPECT_EQ(player.Local().PvPInv.win_count, player.OnServer().pvp.win_count);
  player.Return().WaitForScene(scenes::BattleTab).Restart().ExpectInStep();
  EXPECT_EQ(player.Local().PvPTeam, team);
}

/// As it is drawn, through its groups.
double Opacity(const Seen& seen) {
  double alpha = seen.object.Alpha();
  // Opacities multiply down the tree: an object at 0.5 in a group at 0.5 is drawn at 0.25. The
  // loop ends at the first empty parent.
  for (platform::Object group = seen.object.Parent(); group; group = group.Parent()) alpha *= group.Alpha();
  return alpha;
}

TEST(Arena, ThePurchaseDialogFadesIn) {
  Duellist player(Veteran().With([](Account& account) { account.pvp.today.arena_times = 0; }));
  player.OpenArena().Tap("btn_battle").Settle().Tap("btn_battle").WaitFor("buy_arena_times_confirm");
  // The first look comes as soon as "buy_all" can be found, while the dialog is still faint. At
  // half time the curve gives 1 - 2^-5, about 0.97, which lies between the bounds of the second
  // look.
  player.Tap("btn_confirm").WaitFor("buy_all");
  EXPECT_LT(Opacity(player.Find("buy_all").at(0)), 0.5);
  // Out-exponential: nearly there at half the time.
  EXPECT_THAT(Opacity(player.Wait(200).Find("buy_all").at(0)), testing::AllOf(testing::Gt(0.9), testing::Lt(1)));
  EXPECT_EQ(Opacity(player.Wait(220).Find("buy_all").at(0)), 1);
}

TEST(Arena, AttemptsAreBoughtUntilTheDaysLimit) {
  Duellist player(Veteran().WithPremium(9).With([](Account& account) { account.pvp.today.arena_times = 0; }));
  player.OpenArena().Tap("btn_battle").Settle();
  const auto offer = [&]() -> Player& { return player.Tap("btn_battle").WaitFor("buy_arena_times_confirm").Confirm(); };
  // Expects to start on the preparation page and goes back there through the arena at the end, so
  // that calls can follow one another. Skip belongs to Duellist while Fight returns a Player,
  // hence the two statements.
  const auto fight = [&] {
    player.Fight();
    player.Skip().Tap("btn_exit").Settle().Tap("btn_battle").Settle();
  };

  // A tap beside the buttons closes the dialog and buys nothing.
  offer().Tap(Point{300, 450}).Settle();
  EXPECT_FALSE(player.Sees("buy_all"));
  offer().Tap("buy_all").WaitFor("not_enough_bc").Confirm();
  // Too little money is noticed before anything is sent, so the server has seen no purchase so
  // far.
  EXPECT_EQ(player.wire.Count("buyArenaTimes.php"), 0);

  offer().Tap("buy_one_time").WaitFor("buy_success").Confirm().ExpectInStep();
  EXPECT_TRUE(player.Shows("7"));
  fight();

  // The balance is set on both sides; changed on one only, it would make ExpectInStep fail.
  player.EditOnServer([](Account& account) { account.player.bc = 8; });
  player.Local().PlayerInv.bc = 8;
  offer().Tap("buy_all").WaitFor("buy_success").Confirm().ExpectInStep();
  EXPECT_EQ(player.Local().PlayerInv.bc, 0);
  // Buying all for the 8 gives four attempts. With the single one bought and fought before, that
  // makes five, and the next try meets the day's limit.
  for (int left = 4; left > 0; --left) fight();
  player.Tap("btn_battle").WaitFor("reach_daily_arena_times").Confirm().Return();
  EXPECT_TRUE(player.Shows("0/15"));
}

TEST(Arena, TheRankIsUpgradedAndRewardsAreCollectedUntilTheBadgesGo) {
  Duellist player(Veteran().WithGold(5000).With([](Account& account) {
    // Awards 1 and 3 count as collected already, so 2 and 4 are left, besides the daily one.
    account.pvp = {.honor = 150, .win_point = 100, .collected_award = {1, 3}};
  }));
  const auto badges = [&] {
    // Only badges above y = 300 are counted; the same picture may appear further down the page.
    return std::ranges::count_if(player.Find("lbl_new.png"), [](const Seen& seen) { return seen.bounds.top < 300; });
  };
  player.OpenArena();
  EXPECT_EQ(badges(), 2);

  player.Tap("pvp_rank").Tap("upgrade_dark.png").WaitFor("rank_upgrade_success").Confirm().ExpectInStep();
  EXPECT_EQ(player.Local().PlayerInv.pvp_rank, 3);
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf<std::string>({"1000", player.Text("Current_honor") + "150"}));
  EXPECT_EQ(badges(), 1);
  // A second tap on the button must send nothing, so the count of requests stays at one.
  player.Tap("upgrade_dark.png").Settle();
  EXPECT_EQ(player.wire.Count("upgradeRank.php"), 1);

  const int heroes = player.Local().PetsInv.GetPetsCount();
  player.Tap("award");
  // Three rewards are collected, but winpointReward.php is asked only twice, as the daily one has
  // a request of its own. Awards are appended in the order of collecting, which gives 1, 3, 2, 4.
  for (int row = 0; row < 3; ++row) player.Tap("collect").WaitFor("collect_reward_success").Confirm().ExpectInStep();
  EXPECT_EQ(player.Local().PetsInv.GetPetsCount(), heroes + 1);
  EXPECT_THAT(player.Local().PvPInv.collected_award, ElementsAre(1, 3, 2, 4));
  EXPECT_FALSE(player.Sees("Pvp_daily_award") || player.Sees("finished.png"));
  EXPECT_EQ(badges(), 0);

  player.Tap("collect").Settle();
  EXPECT_EQ(player.wire.Count("winpointReward.php"), 2);
  player.Return();
  EXPECT_TRUE(player.OpenArena().Sees("inprogress.png"));
}

TEST(Arena, AnUpgradeAtFullStaminaCountsTheNextPointFromTheServersTime) {
  Duellist player(Veteran().WithGold(5000).With([](Account& account) { account.pvp.honor = 150; }));
  player.OpenArena().Tap("pvp_rank").Settle();
  // No count runs while stamina is full. If it were below the cap here, the upgrade would not be
  // what starts the count and the test would show nothing.
  ASSERT_EQ(player.Local().PlayerInv.energy, player.Local().PlayerInv.GetMaxEnergy());
  // The higher cap starts a count, from the second at which the server raised it.
  player.wire.Inject("upgradeRank.php", fault::Late(player.Platform().clock));
  player.Tap("upgrade_dark.png").WaitFor("rank_upgrade_success").Confirm().ExpectInStep();
  EXPECT_LT(player.Local().PlayerInv.energy, player.Local().PlayerInv.GetMaxEnergy());
}

TEST(Arena, RefusalsShowTheirReasonAndChangeNothing) {
  Duellist player;
  player.OpenArena();
  // The account is changed after the arena has been opened, so the player's side still believes in
  // its attempts, honour and daily reward. The refusals have to come from the server's answers.
  player.EditOnServer([](Account& account) {
    account.pvp.today = {.arena_times = 0, .pvp_bc_collected = true};
    account.pvp.honor = 0;
  });
  player.Tap("btn_battle").Settle().Tap("btn_battle").WaitFor("reach_daily_arena_times").Confirm().Return();
  player.Tap("pvp_rank").Tap("upgrade_dark.png").WaitFor("not_enough_honor").Confirm();
  player.Tap("award").Tap("collect").WaitFor("pvp_already_collected").Confirm();
  // A return code put in by hand leads to the general failure text instead of a particular reason.
  player.wire.Inject("dailyRankReward.php", fault::Ret(5));
  player.Tap("collect").WaitFor("collect_reward_fail").Confirm().ExpectInStep();
  EXPECT_EQ(player.Local().PvPInv.arena_times, 10);
}

TEST(Arena, AReplyThatCannotBeReplayedKeepsItsTotalsAndStaysOnThePage) {
  // Each edit spoils one thing: no setting, no opponent, a rank of 99, or an opponent without
  // heroes.
  const std::vector<std::function<void(Json&)>> faults{
      [](Json& reply) { reply.Erase("setting"); },
      [](Json& reply) { reply.Erase("opponent"); },
      [](Json& reply) { reply.Set("myteam", reply["myteam"].Set("pvp_rank", 99)); },
      [](Json& reply) { reply.Set("opponent", reply["opponent"].Set("pets", Json::Array())); },
  };
  Duellist player;
  player.OpenArena().Tap("btn_battle").Settle();
  for (int left = 10; const auto& edit : faults) {
    player.wire.Inject(kBattle, fault::Edit(edit));
    player.Tap("btn_battle").Confirm().ExpectInStep();
    EXPECT_EQ(player.Scene(), scenes::Arena.name);
    // The server has counted the fight although it can't be shown, so the attempts go 9, 8, 7, 6
    // and must be taken over from the spoilt reply too.
    EXPECT_EQ(player.Local().PvPInv.arena_times, --left);
  }
}

}  // namespace
}  // namespace support
