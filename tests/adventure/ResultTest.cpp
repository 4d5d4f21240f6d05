// What the start and the result make of unusual replies, and where the result leads.

#include "game/Battle.hpp"
#include "rules/utils/globalVariables.hpp"
#include "tests/adventure/Adventurer.hpp"

namespace {

using namespace support;
using namespace testing;
using platform::Json;
using server::Account;

// The text is parsed when the fault is built, so malformed JSON fails there and not in the middle
// of a reply. Setting one key leaves the rest of the server's reply as it came.
Fault WithLoot(std::string_view loottable) {
  return fault::Edit([loot = Json::Parse(loottable).value()](Json& reply) { reply.Set("loottable", loot); });
}

// Three refused setups come first, each leaving the player on the battle tab, and then the same
// battle is started with its first reply lost.
TEST(BattleStart, AnUnplayableSetupStaysOutAndALostReplyIsChargedOnce) {
  Adventurer player(Veteran().WithStamina(10));
  player.OpenStory("normal_001").Prepare("normal_001_1");
  // In order: no round at all, a round without its closing bar, and a closed round whose monster
  // is 999. All three come with a ret of 1, so it must be the setup itself that keeps the battle
  // out.
  for (const char* setup : {"", "1,0,0,0,0,?,0,0,0,0,0", "999,0,0,0,0,?,0,0,0,0,0,|"}) {
    player.wire.Inject("startbattle.php", fault::Reply(Json::Object({{"ret", 1}, {"data", setup}})));
    player.Tap("btn_battle").Settle().Confirm();
    EXPECT_EQ(player.Scene(), scenes::BattleTab.name) << setup;
  }
  player.wire.Inject("startbattle.php", fault::ReplyLost());
  player.Start();
  // Ten points less the battle's three leave 7. A second charge for the repeated request would
  // leave 4.
  EXPECT_EQ(player.OnServer().player.energy, 7);
}

TEST(BattleStart, AnAbandonedBattleIsClearedWithoutAQuestion) {
  // The account still has another instance open, so the start has to ask the server to clear it.
  Adventurer player(Veteran().With([](Account& account) { account.player.instanceid = "normal_002_1"; }));
  player.OpenStory("normal_001").Prepare("normal_001_1").Start();
  // The dollar sign pins forceclear to the end of the body, and the digits demand a real ally's
  // number.
  EXPECT_THAT(player.wire.Last("startbattle.php").body, ContainsRegex("&isfriend=1&friendid=[0-9]+&forceclear=1$"));
  EXPECT_EQ(player.OnServer().player.instanceid, "normal_001_1");
}

TEST(AllyChoice, WithNobodyToChooseTheBattleGoesWithoutAnAlly) {
  Adventurer player(Veteran().With([](Account& account) { account.friends.clear(); }));
  // The inventory is asked for afresh on each pass, so no iterator has to survive the removal.
  while (!player.Local().HelperInv.GetInv().empty()) {
    player.Local().HelperInv.RemoveHelperByUID(player.Local().HelperInv.GetInv().begin()->first);
  }
  player.OpenStory("normal_001").Tap("normal_001_1").WaitFor("battle_prep").Settle();
  player.Start().Win().WatchTheResult().Confirm().WaitFor("normal_001_1").Settle().ExpectInStep();
  // -1 stands for a battle without an ally, where the test above expects 1 and a friendid.
  EXPECT_EQ(player.wire.Last("startbattle.php").Field("isfriend"), "-1");
  // The loop emptied this inventory, so whatever it holds now arrived after the battle was sent
  // for.
  EXPECT_GE(player.Local().HelperInv.GetInv().size(), 3u);
}

// The loot mixes items the game knows with a pet 9999, a fate 9999 and a fragment called nonsense,
// none of which may take a place in the list. Seven remain: pet 21, petplus 22, fate 9, three
// fragments and the vtreward.
TEST(BattleResult, CountsUpEveryLevelAndShowsEveryKnownItem) {
  Adventurer player(Veteran());
  player.wire.Inject("endbattle.php", WithLoot(R"({"coin_gain": "77", "newlevel": "33", "newexp": "10", "vtreward": 1,
    "pet": [{"uid": "900", "petid": "21", "level": "1"}, {"uid": "901", "petid": "9999", "level": "1"}],
    "petplus": [{"uid": "902", "petid": "22", "level": "1"}],
    "fate": [{"uid": "903", "fateid": "9"}, {"uid": "904", "fateid": "9999"}],
    "fragment": [{"name": "P23", "amount": "1"}, {"name": "F12", "amount": "1"}, {"name": "petallfit", "amount": "1"},
                 {"name": "nonsense", "amount": "1"}]})"));
  player.OpenStory("normal_001").Prepare("normal_001_1").Start().Win();
  // Two more fills of 1000 ms and three pauses of 1500 ms follow the first level-up.
  EXPECT_TRUE(player.WaitFor("player_lvlup").Wait(6300).Sees("player_lvlup"));
  // The wait of 6300 ms ended 200 short of the 2 × 1000 + 3 × 1500 = 6500 ms that the remaining
  // count takes, so the level-up sign still had to be there.
  player.WatchTheResult();
  // The 10 points of newexp are already taken off: 8285 − 10 = 8275.
  EXPECT_TRUE(player.Sees(player.Labelled("exp_required", 8275)));  // ⌊62 × 33^1.4⌋ = 8285
  EXPECT_EQ(player.Local().PlayerInv.energy, player.Local().PlayerInv.GetMaxEnergy());
  // One overlay each for P23, F12 and petallfit; the unknown name gets none.
  EXPECT_EQ(player.Find("fragment/overlay.png").size(), 3u);
  // Six items fill a row, so the seventh begins the second row, straight below the first and 90
  // lower.
  const Point first = player.Locate("P0021.png"), seventh = player.Find("vtpc.png").at(0).bounds.Centre();
  EXPECT_NEAR(seventh.x, first.x, 1);
  EXPECT_NEAR(seventh.y, first.y + 90, 1);

  // This fragment has no page of its own, so the tap must leave the list where it is.
  EXPECT_TRUE(player.Tap(player.Find("allfit_icon.png").at(0).bounds.Centre()).Settle().Sees("loot_items_list"));
  // A pet, a fate and a fragment of each: the tap replaces the list by the item's page, and the
  // way back has to restore it.
  for (const char* icon : {"P0021.png", "F0009.png", "P0023.png", "F0012.png"}) {
    EXPECT_FALSE(player.Tap(player.Find(icon).at(0).bounds.Centre()).Settle().Sees("loot_items_list")) << icon;
    EXPECT_TRUE(player.Return().Sees("loot_items_list")) << icon;
    EXPECT_FALSE(player.Sees("main/006_4.png")) << "the tab bar stays hidden";
  }
}

TEST(BattleResult, IsPaidOnceAfterALongBattleOrASpoiledReply) {
  const std::vector<std::pair<std::string, Fault>> cases{
      {"a long battle", {}}, {"a lost reply", fault::ReplyLost()}, {"a reply that is not JSON", fault::Garbled()}};
  // The server pays the first post. The game posts again by itself after a lost reply, and at the next touch after
  // one that is not JSON.
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    Adventurer player(Veteran());
    // Read before the start, so that the check at the end covers the whole battle.
    const auto gold = player.OnServer().player.gold;
    player.OpenStory("normal_001").Prepare("normal_001_1").Start();
    // The empty Fault counts as false, which sends the long battle down the other arm, where
    // nothing is injected and three hours pass instead. The cast to void gives both arms one type.
    spoil ? player.wire.Inject("endbattle.php", spoil) : void(player.SkipSeconds(3 * kHour));
    player.Win().WatchTheResult().Settle().ExpectInStep();
    EXPECT_EQ(player.wire.Count("endbattle.php"), spoil ? 2 : 1);
    // The last reply is the one the game could read. After a spoiled one it answers the repeated
    // post, and must still carry the loot of the first.
    const Json loot = player.wire.Last("endbattle.php").Reply()["loottable"];
    ASSERT_GT(loot["coin_gain"].Int(), 0);
    // Exactly one coin_gain is added; a server that paid both posts would be ahead by two.
    EXPECT_EQ(player.OnServer().player.gold, gold + loot["coin_gain"].Int());
  }
}

