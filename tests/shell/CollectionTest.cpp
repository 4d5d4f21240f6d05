// The hero and fate bags, with their cards, sales and galleries.

#include "core/Services.hpp"
#include "tests/support/Player.hpp"
#include "ui/Layout.hpp"

namespace {

using namespace support;
using platform::Json;

// Works the hero and fate bags and their galleries through the pages, with small known bags so
// that counts and prices can be checked exactly. Both opening helpers start from the tab, so a
// test can call them again from another bag page, and they return the same player for further
// taps. Sales and locks go to the server, after which the tests look at the screen, the local
// record and whether client and server still agree. Some tests change the server's data or reply
// to make the two differ first.
Player& OpenHeroes(Player& player, const std::string& button) {
  return player.OpenTab(Tab::Heroes).Tap("pet_btn1.png").Wait(800).Tap("pet_" + button + "_btn.png").Settle();
}

// The button's word becomes part of the image name: "sell" taps fate_sell_btn.png. The wait lets
// the menu's buttons arrive before one is touched.
Player& OpenFates(Player& player, const std::string& button) {
  return player.OpenTab(Tab::Heroes).Tap("fate_btn1.png").Wait(800).Tap("fate_" + button + "_btn.png").Settle();
}

// Looks at the first match only; at() throws if the image is not shown, which fails the test.
double AlphaOf(const Player& player, std::string_view image) { return player.Find(image).at(0).object.Alpha(); }

/// The team, and one each of a few other heroes and cards.
Scenario SmallBags() {
  // The team must stay, as its heroes cannot be sold. With five in the team and four added there
  // are nine heroes, and four cards.
  return Veteran().With([](server::Account& account) {
    std::erase_if(account.pets, [&](const auto& entry) { return !account.InTeam(entry.first); });
    account.fates.clear();
    for (const int petid : {1, 5, 57, 193}) account.AddPet(petid, 2);
    for (const int fateid : {1, 3, 4, 130}) account.AddFate(fateid);
  });
}

TEST(HeroBag, SortsLocksShowsDetailsAndSellsWhatIsFree) {
  Player player(SmallBags());
  OpenHeroes(player, "bag").Tap("sort").Tap("sort_cost").WaitFor("Cost 5");
  EXPECT_NEAR(player.Find("sort_cost").at(0).bounds.right, APP_WIDTH - RETURN_BTN_WIDTH, 1);
  player.Tap("portrait/P0001.png").Tap("lock").WaitFor("lock_success").Confirm();
  EXPECT_EQ(player.Find("locked.png").size(), 1U);

  // Hero 245 is a team member, since it is not among those added. Holding it opens its details,
  // where the stars arrive only after a while.
  player.Hold(player.Locate("portrait/P0245.png"), 800);
  EXPECT_FALSE(player.WaitFor("No.0245").Sees("star.png"));
  EXPECT_EQ(player.Wait(2000).Find("star.png").size(), 4U);
  player.Return();

  OpenHeroes(player, "sell");
  // Both are dimmed for different reasons: the first is locked, the other is in the team.
  EXPECT_EQ(AlphaOf(player, "portrait/P0001.png"), 0.3);
  EXPECT_EQ(AlphaOf(player, "portrait/P0245.png"), 0.3);
  // The tap on 245 selects nothing. The second tap on 5 takes it out again, so only 193 and 57 are
  // sold: 9 - 2 = 7.
  player.Tap("portrait/P0245.png").Tap("portrait/P0193.png").Tap("portrait/P0005.png").Tap("portrait/P0057.png");
  player.Tap("portrait/P0005.png").WaitFor("背包空間：7/40").Tap("btn_select").Confirm();
  EXPECT_THAT(player.VisibleTexts(), testing::IsSupersetOf({"英雄背包", "7/40"}));
  EXPECT_GT(player.Local().PlayerInv.gold, 500000);
  player.ExpectInStep();
}

TEST(HeroBag, ARefusedSaleRedrawsTheBagAndAGainThatIsMissingIsFetched) {
  Player player(SmallBags());
  OpenHeroes(player, "sell").Tap("portrait/P0193.png");
  // Removed only on the server, so the client still offers a hero that is gone. The refusal must
  // bring the bag up to date.
  player.EditOnServer([](server::Account& account) {
    std::erase_if(account.pets, [](const auto& entry) { return entry.second.petid == 193; });
  });
  EXPECT_FALSE(player.Tap("btn_select").Confirm().Sees("portrait/P0193.png"));

  // The gain is not a number, so the client cannot add it up and has to fetch its gold to agree
  // with the server again.
  player.wire.Inject("sell_pet.php", fault::Edit([](Json& reply) { reply.Set("goldgain", "plenty"); }));
  OpenHeroes(player, "sell").Tap("portrait/P0057.png").Tap("btn_select").Confirm().ExpectInStep();
}

TEST(HeroBag, ARefusedLockSaysSoAndChangesNothing) {
  Player player(SmallBags());
  // The lock may be drawn only after the server has accepted it.
  player.wire.Inject("lock_pet.php", fault::Ret(5));
  OpenHeroes(player, "bag").Tap("portrait/P0001.png").Tap("lock").WaitFor("lock_failed").Confirm();
  EXPECT_FALSE(player.Sees("locked.png"));
}

TEST(FateBag, SortsLocksSellsAndDecomposes) {
  Player player(SmallBags().With([](server::Account& account) { account.AddFate(7), account.AddFate(10); }));
  OpenFates(player, "bag").Tap("sort").Tap("sort_fateid").WaitFor("No.130");
  EXPECT_NEAR(player.Find("sort_fateid").at(0).bounds.right, APP_WIDTH - RETURN_BTN_WIDTH, 1);
  player.Tap("F0130.png").Tap("lock").WaitFor("lock_success").Confirm();

  // Card 130 is locked and adds nothing to the price; 7 and 10 make the 400. Of six cards four
  // remain, and the gold goes from 500000 to 500400.
  OpenFates(player, "sell").Tap("F0130.png").Tap("F0007.png").Tap("F0010.png").WaitFor("售價合計：400");
  player.Tap("btn_select").Confirm().WaitFor("4/30");
  EXPECT_EQ(player.Local().PlayerInv.gold, 500400);

  OpenFates(player, "fragment").Tap("decompose").Tap("F0001.png").Tap("F0003.png").WaitFor("獲得星塵：400");
  player.Tap("btn_select").Confirm().WaitFor("decompose_fate_success").Confirm();
  // The 400 gained are added to the 120 already held.
  EXPECT_EQ(player.Local().FragmentInv.GetAllFitAshCount(utils::Side::Fate), 520);
  player.ExpectInStep();
}

TEST(FateBag, ALongPressThatIsCutShortByLeavingOpensNothing) {
  Player player(SmallBags());
  // The press is still too short when the scene changes, and the finger stays down well past the
  // time at which the page would have opened.
  player.Down(OpenFates(player, "bag").Locate("F0001.png")).Wait(300);
  player.Platform().scenes.GotoScene(scenes::ShopTab.name);
  EXPECT_FALSE(player.Wait(1500).Up().Sees("No.001"));
}

TEST(Bags, ALateReleaseAfterASmallScrollIsALongPressAndAnEarlyOneIsNoTap) {
  struct Case {
    bool fates;
    double heldMs;
    /// The page of a long press, or nothing at all.
    bool opens;
  };
  // The times lie on both sides of each limit: a card needs more than 850 ms and at most 1200, a
  // hero more than 100 and at most 850.
  for (const auto& [fates, heldMs, opens] :
       {Case{true, 1200, true}, Case{true, 850, false}, Case{false, 850, true}, Case{false, 100, false}}) {
    SCOPED_TRACE(fmt::format("{} held {} ms", fates ? "card" : "hero", heldMs));
    Player player(SmallBags());
    const Point at =
        fates ? OpenFates(player, "bag").Locate("F0001.png") : OpenHeroes(player, "bag").Locate("portrait/P0245.png");
    // Moving 12 down is enough for the release not to count as a tap, but too little to end the
    // long press.
    player.Down(at).Move(at + Point{0, 12}).Wait(heldMs).Up().Wait(1000);
    EXPECT_FALSE(player.Sees("lock")) << "the tap's page, which has a lock button";
    EXPECT_EQ(player.Sees(fates ? "No.001" : "No.0245"), opens);
  }
}

TEST(Gallery, RemembersASoldHeroForItsAccountAndAShorterListIsNotScrolledPastItsEnd) {
  Player player(SmallBags());
  player.OpenTab(Tab::Draws).Tap("spinner/btn_4.png").Tap("normal_1time").Confirm().Restart();
  // Restarting after the sale shows that the memory of the hero outlasts both the hero and the
  // session.
  OpenHeroes(player, "sell").Tap("portrait/P0005.png").Tap("btn_select").Confirm().Restart();

  player.OpenTab(Tab::Settings).ScrollTo("hero_book").Tap("hero_book").Settle();
  EXPECT_EQ(AlphaOf(player, "portrait/P0001.png"), 1);
  EXPECT_EQ(AlphaOf(player, "portrait/P0005.png"), 0.5);
  EXPECT_TRUE(player.Sees("unknown.png"));

  // The long gallery is left scrolled down. The short bag must not take over that offset, or none
  // of its rows would be in view.
  player.ScrollTo("portrait/P0245.png").Return();
  EXPECT_FALSE(OpenHeroes(player, "bag").Find("heroList/icon_bg.png").empty());

  // The user is changed before loading, because the state belongs to the account: hero 57 is owned
  // by the first one and unknown to the other.
  player.Local().SetUser(player.Local().UserID + 1);
  player.Local().gallery.loadState();
  EXPECT_FALSE(player.Local().gallery.OnceOwnedPet(57));
}

TEST(Gallery, ACardNeverOwnedShowsItsQuestionMarkAlone) {
  Player player(SmallBags());
  player.OpenTab(Tab::Settings).ScrollTo("fate_book").Tap("fate_book").Settle();
  const std::vector<Seen> unknown = player.Find("unknown.png");
  // Without a question mark the loops below would compare nothing and pass.
  ASSERT_FALSE(unknown.empty());
  for (const std::string_view background : {"fate/bg_top.png", "fate/bg_btm.png"}) {
    for (const Seen& cell : player.Find(background)) {
      for (const Seen& mark : unknown) EXPECT_FALSE(cell.bounds.Contains(mark.bounds.Centre())) << background;
    }
  }
}

}  // namespace
