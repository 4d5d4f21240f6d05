// The login award. The local server's card has 15 days, each with an award, of which today is the twelfth.

#include "server/Events.hpp"
#include "tests/social/Socialite.hpp"

namespace support {
namespace {

using namespace testing;
using platform::Json;
using server::Account;
using server::World;

// Replaces the account's stamps before the player starts. The list is captured by value because
// the edit runs after this function has returned.
Scenario WithStamps(std::vector<std::string> stamps) {
  return Veteran().With([stamps](World& world, Account& account) { server::StampsOf(world, account) = stamps; });
}

std::string Status(const Player& player, std::string_view count) {
  return player.Text("countdown_status").append(count);
}

TEST(StampCard, TheFirstLoginOfADayStampsAndAMissedStampCanBeBought) {
  // Moves the last stamped day back by one, so that this login is the first of a new day.
  Player player(Veteran().With([](Account& account) { --account.stampCard.day; }));
  Dismiss(player, "stamp_award_received").WaitFor(Status(player, "2/15"));
  EXPECT_THAT(SeenOf(player, {"1日", "15日", "16日"}), ElementsAre("1日", "15日"));
  EXPECT_EQ(player.Find("collected.png").size(), 2U);

  // The amount is shown only while the picture is held, and goes when it is let go.
  player.Down(player.Locate("countdown/goldIcon.png")).Wait(400);
  EXPECT_TRUE(player.Sees("4000"));
  EXPECT_FALSE(player.Up().Wait(400).Sees("4000"));
  player.Tap("portrait/P0058.png").WaitFor("hero_detail_bg.png").Return();
  player.Tap("F0005.png").WaitFor("No.005").Return();

  // The first bought stamp costs 2, so 1000 becomes 998.
  Dismiss(player.Tap("buy_stamp").Confirm(), "stamp_award_received").WaitFor(Status(player, "3/15")).WaitFor("998");
  OpenFriends(player, "mail").WaitFor("5魂石").ExpectInStep();
}

TEST(StampCard, ThePriceRisesWithEveryFiveBoughtAndEndsAtToday) {
  // Only the stamps marked b count as bought, so four are. The price is 2 for the fifth, 4 for the
  // sixth to the tenth and 6 for the eleventh.
  Player player(WithStamps({"1", "b", "b", "b", "b"}));
  OpenSetting(player, "login_award");
  utils::Amount balance = 1000;
  for (const int price : {2, 4, 4, 4, 4, 4, 6}) {
    player.Tap("buy_stamp").WaitFor(fmt::format("要花費{}顆魂石", price)).Confirm();
    Dismiss(player, "stamp_award_received").ExpectInStep();
    EXPECT_EQ(player.Local().PlayerInv.bc, balance -= price);
  }
  // Five stamps and seven more make twelve, which is today, so nothing is left to buy.
  Dismiss(player.Tap("buy_stamp"), "no_need_buy_stamp");
  // Asked directly, the server gives the same reason.
  EXPECT_EQ(Send(player, "countdown/BuyStamp.php", {{"countdown", "1"}})["reason"].Text(), "no_need_buy_stamp");
}

TEST(StampCard, CopesWithARefusalAnUnknownHeroAndAnEventThatIsOver) {
  // One bc is less than the lowest price of 2.
  Player player(Veteran().WithPremium(1));
  Dismiss(OpenSetting(player, "login_award").Tap("buy_stamp").Confirm(), "stamp_not_affordable").ExpectInStep();

  // Another server's event of 20 days.
  Json event = *Json::Parse(R"({"id": 1, "startdate": "2031-02-20", "enddate": "2031-03-11",
                                "award": {"1": {"pet": "9999"}}})");
  Synchronise<protocol::CountdownCategory>(player, Json::Object({{"count_down", event}}));
  // Taps the award above the label of day 1. Its hero is unknown, so the card must stay open.
  OpenSetting(player, "login_award").Tap(player.Locate("1日") - Point{0, 55}).Settle();
  EXPECT_THAT(SeenOf(player, {"15日", "16日", "unknown.png"}), ElementsAre("15日"));
  // 20 February to 11 March, both included, is 9 + 11 = 20 days.
  EXPECT_TRUE(player.Sees(Status(player, "0/20")));

  // Over for more than a day, it keeps its dates.
  Synchronise<protocol::CountdownCategory>(player, Json::Object({{"count_down", event.Set("enddate", "2031-02-25")}}));
  EXPECT_THAT(SeenOf(OpenSetting(player, "login_award"), {"1日", "期間：02.20-02.25"}),
              ElementsAre("期間：02.20-02.25"));
  // The button still asks its question after the end, and Cancel leaves it at that.
  player.Tap("buy_stamp").WaitFor("confirm_buy_stamp_msg").Cancel();
}

}  // namespace
}  // namespace support
