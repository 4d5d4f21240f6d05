// Enhancing, ranking up and transferring fates.

#include "tests/growth/Grower.hpp"

namespace support {
namespace {

constexpr const char* kCard = "fateenhance/fate.png";
constexpr const char* kHero = "fateenhance/hero.png";
constexpr const char* kEnhance = "fate/fateenhance.php";
constexpr Point kSource{450, 374};

// Cards get uids 201 to 204 in the order given, so fate 4 is 201 and the card of fate 1 is 204.
// The rank-up is refused while experience is short, enhancing with 202 and 203 fills the bar to
// 500/500, and the second rank-up then consumes 204.
TEST(FateGrowth, ABronzeCardIsEnhancedAndRankedUpToSilver) {
  // Fate 4 needs a card of fate 1.
  Grower player(Owning({}, {{.fateid = 4}, {.fateid = 7}, {.fateid = 2}, {.fateid = 1}}));
  player.Open("fate", "evolve").Go({kCard}).PickCard(4).Go({"btn_evolve"});
  EXPECT_TRUE(player.Sees("fate_exp_not_max"));
  player.Confirm();

  player.Open("fate", "lvlup").Go({kCard}).PickCard(4).TapSlot(3).Go({Icon(7)});
  EXPECT_TRUE(player.Sees("100/500") && player.Reads("gold_cost", "200"));
  player.QuickSelect({Icon(2)});
  player.Go({"btn_lvlup"});
  player.Wait(3000).ExpectInStep();
  EXPECT_EQ(player.wire.Last(kEnhance).Field("food"), "202;203");
  EXPECT_TRUE(player.Sees("500/500"));
  EXPECT_FALSE(player.Sees(Icon(7)));

  player.Open("fate", "evolve").Go({kCard}).PickCard(4);
  EXPECT_TRUE(player.Reads("gold_cost", "2500")) << "all five fields count";
  // A touch half a second into the show must not end it; the one after a further three seconds
  // does.
  player.Go({"btn_evolve"}).Wait(500).Tap(Point{300, 400});
  EXPECT_FALSE(player.SeesTabBar() || player.Sees("main/iconGold.png") || player.SeesMenu());
  player.Wait(3000);
  EXPECT_TRUE(player.Sees(Icon(5)));
  player.Tap(Point{300, 400}).Wait(1000).ExpectInStep();
  EXPECT_TRUE(player.SeesMenu() && player.SeesTabBar());
  EXPECT_THAT(player.OnServer().fates, testing::ElementsAre(testing::Pair(201, utils::FateInstance{201, 5, 0})));
  // Two foods cost 200 each and the rank-up 2500, which leaves 97100.
  EXPECT_EQ(player.Local().PlayerInv.gold, kGold - 400 - 2500);
}

TEST(FateGrowth, AHerosRankUpThatIsLeftEarlyStillCounts) {
  Grower player(Owning({{.petid = 4, .fateid = 1, .fateexp = 500}}));
  player.Open("fate", "evolve").Go({kHero}).PickHero(4).Tap("btn_evolve").WaitFor("fate/desc_frm.png");
  // This touch lands on the tab bar while the show runs, so the new fate has to be applied without
  // the show reaching its end.
  player.Tap(Point{350, 895}).Wait(4000).ExpectInStep();
  EXPECT_EQ(player.Scene(), scenes::ShopTab.name);
  EXPECT_EQ(player.wire.Last("upgrade_fate.php").Field("food"), "");
  EXPECT_EQ(player.Hero(101).fateid, 2);
  EXPECT_TRUE(player.SeesTabBar());
}

// The single card of fate 2 is the one being ranked up, so the need for another of its kind stays
// unmet and no request goes out.
TEST(FateGrowth, ACardIsNeverItsOwnMaterial) {
  // Fate 2 needs a card of its own kind, and one of fate 1.
  Grower player(Owning({}, {{.fateid = 2, .exp = 2000}, {.fateid = 1}}));
  player.Open("fate", "evolve").Go({kCard}).PickCard(2).Go({"btn_evolve"});
  EXPECT_EQ(player.wire.Count("upgrade_fate.php"), 0);
}

// The extra card has uid 101, the same as the hero. Food chosen for that card must therefore not
// turn up when the hero is the target, although both targets carry the same number. Of the foods
// then chosen for the hero, 202 is removed and 203 locked, so the request is left with card 101
// for hero 101.
TEST(FateGrowth, KeptFoodsAreCheckedAndAHerosUidIsNotACards) {
  Grower player(Owning({{.petid = 4, .fateid = 130}}, {{.fateid = 1}, {.fateid = 4}, {.fateid = 7}})
                    .With([](server::Account& account) {
                      account.fates[101] = {101, 10};
                    }));
  player.Open("fate", "lvlup").Go({kCard}).PickCard(10).QuickSelect({Icon(1)});
  player.Open("fate", "lvlup").Go({kHero}).PickHero(4);
  EXPECT_FALSE(player.Sees(Icon(1)));

  player.QuickSelect({Icon(4), Icon(10), Icon(7)});
  player.Local().FateInv.RemoveFateByUID(202);
  player.Local().FateInv.GetFateByUID(203)->locked = true;
  player.Open("fate", "lvlup").Go({kHero}).PickHero(4).Go({"btn_lvlup"});
  EXPECT_THAT(player.wire.Last(kEnhance).body, testing::EndsWith("&petuid=101&food=101"));
  EXPECT_EQ(player.Hero(101).fateexp, 100);
}

TEST(FateGrowth, ARefusedEnhancementFetchesTheCardsAndReturnsToTheList) {
  Grower player(Owning({}, {{.fateid = 1}, {.fateid = 4}}));
  player.Open("fate", "lvlup").Go({kCard}).PickCard(1).QuickSelect({Icon(4)});
  // Card 202 vanishes on the server alone, so the page still offers it and the refusal comes from
  // the reply.
  player.EditOnServer([](server::Account& account) { account.fates.erase(202); });
  player.Go({"btn_lvlup"}).ExpectInStep();
  EXPECT_FALSE(player.Sees("btn_quick_select"));
  player.Return();
  EXPECT_TRUE(player.SeesMenu());
}

// The roll of 99 misses the 70% chance, so fate 3 arrives as fate 2 with its 40 experience; the
// roll of 84 in the second transfer takes no further rank.
TEST(FateTransfer, GoesFromACardToAHeroAndOnToAnotherLosingARank) {
  Grower player(Owning({{.petid = 4}, {.petid = 8}}, {{.fateid = 3, .exp = 40}}));
  player.Open("fate", "transfer").PickHero(4);
  EXPECT_TRUE(player.Sees("no_fate"));
  player.Tap(kSource);
  player.Go({kCard}).PickCard(3);
  EXPECT_TRUE(player.Reads("transfer_success_chance", "70%"));
  player.Go({"btn_transfer"});
  player.Confirm().WaitFor("small_success.png");
  player.Wait(3500).ExpectInStep();
  EXPECT_TRUE(player.Sees("烈焰之心·耀"));

  player.EditOnServer(
      [](server::World& world, server::Account&) { world.store.Shared<server::GrowthDice>().fixed = 84; });
  player.Return();
  player.PickHero(8).Tap(kSource);
  player.Go({kHero}).PickHero(4).Go({"btn_transfer"}).Confirm().WaitFor("fate/big_success.png").ExpectInStep();
  EXPECT_EQ(player.Local().FateInv.GetFateCount(), 0);
  // The hero that gave its fate is used up, and looking up its uid yields a hero without a petid.
  EXPECT_EQ(player.Hero(101).petid, utils::kNone);
  EXPECT_EQ(std::pair(player.Hero(102).fateid, player.Hero(102).fateexp), std::pair(2, 40));
  EXPECT_EQ(player.Local().PlayerInv.gold, kGold - 1000);

  // Left in the middle of its show, the page comes back without the source that is gone.
  player.Go({Portrait(8)}).Return();
  EXPECT_TRUE(player.Sees("烈焰之心·耀"));
  EXPECT_FALSE(player.Sees(Portrait(4)) || player.Sees("fate/big_success.png"));
}

TEST(FateTransfer, NeitherTheHeroItselfNorItsOwnFateIsASource) {
  Grower player(Owning({{.petid = 4, .fateid = 1}, {.petid = 8}}, {{.fateid = 1}}));
  player.Open("fate", "transfer").PickHero(4).Tap(kSource);
  player.Go({kHero, Portrait(4)});
  EXPECT_FALSE(player.Sees("select"));
  player.Return().Tap(kSource);
  player.Go({kCard}).PickCard(1).Go({"btn_transfer"});
  EXPECT_TRUE(player.Sees("fate_transfer_same_fate"));

  player.Confirm();
  // The target changes but not the card, and fate 1 arrives as fate 1 even with the roll of 99.
  player.Go({Portrait(4)}).PickHero(8).Go({"btn_transfer"}).Confirm().ExpectInStep();
  EXPECT_EQ(player.Hero(102).fateid, 1) << "another target keeps the source";
}

}  // namespace
}  // namespace support