TEST(BattleResult, IsCountedOnceWhenALongSuspendFetchesTheDataBeforeTheResult) {
  Adventurer player(Veteran());
  // A copy, so the battle that follows does not change it.
  const server::Account before = player.OnServer();
  player.OpenStory("normal_001").Prepare("normal_001_1").Start();
  // The fight is played without Win, which lets the test stop at the victory picture and put the
  // phone away there.
  EXPECT_EQ(player.fighter.FightToTheEnd(), Fighter::Outcome::Won);
  // The victory reply has come; the sync after the suspend fetches the player and the fragments with the winnings.
  player.WaitFor("gamewon_cat.png").Suspend().SkipSeconds(3 * kHour).Resume();
  // The first comparison is made before the result is shown, when the winnings can only have come
  // with the sync. The second, after the result, would fail if the screen added them once more.
  player.Settle().ExpectInStep();
  player.Tap("gamewon_cat.png").WaitForScene(scenes::Loot);
  player.WatchTheResult().Settle().ExpectInStep();
  // Two sides that had both missed the winnings would also be in step, so the gains are checked
  // against the start.
  EXPECT_GT(player.Local().PlayerInv.gold, before.player.gold);
  EXPECT_GT(player.Local().PlayerInv.fp, before.player.fp);
}

TEST(BattleResult, IsCountedOnceWhenALongSuspendFetchesTheDataBeforeTheEndIsSentAgain) {
  Adventurer player(Veteran());
  const server::Account before = player.OnServer();
  // The server pays the first post, and the game cannot read what it says.
  player.wire.Inject("endbattle.php", fault::Garbled());
  player.OpenStory("normal_001").Prepare("normal_001_1").Start();
  // The fight is driven by hand because it must stop at the notice of the bad connection and not
  // at a victory. Each pass waits 100 ms, so 3000 passes give it at least 300 seconds of game time
  // before the test gives up.
  for (int waited = 0; !player.Sees("訊號不良，請重試"); ++waited) {
    ASSERT_LT(waited, 3000) << player.Dump();
    // A move is possible only while the board is open; on the other passes the loop just lets time
    // run.
    if (player.fighter.BoardOpen()) player.fighter.MakeGoodMove();
    if (player.Sees("confirm/fr_confirm.png")) player.Tap(Point{400, 800});
    player.Wait(100);
  }
  // The sync after the suspend fetches the winnings; the touch after it sends the end again, and has the first reply.
  player.Suspend().SkipSeconds(3 * kHour).Resume();
  player.Settle().Confirm().Tap(Point{400, 800});
  // The victory is reported only now, once the repeated post has brought a reply that can be read.
  EXPECT_EQ(player.fighter.AwaitTurn(), Fighter::Outcome::Won);
  player.Tap("gamewon_cat.png").WaitForScene(scenes::Loot);
  player.WatchTheResult().Settle().ExpectInStep();
  // Two posts, one payment: the ret of 1 shows that the repeat was answered as a success and not
  // refused as a finished battle.
  EXPECT_EQ(player.wire.Count("endbattle.php"), 2);
  EXPECT_EQ(player.wire.Last("endbattle.php").Reply()["ret"].Int(), 1) << "the first post's reply";
  EXPECT_GT(player.Local().PlayerInv.fp, before.player.fp);
}

