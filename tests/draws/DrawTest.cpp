/*
 * Plays the draw wheel and the shop as a player would, by taps and drags on the screen, against a
 * server whose account can be prepared and whose replies can be spoiled on the way. A test sets up
 * the account, opens a tab, confirms a purchase and then compares the screen, the local stores,
 * the requests sent and often the server's account. Faults have to be injected before the tap that
 * sends the request.
 */
#include "core/Services.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "tests/core/AccountPages.hpp"
#include "tests/support/Player.hpp"
#include "ui/screen3/DrawFrames.hpp"

namespace {

using namespace support;
using platform::Json;
using testing::Contains;
using testing::IsEmpty;

// Fixed places on the screen, which have to follow any change of the layout: the centre and the
// top of the ring of drawn items, and the column in which the paw is pulled.
constexpr Point kCentreOfCircle{300, 599};
constexpr Point kTopOfCircle{300, 399};
constexpr double kPawX = 216;

Player& OpenDraw(Player& player, std::string_view segment) { return player.OpenTab(Tab::Draws).Tap(segment); }

/// Pulls the paw, and waits for the end of the reveal.
Player& Pull(Player& player) {
  // The drag covers 180 units, far more than the 86 that set the machine going. 010.png is awaited
  // as the sign that the reveal is over.
  player.WaitFor("cathand.png").Wait(500).Drag({kPawX, 380}, {kPawX, 560});
  player.Locate("010.png");
  return player.Wait(500);
}

// Gives the last match in the order of Visible, so a picture listed later wins over those before
// it. The result is empty if no resource picture covers the point.
std::string PictureAt(const Player& player, Point at) {
  std::string top;
  for (const Seen& seen : player.Visible()) {
    if (!seen.isText && seen.name.starts_with("resource/") && seen.bounds.Contains(at)) top = seen.name;
  }
  return top;
}

Fault Drawing(const char* list, std::vector<Json> items) {
  // Runs only when a reply arrives, hence the copies. Of list just the pointer is copied, so it
  // should be a literal.
  return fault::Edit([=](Json& reply) { reply.Set(list, Json::Array(items)); });
}

TEST(Draws, ASingleHeroIsRevealedPaidForAndInTheBag) {
  Player player(Veteran().WithPremium(30));
  const int owned = player.Local().PetsInv.GetPetsCount();
  OpenDraw(player, "spinner/btn_1.png").Tap("epic_1time").Confirm();

  // A pull of 85 units is not enough, and three seconds without the starting sound prove it; 86
  // is.
  player.Drag({kPawX, 380}, {kPawX, 465}).Wait(3000);
  EXPECT_THAT(player.TakeSounds(), testing::Not(Contains("Gashapon_start.mp3")));
  player.Drag({kPawX, 380}, {kPawX, 466}).Locate("spinner/draw1.png");

  // The draw is random, so the hero to look for is read from the reply.
  const int petid = player.wire.Last("draw_pet.php").Reply()["pets"].At(0)["petid"].Int();
  const utils::PetUtils pets(player.Services().gameData);
  EXPECT_GE(pets.GetPetRarity(petid), 3);
  player.Tap(pets.GetPetImgPath(petid)).WaitFor(pets.GetPetName(petid)).Return().Return();
  // The single draw took all 30, so the next tap is turned down for lack of bc.
  EXPECT_TRUE(player.Sees("持有魂石:0"));
  EXPECT_EQ(player.Local().PetsInv.GetPetsCount(), owned + 1);
  player.Tap("epic_1time").WaitFor("not_enough_bc").ExpectInStep();
}

TEST(Draws, ADrawWhoseReplyWasSpoiledIsRevealedWhenAskedAgainAfterItsPriceHasBeenFetched) {
  Player player(Veteran().WithPremium(30));
  const int owned = player.Local().PetsInv.GetPetsCount();
  // The server has carried out the draw by the time its reply is garbled: the price is gone, but
  // the game never learns which hero it bought.
  player.wire.Inject("draw_pet.php", fault::Garbled());
  OpenDraw(player, "spinner/btn_1.png").Tap("epic_1time").Confirm().WaitFor("訊號不良，請重試").Confirm();
  // Back after a while, the player's record shows the price taken, and the drawn hero is not yet known.
  player.Suspend().SkipSeconds(2 * utils::kSecondsPerHour).Resume().Settle();
  // The case depends on this: with a balance of 0 a new draw would be refused, so the tap below
  // gets through only as a repeat of the unfinished one.
  ASSERT_EQ(player.Local().PlayerInv.bc, 0);

  player.Tap("spinner/btn_1.png").Tap("epic_1time").Confirm();
  Pull(player);
  EXPECT_EQ(player.Local().PetsInv.GetPetsCount(), owned + 1);
  // Two requests but one hero more on either side, so the repeat was answered with the first draw
  // and not with a second.
  EXPECT_EQ(player.wire.Count("draw_pet.php"), 2);
  EXPECT_EQ(player.OnServer().pets.size(), static_cast<std::size_t>(owned + 1));
}

TEST(Draws, ADrawLostByOneAccountLeavesTheNextToBeJudgedByItsOwnBalance) {
  Player player(Veteran().WithPremium(30).With(
      [](server::World& world, server::Account&) { AddNamedVeteran(world, "bobby", "secret").player.bc = 0; }));
  // Four failures use up the tries of a single tap, after which the message appears.
  player.wire.Inject("draw_pet.php", fault::Unreachable(), 4);
  OpenDraw(player, "spinner/btn_1.png").Tap("epic_1time").Confirm().WaitFor("訊號不良，請重試").Confirm();
  const int sent = player.wire.Count("draw_pet.php");

  LogOut(player);
  player.WaitForTitle();
  player.Tap("cover_logo.png");
  LogInAs(player, "bobby", "secret").FinishLogIn();
  OpenDraw(player, "spinner/btn_1.png").Tap("epic_1time").WaitFor("not_enough_bc");
  // If the first account's unfinished draw were still pending, this tap would be sent whatever the
  // balance. The unchanged count shows that bobby's 0 was judged instead.
  EXPECT_EQ(player.wire.Count("draw_pet.php"), sent);
}

TEST(Draws, APremiumTenDrawBringsElevenWithTheRarestLastUntilThePurseIsEmpty) {
  // Enough for two ten-draws of 300 but one short of a third: 899 - 600 = 299.
  Player player(Veteran().WithPremium(899));
  const auto allFit = [&] { return player.Local().FragmentInv.GetAllFitCount(utils::Side::Fate); };
  const utils::Amount before = allFit();
  OpenDraw(player, "spinner/btn_3.png").Tap("epic_10time").WaitFor("另贈萬能碎片 11 個").Confirm();
  Pull(player);

  const utils::FateUtils fates(player.Services().gameData);
  const std::vector<Json> drawn = player.wire.Last("draw_fate.php").Reply()["fate"].Items();
  ASSERT_EQ(drawn.size(), 11U);
  // Among cards of equal rank max returns the first, and that is the one expected in the centre.
  const Json rarest =
      std::ranges::max(drawn, {}, [&](const Json& card) { return fates.GetFateRank(card["fateid"].Int()); });
  EXPECT_EQ(PictureAt(player, kCentreOfCircle), fates.GetFateIconPath(rarest["fateid"].Int()));

  Pull(player.Tap("spinner/draw10.png").Settle()).Tap("spinner/draw10.png").WaitFor("not_enough_bc");
  EXPECT_EQ(player.wire.Count("draw_fate.php"), 2);
  // Each ten-draw adds 11 all-fit fragments.
  EXPECT_EQ(allFit(), before + 22);
  player.ExpectInStep();
}

TEST(Draws, TheCatNeedsEventPointsAndEachMixedItemOpensItsOwnKindOfPage) {
  Player poor(Veteran().With([](server::Account& account) { account.player.vteventpoint = 0; }));
  OpenDraw(poor, "transparent.png").WaitFor("need_vteventpoint");

  Player player;
  // Covers both spellings of numbers, a uid shared by a fate and a hero, a type of 7 and a hero
  // number, 9999, far from the others. Tapping the first and the last item shows that each opens
  // the page of its own kind.
  player.wire.Inject("draw_eventpoint.php",
                     Drawing("loot", {Json::Object({{"type", "1"}, {"uid", "900"}, {"fateid", "130"}}),
                                      Json::Object({{"type", 7}, {"uid", 901}, {"petid", 1}}),
                                      Json::Object({{"type", 2}, {"uid", 902}, {"petid", 9999}}),
                                      Json::Object({{"type", 2}, {"uid", 900}, {"petid", 245}})}));
  Pull(OpenDraw(player, "transparent.png").Tap("eventpoint_10time").Confirm());
  player.Tap(kTopOfCircle).WaitFor("No.130").Return();
  player.Tap("portrait/P0245.png").WaitFor("No.0245").Return();
  EXPECT_FALSE(player.Sees("unknown.png"));

  // The last spin was a fast one, which nothing else would ever end.
  player.TakeSounds();
  EXPECT_THAT(player.Wait(3000).TakeSounds(), IsEmpty());
}

TEST(Draws, TheCatComesBackWholeAndPressableFromItsZoom) {
  Player player;
  OpenDraw(player, "transparent.png").WaitFor("eventpoint_10time");
  // A way back that shows the wheel as it was left, rather than building it anew.
  player.Game().Get<ui::screen3::EventPointDrawFrame>().Back();
  // Half a second lets the zoom end. A scale or alpha short of 1 would mean that the cat was left
  // partway, and the tap that follows shows that it still reacts.
  const platform::Object glowing = player.Wait(500).Find("spinner/spinner_cat_on.png").at(0).object;
  EXPECT_EQ(glowing.XScale(), 1);
  EXPECT_EQ(glowing.Alpha(), 1);
  player.Tap("transparent.png").WaitFor("eventpoint_10time");
}

TEST(Draws, TheCatHeldWhileItsPageOpensOpensNothingWhenLetGo) {
  Player player;
  const Point cat = player.OpenTab(Tab::Draws).Locate("transparent.png");
  // The tap starts the opening and the hold keeps a finger on the cat while it runs. The tabs are
  // changed in between, so a release that still acted would show up on the new wheel.
  player.Tap(cat).Hold(cat, 1100);
  player.OpenTab(Tab::Settings).OpenTab(Tab::Draws);
  EXPECT_TRUE(player.Sees("gashapon"));
  EXPECT_FALSE(player.Sees("draw_eventpoint_fatehero")) << "the wheel's page from before is gone";
}

TEST(Draws, ARefusalReturnsToTheWheelAndAnEmptyDrawToItsPage) {
  Player player;
  player.wire.Inject("draw_pet.php", Drawing("pets", {}));
  OpenDraw(player, "spinner/btn_4.png").Tap("normal_1time").Confirm();
  EXPECT_TRUE(player.Sees("持有友情點:4800"));

  // Only the server knows of the lower balance, so the game still sends the draw. The refusal
  // leads back to the wheel, and the local fp is then the server's 1.
  player.EditOnServer([](server::Account& account) { account.player.fp = 1; });
  player.Tap("normal_1time").Confirm().WaitFor("gashapon");
  EXPECT_EQ(player.Local().PlayerInv.fp, 1);
}

TEST(Draws, AnEventsBannerShowsOnThePageOfItsCurrencyOnly) {
  Player player;
  OpenDraw(player, "spinner/btn_4.png").Settle();
  EXPECT_FALSE(player.Sees("draw_pet_activity"));
  player.Return().Tap("spinner/btn_1.png").Settle();
  EXPECT_TRUE(player.Sees("02.28 00:00 ~ 03.07 00:00"));
  player.Tap("portrait/P0104.png").WaitFor("No.0104").Return().WaitFor("draw_pet_activity");
}

TEST(Draws, ABannerShowsAllOfALongListOfFeaturedHeroes) {
  const auto featureMore = [](Json& reply) {
    std::string text = reply.Dump();
    // Puts five more heroes before the two that the event features, so 104 stays the last of seven
    // and has to remain visible and tappable. A reply without this list passes unchanged.
    if (const auto at = text.find("92,104"); at != text.npos) text.insert(at, "201,202,203,204,205,");
    reply = *Json::Parse(text);
  };
  Player player;
  // Data may be synchronized more than once, so the edit applies to each reply; the restart makes
  // the game read the longer list.
  player.wire.Inject("synchronize_data.php", fault::Edit(featureMore), Wire::kAlways);
  player.Restart();
  OpenDraw(player, "spinner/btn_1.png").Settle();
  EXPECT_TRUE(player.Sees("portrait/P0205.png"));
  player.Tap("portrait/P0104.png").WaitFor("No.0104");
}

TEST(Shop, RefillIsPaidOnceAndSurvivesARestart) {
  Player player(Veteran().WithStamina(3).WithPremium(100));
  player.OpenTab(Tab::Shop).Tap("buy_energy").Confirm().WaitFor("buy_energy_success").Confirm();
  player.Tap("buy_energy").WaitFor("energy_already_max");
  player.Restart();
  // The refill cost 5 of the 100, and the refused second tap nothing.
  EXPECT_THAT(player.VisibleTexts(), testing::IsSupersetOf({"51/51", "95"}));
}

TEST(Shop, APurchaseWhoseReplyIsSpoiledIsPaidOnceWhenTappedAgain) {
  // One garbled reply is enough for the message, whereas lost replies are retried until the
  // fourth. Either way the next tap needs one request more, 2 or 5 in all, and the bag grows by
  // one.
  const std::vector<std::tuple<std::string, Fault, int>> cases{{"a reply that is not JSON", fault::Garbled(), 1},
                                                               {"every reply lost", fault::ReplyLost(), 4}};
  for (const auto& [name, spoil, times] : cases) {
    SCOPED_TRACE(name);
    Player player(Veteran().WithPremium(100));
    const auto bags = player.OnServer().player.bagexpand;
    player.wire.Inject("buy_pet_bag.php", spoil, times);
    player.OpenTab(Tab::Shop).Tap("buy_hero_bag").Confirm().WaitFor("訊號不良，請重試").Confirm();
    player.Tap("buy_hero_bag").Confirm().Confirm().ExpectInStep();
    EXPECT_EQ(player.OnServer().player.bagexpand, bags + 1);
    EXPECT_EQ(player.wire.Count("buy_pet_bag.php"), times + 1);
  }
}

TEST(Shop, StaminaAboveTheMaximumIsNotRefilledDown) {
  Player player(Veteran().WithStamina(80));
  player.OpenTab(Tab::Shop).Tap("buy_energy").WaitFor("energy_already_max");
}

TEST(Shop, EachBagGrowsToItsLimitAndNoFurther) {
  Player player(Veteran().WithPremium(19).With([](server::Account& account) {
    // Each counter starts one below its limit, so the first purchase goes through and the second
    // meets the limit. Three purchases at 5 leave 19 - 15 = 4.
    account.player.bagexpand = 51;
    account.player.friendexpand = 9;
    account.player.fateexpand = 33;
  }));
  player.OpenTab(Tab::Shop);
  for (const auto& [row, limit] : {std::pair("buy_hero_bag", "hero_bag_limit"),
                                   {"buy_friend", "friend_bag_limit"},
                                   {"buy_fate_bag", "fate_bag_limit"}}) {
    player.Tap(row).Confirm().Confirm().Tap(row).WaitFor(limit).Confirm().ExpectInStep();
  }
  EXPECT_EQ(player.Local().PlayerInv.bc, 4);
}

TEST(Shop, AShortBalanceSendsNothingAndARefusalFetchesThePlayer) {
  Player player(Veteran().WithPremium(5));
  // The game still believes in 5, so the first tap is sent and refused. That brings the real 4,
  // and the second tap is stopped without a request.
  player.EditOnServer([](server::Account& account) { account.player.bc = 4; });
  player.OpenTab(Tab::Shop).Tap("buy_friend").Confirm().ExpectInStep();
  player.Tap("buy_friend").Confirm().WaitFor("not_enough_bc");
  EXPECT_EQ(player.wire.Count("buy_friend_bag.php"), 1);
}

}  // namespace
