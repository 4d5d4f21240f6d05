// The hero tab's menu, feeding and reincarnation.

#include "tests/growth/Grower.hpp"
#include "ui/common/BagFullHandlingFrame.hpp"
#include "ui/screen4/MainList.hpp"

namespace support {
namespace {

constexpr const char* kFeed = "upgrade_pet.php";
constexpr const char* kFlash = "Strengthening_02";

// The second tap follows the first at once and has no effect, so the fates' category stays closed.
// Once that opens, the heroes' one closes and its mini buttons lie back behind the heading, hence
// the centre equal to heroes. Switching off hero fragments hides that button alone; the fates'
// page still opens.
TEST(HeroMenu, OneCategoryOpensAtATimeAndFragmentsFollowTheServer) {
  Grower player(Owning({}).With(
      [](server::World& world, server::Account&) { world.store.Shared<server::Switches>().pet_fragment_on = false; }));
  const Point heroes{300, 419}, fates{300, 539};
  player.OpenTab(Tab::Heroes).Tap(heroes).Tap(fates).Wait(1000);
  EXPECT_TRUE(player.Sees("fate_btn1.png")) << "a tap while the other category opens is ignored";
  EXPECT_FALSE(player.Sees("pet_fragment_btn.png"));
  EXPECT_EQ(player.Locate("pet_evolve_btn.png"), heroes + (Point{150, 50}));

  player.Tap(fates).Wait(1000);
  EXPECT_TRUE(player.Sees("pet_btn1.png"));
  EXPECT_EQ(player.Find("pet_evolve_btn.png").at(0).bounds.Centre(), heroes);
  player.Go({"fate_fragment_btn.png"});
  EXPECT_TRUE(player.Sees("combine_fragment"));
}

// Hero 101 starts at 15 and gains 620, which makes 635. Level 5 begins at 504, so 131 remain as
// experience within the level, and levels 3, 4 and 5 account for the three flashes. The foods are
// sent in the order they were picked, not in that of their uids.
TEST(Feeding, TheBarFlashesOnceALevelAndTheLevelSurvivesALogin) {
  Grower player(Owning({{.petid = 1, .level = 2}, {.petid = 57}, {.petid = 4}, {.petid = 8}}));
  player.Open("pet", "lvlup").PickHero(1).QuickSelect({Portrait(8), Portrait(57), Portrait(4)});
  EXPECT_TRUE(player.Reads("gold_cost", "300"));
  EXPECT_TRUE(player.Reads("Exp_gain", "620"));
  player.Tap("btn_lvlup").WaitFor("small_success.png").WaitFor("herolvlup.png");
  player.Wait(15000);

  // Levels 2, 5 and 6 begin at 15, 504 and 881.
  EXPECT_EQ(player.Hero(101).exp, 131);
  EXPECT_EQ(player.Heard(kFlash), 3);
  EXPECT_EQ(player.wire.Last(kFeed).Field("food"), "104;102;103");
  EXPECT_TRUE(player.Reads("Lvl", "5"));
  EXPECT_TRUE(player.Sees(std::to_string(kGold - 300)));
  EXPECT_EQ(player.Local().PetsInv.GetPetsCount(), 2);
  player.ExpectInStep().Restart();
  EXPECT_EQ(player.Hero(101).level, 5);
}

// The same food gives 750 at 150% and 1000 at 200%. At level 30 a roll of 19 raises the skill and
// 20 does not. The last case gains two levels, 3 to 5, in a single flash, and ends with no
// experience at the highest level.
TEST(Feeding, LuckSkillAndTheHighestLevelChooseTheShow) {
  struct Case {
    utils::PetInstance target;
    int food, roll;
    const char* popup;
    int level, exp, skill, flashes;
  };
  for (const Case& each : {
           Case{{.petid = 11, .level = 20}, 57, 10, "big_success_150.png", 20, 750, 1, 0},
           Case{{.petid = 11, .level = 20}, 57, kLucky, "super_success_200.png", 20, 1000, 1, 0},
           Case{{.petid = 1, .level = 30}, 2, 19, "skillSuccess.png", 30, 0, 2, 0},
           Case{{.petid = 1, .level = 30}, 2, 20, "small_success.png", 30, 0, 1, 0},
           Case{{.petid = 57, .level = 3}, 72, kUnlucky, "small_success.png", 5, 0, 1, 1},
       }) {
    SCOPED_TRACE(each.popup);
    Grower player(Owning({each.target, {.petid = each.food}}, {}, each.roll));
    player.Open("pet", "lvlup").PickHero(each.target.petid).QuickSelect({Portrait(each.food)});
    player.Tap("btn_lvlup").WaitFor(each.popup).Wait(4000).ExpectInStep();
    const utils::PetInstance hero = player.Hero(101);
    EXPECT_EQ(std::tuple(hero.level, hero.exp, hero.skilllevel, player.Heard(kFlash)),
              std::tuple(each.level, each.exp, each.skill, each.flashes));
    EXPECT_FALSE(player.Sees(each.popup));
  }
}

TEST(Feeding, SlotsKeepTheirGapsAndALostRequestIsSentAgainOnlyFromARebuiltPage) {
  Grower player(Owning({{.petid = 1}, {.petid = 57}, {.petid = 4}}));
  const auto choose = [&] {
    // Slot 5 is filled before slot 1, yet the request lists 103 and then 102: foods go by slot,
    // and the empty ones between are left out.
    player.Open("pet", "lvlup").PickHero(1).TapSlot(5).Go({Portrait(57)}).TapSlot(1).Go({Portrait(4)});
  };
  choose();
  EXPECT_TRUE(player.Reads("gold_cost", "100"));
  player.wire.Inject(kFeed, fault::Unreachable(), 4);
  player.Go({"btn_lvlup"}).Confirm();
  EXPECT_EQ(player.Hero(101).level, 1);
  const auto sent = player.wire.Count(kFeed);
  // Earlier sounds are cleared so that the one counted below belongs to the second press, which is
  // turned down without a request.
  player.TakeSounds();
  player.Go({"btn_lvlup"});
  EXPECT_EQ(player.wire.Count(kFeed), sent);
  EXPECT_EQ(player.Heard("Ui_cancel"), 1);

  choose();
  player.Go({"btn_lvlup"}).ExpectInStep();
  EXPECT_EQ(player.wire.Last(kFeed).Field("food"), "103;102");
  EXPECT_GT(player.Hero(101).level, 1);
}

// Foods 102 to 106 are chosen, and each but the last drops out for a reason of its own: 102 is
// gone, 103 locked, 104 in team 2, and 105 becomes the target itself. The request is left with 106
// alone.
TEST(Feeding, FoodsKeptUnderAnotherTabAreDroppedOnceTheyAreProtectedOrGone) {
  Grower player(Owning({{.petid = 1}, {.petid = 57}, {.petid = 4}, {.petid = 8}, {.petid = 72}, {.petid = 58}}));
  const auto openFromFullBag = [&](int petid) {
    player.OpenTab(Tab::Shop);
    auto& shop = player.Game().Get<ui::screen4::MainList>();
    shop.Register<ui::BagFullHandlingFrame>().Init(utils::Side::Pet);
    player.Go({"btn_lvlup"}).PickHero(petid);
  };
  openFromFullBag(1);
  player.QuickSelect({Portrait(57), Portrait(4), Portrait(8), Portrait(72), Portrait(58)});
  player.Local().PetsInv.RemovePetByUID(102);
  player.Local().PetsInv.GetPetByUID(103)->locked = true;
  player.Local().PlayerInv.UpdatePlayerTeam(2, 1, 104);

  openFromFullBag(72);
  player.Go({"btn_lvlup"});
  EXPECT_EQ(player.wire.Last(kFeed).Field("food"), "106");
}

/// Hero 2 needs two of hero 72 and one of hero 58.
Scenario ReadyToReincarnate(int level = 50) {
  // Uids run from 101 for hero 2 to 106 for hero 58. Of the copies of hero 72, 102 is in a team,
  // 103 locked, 104 carries a fate and 105 is plain.
  return Owning({{.petid = 2, .level = level, .locked = true, .fateid = 1, .fateexp = 70, .skilllevel = 3, .atk_bo = 4},
                 {.petid = 72},
                 {.petid = 72, .locked = true},
                 {.petid = 72, .fateid = 4},
                 {.petid = 72},
                 {.petid = 58}})
      .With([](server::Account& account) {
        account.player.teams[0] = {kLeader, 102, 106, -1, -1};
      });
}

TEST(Reincarnation, TheShowEndsOnTheNewFormAndATouchBringsBackTheMenu) {
  Grower player(ReadyToReincarnate());
  player.Open("pet", "evolve").PickHero(2);
  EXPECT_TRUE(player.Reads("gold_cost", "15000"));
  player.Go({"btn_evolve"}).Wait(1000).Tap(Point{300, 400});
  // The plain 105 comes before 104 with its fate. Locked 103 is left out, and 102 is passed over
  // while copies outside a team suffice; 106 is in the team too, but is the one hero 58 there is.
  EXPECT_EQ(player.wire.Last("reincar_pet.php").Field("material"), "105;104;106");
  EXPECT_EQ(player.Find("star.png").size(), 4);
  EXPECT_FALSE(player.SeesTabBar());

  player.Wait(6000);
  EXPECT_TRUE(player.Sees("No.0003"));
  EXPECT_TRUE(player.Reads("Lvl", "1"));
  EXPECT_EQ(player.Find("star.png").size(), 5);
  player.Tap(Point{300, 400}).Wait(1000).ExpectInStep();
  EXPECT_TRUE(player.SeesMenu() && player.SeesTabBar());
  const utils::PetInstance reborn{.petid = 3, .uid = 101, .locked = true, .fateid = 1, .fateexp = 70, .atk_bo = 4};
  EXPECT_EQ(player.Hero(101).ToText(), reborn.ToText()) << "the new form's other skill starts at level 1";
  EXPECT_EQ(player.Local().PlayerInv.gold, kGold - 15000);
}

TEST(Reincarnation, TheShowReadsTheFatesExperienceAsItStandsWhereTheDetailStopsAtTheRanks) {
  // An experience of 700 lies above the 500 shown as the limit, so a capped reading and a plain
  // one give different texts.
  Grower player(ReadyToReincarnate().With([](server::Account& account) { account.pets[101].fateexp = 700; }));
  player.Open("pet", "evolve").PickHero(2).Go({Portrait(2)});
  EXPECT_TRUE(player.Sees("500/500"));
  player.Go({"010.png", "btn_evolve"}).Wait(1000);
  EXPECT_TRUE(player.Sees("700/500"));
  player.Wait(6000);
  EXPECT_TRUE(player.Sees("No.0003") && player.Sees("700/500"));
}

TEST(Reincarnation, AShowThatIsLeftEarlyChangesTheHeroOnce) {
  // Hero 57 needs no material, and its next form has a next form too.
  for (const bool synchronised : {false, true}) {
    Grower player(Owning({{.petid = 57, .level = 5}}));
    player.Open("pet", "evolve").PickHero(57).Tap("btn_evolve").WaitFor("No.0057");
    // The local hero may already have been brought up to the server's hero 58 while the show runs.
    // Leaving must then not apply the change again, which would carry it on to the next form.
    if (synchronised) *player.Local().PetsInv.GetPetByUID(101) = player.OnServer().pets.at(101);
    player.Tap(Point{350, 895}).Wait(7000).ExpectInStep();
    EXPECT_EQ(player.Scene(), scenes::ShopTab.name);
    EXPECT_EQ(player.Hero(101).petid, 58);
    EXPECT_TRUE(player.SeesTabBar());
  }
}

// Skill level 2 survives the step from hero 1 to hero 2, whereas the step from hero 2 to hero 3
// puts the skill back to level 1.
TEST(Reincarnation, KeepsTheLevelOfASkillThatStays) {
  Grower player(Owning({{.petid = 1, .level = 30, .skilllevel = 2}, {.petid = 72}, {.petid = 57}}));
  player.Open("pet", "evolve").PickHero(1).Go({"btn_evolve"}).Wait(6000).ExpectInStep();
  EXPECT_EQ(std::pair(player.Hero(101).petid, player.Hero(101).skilllevel), std::pair(2, 2));
}

// The first case locks 106, the sole hero 58. In the second, level and gold are both short and the
// level is the one reported. The last is one gold under the price of 15000. None of them sends a
// request.
TEST(Reincarnation, NeedsItsMaterialsThenTheLevelThenTheGold) {
  const auto refusal = [](const Scenario& scenario, std::string_view notice) {
    Grower player(scenario);
    player.Open("pet", "evolve").PickHero(2).Go({"btn_evolve"});
    EXPECT_TRUE(player.Sees(notice)) << notice;
    EXPECT_EQ(player.wire.Count("reincar_pet.php"), 0);
  };
  refusal(ReadyToReincarnate().With([](server::Account& account) { account.pets[106].locked = true; }), "hero_reincar");
  refusal(ReadyToReincarnate(49).WithGold(0), "pet_lvl_not_max");
  refusal(ReadyToReincarnate().WithGold(14999), "not_enough_gold");
}

}  // namespace
}  // namespace support