TEST(BattleResult, TheStaminaThatTheEndCountedIsNotCountedAgain) {
  // Ten points leave room below the maximum; with full stamina no further point would fall due.
  Adventurer player(Veteran().WithStamina(10));
  player.OpenStory("normal_001").Prepare("normal_001_1").Start();
  // The next point falls due during the fight, and the end's reply counts it.
  player.SkipSeconds(utils::EnergyInterval(player.Services().gameData));
  EXPECT_EQ(player.fighter.FightToTheEnd(), Fighter::Outcome::Won);
  // The winnings wait for the result screen, but the stamina is the server's from the reply on.
  const Matcher<std::vector<std::string>> staminaInStep = Each(Not(StartsWith("energy")));
  EXPECT_THAT(player.WaitFor("gamewon_cat.png").Differences(), staminaInStep);
  // Long enough for any count that began before the reply to run out.
  EXPECT_THAT(player.Wait(1000.0 * utils::EnergyInterval(player.Services().gameData) + 2000).Differences(),
              staminaInStep);
  player.Tap("gamewon_cat.png").WaitForScene(scenes::Loot);
  // After the result nothing is excepted any more: the whole player has to agree with the server.
  player.WatchTheResult().Settle().ExpectInStep();
}

TEST(BattleResult, ALevelUpFillsTheStaminaAsTheServerDoes) {
  // One point short of the next level, so any experience from the battle raises it.
  Adventurer player(Veteran().WithStamina(10).With(
      [](Account& account) { account.player.exp = utils::GetNextLevelExp(account.player.level) - 1; }));
  const int level = player.OnServer().player.level;
  player.OpenStory("normal_001").Prepare("normal_001_1").Start();
  // The server counts at the report's second, and the game reads the reply in the next.
  player.wire.Inject("endbattle.php", fault::Late(player.Platform().clock));
  player.Win().WatchTheResult().ExpectInStep();
  // Exactly one level, which also shows that the result did not count the experience twice.
  EXPECT_EQ(player.Local().PlayerInv.level, level + 1);
  EXPECT_EQ(player.Local().PlayerInv.energy, player.Local().PlayerInv.GetMaxEnergy());
}

