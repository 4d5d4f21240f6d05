// The server's rules around a monster battle, whatever the pages would have allowed.

#include "core/localdata/LocalData.hpp"
#include "platform/Random.hpp"
#include "tests/adventure/Adventurer.hpp"

namespace {

using namespace support;
using namespace testing;
using platform::Json;
using server::Account;

constexpr int kSuccess = 1, kRefused = 5;

/// Speaks to the server directly, in the session of the game.
class Caller : public Player {
 public:
  using Player::Player;

  // Hands the request to the server object itself, so none of the client's own checks come before
  // it. A reply that is not JSON ends the test at value().
  Json Post(const std::string& path, const std::string& fields) {
    return Json::Parse(Server()
                           .Respond({.method = "POST",
                                     .url = "http://host/vtmob_ios127/" + path + ".php",
                                     .body = SignedBody(fields)})
                           .body)
        .value();
  }
  // Sends forceclear=1 each time, which lets a test start one battle after another without ending
  // the one before.
  Json Start(std::string_view instance, int battle, std::string_view ally = "isfriend=-1") {
    return Post("battle/startbattle",
                fmt::format("instance={}&battle={}&leader=&{}&forceclear=1", instance, battle, ally));
  }
  // Without a key it uses the server's current one, as an honest client would; a test passes its
  // own to send a wrong proof.
  Json End(std::string_view instance, int battle, std::optional<std::string> key = {}) {
    if (!key) EditOnServer([&](server::World& world, Account&) { key = world.secretKey; });
    // The proof is the MD5 of key, instance and battle written one after the other: key K with
    // normal_001 and battle 1 hashes Knormal_0011.
    return Post("battle/endbattle", fmt::format("instance={}&battle={}&secret={}", instance, battle,
                                                platform::Md5(fmt::format("{}{}{}", *key, instance, battle))));
  }
};

TEST(BattleServer, RefusesABattleThatIsNotOpenToThePlayerAndChangesNothing) {
  // One event is still to open, one is over and one is running, whose first battle has used up
  // both of its plays.
  Caller player(Veteran()
                    .WithStamina(8)
                    .With(Event("activity_001", kHour, 2 * kHour, R"({"type": "normal"})"))
                    .With(Event("activity_002", -2 * kHour, -kHour, R"({"type": "normal"})"))
                    .With(Event("activity_003", -kHour, kHour, R"({"type": "normal", "times": 2})"))
                    .With([](Account& account) {
                      account.player.highest_normal = 102;
                      account.plays["activity_003_1"].total = 2;
                    }));
  // The last three rows name a battle or an instance that does not exist, or spell a real one as a
  // path. They are refused like the others, but without a reason to show.
  for (const auto& [instance, battle, reason] : std::vector<std::tuple<std::string, int, std::string>>{
           {"normal_001", 4, "battle_not_reached"},
           {"normal_002", 1, "battle_not_reached"},
           {"activity_001", 1, "activity_closed"},
           {"activity_002", 1, "activity_closed"},
           {"activity_003", 1, "max_activity_times"},
           {"activity_003", 5, "vtaccount_not_linked"},
           {"normal_001", 0, ""},
           {"normal_099", 1, ""},
           {"normal_001/../normal_001", 1, ""},
       }) {
    const Json reply = player.Start(instance, battle);
    EXPECT_EQ(reply["ret"].Int(), kRefused) << instance << battle;
    EXPECT_EQ(reply["reason"].Text(), reason) << instance << battle;
  }
  // Plays are counted for each battle, so the limit reached in battle 1 is not what stops this
  // one. The stamina of 8 comes back untouched and no play is counted.
  EXPECT_EQ(player.Start("activity_003", 2)["energy"].Int(), 8);
  EXPECT_EQ(player.OnServer().plays["activity_003_2"].total, 0);
  player.ExpectInStep();
}

TEST(BattleServer, OnlyTheOpenBattleIsContinuedOrEndedAndItIsPaidOnce) {
  Caller player(Veteran().WithPremium(0));
  const auto gold = player.OnServer().player.gold;
  // Nothing has been started yet, so there is nothing to end.
  EXPECT_EQ(player.End("normal_001", 1)["ret"].Int(), kRefused);
  player.Start("normal_001", 1);
  // The battle is open now, but the balance is 0.
  EXPECT_EQ(player.Post("user/continue_game", "")["ret"].Int(), kRefused);
  EXPECT_EQ(player.End("normal_001", 2)["ret"].Int(), kRefused);
  EXPECT_EQ(player.End("normal_001", 1, "a guess")["ret"].Int(), kRefused);
  // The refusals above must have left the battle open, or this rightful end would fail as well.
  const int coins = player.End("normal_001", 1)["loottable"]["coin_gain"].Int();
  EXPECT_GT(coins, 0);
  // The first end closed the battle, so its loot cannot be fetched twice.
  EXPECT_EQ(player.End("normal_001", 1)["ret"].Int(), kRefused);

  // Gives enough to pay with, so that the refusal to continue below is due to the closed battle
  // and not to the balance.
  player.EditOnServer([](Account& account) { account.player.bc = 100; });
  player.Start("normal_001", 1);
  EXPECT_EQ(player.Post("battle/losebattle", "instance=normal_001&battle=1")["ret"].Int(), kSuccess);
  EXPECT_EQ(player.End("normal_001", 1)["ret"].Int(), kRefused);
  EXPECT_EQ(player.Post("user/continue_game", "")["ret"].Int(), kRefused);
  // Two battles were started, but just the one that was won has paid.
  EXPECT_EQ(player.OnServer().player.gold, gold + coins);
  EXPECT_EQ(player.OnServer().player.bc, 100);
}

TEST(BattleServer, AFriendBringsTheMostPointsButOnlyOnceInAWhile) {
  Caller player;
  // Plays a whole battle, because the points are granted at its end and not when the ally is
  // chosen.
  const auto pointsWith = [&](std::string_view ally) {
    player.Start("normal_001", 1, ally);
    return player.End("normal_001", 1)["loottable"]["fp_gain"].Int();
  };
  EXPECT_EQ(pointsWith("isfriend=-1"), 0);
  EXPECT_EQ(pointsWith("isfriend=0"), 10);
  EXPECT_EQ(pointsWith("isfriend=1&friendid=6"), 10) << "no friend of this player";
  EXPECT_EQ(pointsWith("isfriend=1&friendid=5"), 20);
  // The same friend again within the interval brings nothing, not even the 10 of a stranger.
  EXPECT_EQ(pointsWith("isfriend=1&friendid=5"), 0);
  // One second past the interval, so the result does not depend on how its exact end is counted.
  player.SkipSeconds(player.Services().gameData.WholeConstant("FRIEND_USE_INTERVAL") + 1);
  EXPECT_EQ(pointsWith("isfriend=1&friendid=5"), 20);
}

TEST(BattleServer, ADailyLimitStartsAfreshTheNextDayAndATotalOneDoesNot) {
  // Both events stay open for 99 hours, so the next day nothing but the play limits can refuse.
  Caller player(Veteran()
                    .With(Event("activity_001", -kHour, 99 * kHour, R"({"type": "normal", "dailytimes": 1})"))
                    .With(Event("activity_003", -kHour, 99 * kHour, R"({"type": "normal", "times": 1})")));
  // A reply has data only when the battle was started; a refusal leaves it out.
  const auto admitted = [&](std::string_view instance) { return player.Start(instance, 1).Has("data"); };
  EXPECT_TRUE(admitted("activity_001") && admitted("activity_003"));
  // The first limit is for a day and the other for the whole event, yet both are used up by a
  // single play.
  EXPECT_FALSE(admitted("activity_001") || admitted("activity_003"));
  player.SkipSeconds(24 * kHour);
  EXPECT_TRUE(admitted("activity_001"));
  EXPECT_FALSE(admitted("activity_003"));
}

TEST(BattleServer, ExperienceCarriesOverSeveralLevelsAndRefillsTheStamina) {
  // 61 points are one short of the 62 that level 1 needs, so a single reward can pass two levels.
  Caller player(Veteran().WithStamina(5).With([](Account& account) {
    account.player.level = 1;
    account.player.exp = 61;
  }));
  player.EditOnServer(Event("activity_003", -kHour, kHour, R"({"type": "stamina"})"));
  ASSERT_TRUE(player.Start("activity_003", 1).Has("data"));
  // The halved cost is rounded down to 2, which leaves 3.
  EXPECT_EQ(player.OnServer().player.energy, 3) << "half of 5";
  const Json reply = player.End("activity_003", 1);
  // 61 + 240, less 62 and 163.
  EXPECT_EQ(reply["loottable"]["newlevel"].Int(), 3);
  EXPECT_EQ(reply["loottable"]["newexp"].Int(), 76);
  // The limit is worked out from the player as stored after the battle, so it is that of the new
  // level.
  EXPECT_EQ(reply["energy"].Int(), utils::LimitsOf(player.Services().gameData, player.OnServer().player).energy);
  EXPECT_FALSE(reply["loottable"].Has("mail") || reply["loottable"].Has("vtreward"));
}

}  // namespace
