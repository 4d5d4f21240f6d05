// Decomposing into ash, and combining.

#include "rules/utils/GrowthUtils.hpp"
#include "tests/growth/Grower.hpp"

namespace support {
namespace {

constexpr const char* kRowButton = "icon_panel_btn.png";
constexpr const char* kCombine = "combine_fragment.php";

TEST(Fragments, HalfOfTheNeedMustBeTheKindsOwn) {
  struct Case {
    int need, own, allFit;
    bool preferAllFit;
    int ownUsed, allFitUsed;
  };
  // Own fragments must cover at least half, rounded down. With a need of 6, 2 of the kind fail
  // however many all-fit ones there are, and a need of 5 is met by 2 and 3. Without the preference
  // own ones go first, 6 and 0; with it half come from the all-fit ones, 3 and 3.
  for (const Case& each : {Case{6, 3, 5, false, 3, 3},
                           {6, 10, 5, false, 6, 0},
                           {6, 10, 5, true, 3, 3},
                           {6, 10, 1, true, 5, 1},
                           {5, 2, 3, true, 2, 3},
                           {6, 2, 10, false, -1, -1},
                           {6, 4, 1, true, -1, -1}}) {
    // A pair of -1 stands for a combination that cannot be made.
    const auto plan = utils::GrowthUtils::PlanCombination(each.need, each.own, each.allFit, each.preferAllFit)
                          .value_or(utils::Combination{-1, -1});
    EXPECT_EQ(plan.normal_touse, each.ownUsed) << each.own << " of " << each.need;
    EXPECT_EQ(plan.allfit_touse, each.allFitUsed) << each.own << " of " << each.need;
  }
}

TEST(Fragments, AshOfDecomposedHeroesCompletesANewHero) {
  Grower player(Owning({{.petid = 72, .locked = true}, {.petid = 4}, {.petid = 5}, {.petid = 9}})
                    .With([](server::Account& account) {
                      account.fragments = {{"P1", 9}};
                    }));
  player.Open("pet", "fragment").Go({kRowButton});
  EXPECT_TRUE(player.Sees("not_enough_ash") && player.Sees("not_enough_fragment"));
  player.Go({"sortbtn.png", kRowButton});
  EXPECT_FALSE(player.Sees("confirm_to_decompose")) << "the first row is the team's leader";
  // Each decomposed hero leaves the list, so the second row is another hero each time.
  for (int hero = 0; hero < 3; ++hero) player.Tap(kRowButton, 1).Confirm().Confirm();

  player.Go({"sortbtn.png"});
  EXPECT_TRUE(player.Sees("120/100"));
  // The first row turns 100 of the 120 ash into the all-fit fragment that P1 lacks, since 9 of its
  // own are 1 short of 10. It is spent without the switch, and the request carries no use_allfit.
  player.Go({kRowButton}).Confirm().Tap(kRowButton, 1).Settle();
  player.Confirm();
  EXPECT_TRUE(player.Sees("combine_pet_success"));
  EXPECT_EQ(player.wire.Last(kCombine).Field("use_allfit"), std::nullopt);
  player.Confirm().ExpectInStep();
  EXPECT_TRUE(player.Reads("normal_fragment_count", "0/10") && player.Sees("20/100"));
  EXPECT_EQ(player.Local().PlayerInv.gold, kGold - 2000);
  player.Open("pet", "bag");
  EXPECT_TRUE(player.Sees(Portrait(1)));
}

TEST(Fragments, TheSwitchSpendsAllFitFragmentsFirst) {
  constexpr Point kSwitch{50, 245};
  Grower player(Owning({}).With([](server::Account& account) { account.fragments = {{"F2", 15}, {"fateallfit", 9}}; }));
  player.Open("pet", "fragment").Tap(kSwitch).Tap(Point{350, 850}).Wait(1000);
  EXPECT_FALSE(player.Sees("combine_fragment")) << "the rebuild must not follow the player to another tab";

  // The switch set on the heroes' page still holds here. Of the need of 15, 7 come from the
  // all-fit fragments and 8 from the kind's own, which leaves 7 of 15.
  player.Open("fate", "fragment").Go({"fragment/overlay.png"}).Return();
  EXPECT_TRUE(player.Reads("allfit_fragment_required", "7"));
  player.Tap(kRowButton, 1).Confirm().Confirm().ExpectInStep();
  EXPECT_TRUE(player.Reads("normal_fragment_count", "7/15"));
  EXPECT_NE(player.Local().FateInv.GetFateByFateID(2), nullptr);
}

}  // namespace
}  // namespace support