TEST(BattleResult, ARefusedEndSaysWhyAndLeavesAWayOn) {
  Adventurer player(Veteran());
  const auto gold = player.OnServer().player.gold;
  // The server meets damage: it undoes the battle's end, and keeps the battle open.
  player.wire.Inject("endbattle.php", fault::Reply(Json::Object({{"ret", 5}, {"reason", "server_data_damaged"}})));
  player.OpenStory("normal_001").Prepare("normal_001_1").Start().Win().WaitFor("server_data_damaged");
  // The reason is shown without any loot behind it, and the gold stays as it was before the
  // battle.
  EXPECT_FALSE(player.Sees("loot_items_list"));
  EXPECT_EQ(player.Local().PlayerInv.gold, gold);
  player.Confirm();
  player.WatchTheResult().Confirm().WaitForScene(scenes::BattleTab).Settle();
  // The same battle is started again from the tab, which proves that the refusal left neither side
  // stuck. The gold checked next can only come from this second fight.
  player.Prepare("normal_001_1").Start().Win().WatchTheResult().Settle().ExpectInStep();
  EXPECT_GT(player.OnServer().player.gold, gold);
}

// The first instance leads on to the next one with a mail; the other case leads to the settings.
TEST(BattleResult, AClearedInstanceSendsMailAndAtTheEighthAQuickAccountIsReminded) {
  for (const int cleared : {1, 7}) {
    SCOPED_TRACE(cleared);
    Adventurer player(Veteran().With([&](Account& account) {
      // 1 × 100 + 4 = 104 and 7 × 100 + 4 = 704: the fifth battle, fought below, is the one that
      // completes the instance.
      account.player.highest_normal = cleared * 100 + 4;
      account.tutstep = TUT_STEP::BIND_ACC;
    }));
    const std::string instance = utils::NormalInstanceId(cleared);
    player.OpenStory(instance).Prepare(instance + "_5").Start();
    // Before each move the monsters are cut down to at most 1 HP, so that any hit fells them. The
    // minimum leaves those already at 0 alone. The loop ends with the first outcome other than a
    // turn of the player's.
    while (player.fighter.AwaitTurn() == Fighter::Outcome::MyTurn) {
      for (auto& monster : player.Game().Get<game::Battle>().game_GetMonsters())
        monster.currentHP = std::min(monster.currentHP, 1.0);
      player.fighter.MakeGoodMove();
    }
    player.Win().WatchTheResult().Confirm();
    if (cleared == 1) {
      player.Confirm().WaitFor("normal_002").Settle().ExpectInStep();
      EXPECT_EQ(player.Local().MailInv.GetInv().size(), 1u);
      // The player stands among the instances again and not in the list of battles just completed.
      EXPECT_FALSE(player.Sees("normal_001_5"));
    } else {
      player.Wait(3000).Tap(ui::kScreenCentre).WaitForScene(scenes::SettingsTab).Settle();
      // The step has moved on, so the reminder is not due a second time.
      EXPECT_GT(player.OnServer().tutstep, TUT_STEP::BIND_ACC);
    }
  }
}

// Each case brings the game to a refusal with ret 6 at a different moment on the way out of or
// into a battle. The checks after it are the same for all of them.
TEST(BattleEnd, AVersionRefusalOnTheWayOutLeavesItsNoticeOverATitleThatSendsNothing) {
  using Way = std::function<void(Adventurer&)>;
  constexpr std::string_view kLink = "https://example.org/orbfate";
  const Fault refusal = fault::Reply(Json::Object({{"ret", 6}, {"link", std::string(kLink)}}));
  // The phone is put away while the screen fades, and the session is renewed when it comes back.
  const auto inTheFadeAfter = [&](Way begin) {
    // Captured by value, because the returned function outlives the call and its parameter.
    return [=](Adventurer& player) {
      begin(player);
      player.WaitUntil([&] { return player.Platform().scenes.Changing(); }, "the fade");
      player.wire.Inject("easy_login.php", refusal);
      player.Suspend().SkipSeconds(kHour).Resume();
    };
  };
  // Stops at the tap that begins the change to the result, which is where the fade is caught.
  const auto win = [](Adventurer& player) {
    EXPECT_EQ(player.Start().fighter.FightToTheEnd(), Fighter::Outcome::Won);
    player.Tap("gamewon_cat.png");
  };
  const std::vector<std::pair<std::string, Way>> cases{
      {"the report refused, after a fight long enough for the session to lapse",
       [&](Adventurer& player) {
         // The hour passes with the battle already begun, so the report of its end is the request
         // that gets the refusal.
         player.Start().SkipSeconds(kHour);
         player.wire.Inject("endbattle.php", refusal);
         while (player.wire.Count("endbattle.php") == 0) {
           if (player.fighter.BoardOpen()) player.fighter.MakeGoodMove();
           if (player.Sees("confirm/fr_confirm.png")) player.Tap(Point{400, 800});
           player.Wait(100);
         }
       }},
      {"a return in the fade into the battle", inTheFadeAfter([](Adventurer& player) { player.Tap("btn_battle"); })},
      {"a return in the fade into the result", inTheFadeAfter(win)},
      {"a return in the fade into the result of a refused report", inTheFadeAfter([&](Adventurer& player) {
         // Here the report is turned down first, with ret 5, and the version refusal follows in
         // the fade after it.
         player.wire.Inject("endbattle.php", fault::Reply(Json::Object({{"ret", 5}, {"reason", "battle_over"}})));
         win(player);
       })},
      {"a return in the fade into the battle tab after giving up", inTheFadeAfter([](Adventurer& player) {
         // Giving up needs an open turn, so the fight is awaited before the menu is used.
         player.Start().fighter.AwaitTurn();
         player.Tap("config.png").Tap("quitgame.png").Tap("btn_confirm");
       })},
  };
  for (const auto& [name, toTheRefusal] : cases) {
    SCOPED_TRACE(name);
    Adventurer player(Veteran());
    player.OpenStory("normal_001").Prepare("normal_001_1");
    toTheRefusal(player);
    // Longer than a session's code lasts.
    player.Wait(20 * 60000).Settle();
    EXPECT_EQ(player.Scene(), scenes::Title.name);
    EXPECT_TRUE(player.Sees("version_old")) << player.Dump();
    // The last request on the wire must be the refused one; anything sent later would have another
    // reply.
    EXPECT_EQ(player.wire.Last().Reply()["ret"].Int(), 6) << "sent after the refusal: " << player.wire.Last().path;
    player.Confirm();
    // Exactly one page is opened, the one that the refusal named.
    EXPECT_THAT(player.Platform().native.openedUrls, ElementsAre(kLink));
  }
}

}  // namespace
