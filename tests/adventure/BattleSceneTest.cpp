// The battle scene around the real engine, in an instance whose files are replaced as by a patch.

#include <fmt/format.h>

#include "core/Services.hpp"
#include "game/Battle.hpp"
#include "game/gameVFX.hpp"
#include "tests/support/Player.hpp"
#include "ui/Layout.hpp"
#include "ui/Scenes.hpp"
#include "ui/battle/BattleSceneParams.hpp"
#include "ui/battle/screenBattle.hpp"

namespace ui::battle {
namespace {

using namespace support;
using namespace testing;
using platform::Json;

constexpr const char* kInstance = "activity_001";
// Keys of the rows in kBattles: 1 has no script and one round, 2 has six script rows and two
// rounds.
constexpr int kSilentDuel = 1, kTalkative = 2;
/// Monster 1 falls at the first hit; monster 2 wipes the team out at its first turn.
constexpr const char* kTwoRounds = "1,1,1,0,0,?,coin^50,pet^7,petplus^7,0,0,|,1,0,0,0,0,?,fate^3,0,0,0,0,|";
// One round with monster 2 alone, for the tests that need a defeat.
constexpr const char* kDeadly = "2,0,0,0,0,?,0,0,0,0,0,|";

constexpr const char* kBattles = R"({
  "1": {"battleID": "normal_000_1", "bgImage": "bg_volcano", "scriptID": "", "round1RoundID": "1", "round2RoundID": "0"},
  "2": {"battleID": "normal_000_2", "bgImage": "bg_forest", "scriptID": "1|2|3|4|5|6", "round1RoundID": "1",
        "round2RoundID": "2"}})";
constexpr const char* kMonsters = R"({
  "1": {"monsterID": 1, "pngfile": "M005", "colourtype": "Wood", "maxHP": 1, "damage": 1, "maxCD": 9},
  "2": {"monsterID": 2, "pngfile": "B051", "colourtype": "Fire", "maxHP": 9999999, "damage": 999999, "maxCD": 1}})";
// Rows 1 to 3 share their event and round and are spoken in turn. Rows 5 and 6 share theirs as
// well, but a tutorial request plays just one of them.
constexpr const char* kScripts = R"({
  "1": {"avatarImage": "P0245", "triggerEvent": "start", "triggerRound": "1", "zh-tw": "first"},
  "2": {"avatarImage": "P0245", "triggerEvent": "start", "triggerRound": "1", "zh-tw": "second"},
  "3": {"avatarImage": "P0001", "triggerEvent": "start", "triggerRound": "1", "zh-tw": "third"},
  "4": {"avatarImage": "B049", "triggerEvent": "encounter", "triggerRound": "1", "zh-tw": "met"},
  "5": {"avatarImage": "P0245", "triggerEvent": "tutorial", "triggerRound": "1", "zh-tw": "lesson one"},
  "6": {"avatarImage": "P0245", "triggerEvent": "tutorial", "triggerRound": "1", "zh-tw": "lesson two"}})";

Json Success(std::initializer_list<std::pair<std::string_view, Json>> fields = {}) {
  return Json::Object(fields).Set("ret", 1);
}

class BattleScene : public Test {
 protected:
  // Puts the player straight into a battle without asking the server to start it. What a start
  // would have left behind is therefore set by hand: the instance's files, the open battle on the
  // server and the ids in the globals.
  void Enter(int battle, const char* setup) {
    for (const auto& [file, rows] : {std::pair{"battles", kBattles}, {"monsters", kMonsters}, {"scripts", kScripts}}) {
      // Goes through stringXor because that is the form in which the game reads these files.
      player.Platform().documents.Write(utils::InstanceRepository(kInstance, file) + ".json", core::stringXor(rows));
    }
    player.EditOnServer([&](server::Account& account) { account.player.instanceid = "activity_001_2"; });
    player.Services().globals.Instance_ID = kInstance;
    player.Services().globals.Battle_ID = battle;
    std::vector<utils::PetInstance> team;
    // Five pets of the same level make the team; NewBattle gets them along with the setup string
    // that decides the rounds.
    for (const int petid : {1, 5, 9, 13, 17}) team.push_back({.petid = petid, .level = 10});
    EnterBattle(player.Game(), NewBattle{setup, kInstance, team, {}});
    player.WaitForScene(scenes::Battle);
  }

  game::Battle& Engine() { return player.Game().Get<game::Battle>(); }
  screenBattle& Scene() { return player.Game().Get<screenBattle>(); }
  void AwaitTurn() {
    player.WaitUntil([&] { return Engine().game_isTouchAllowed(); }, "the player's turn", 40000);
  }
  void TapThrough(std::initializer_list<const char*> lines) {
    // The pause lets the line finish appearing, since a touch during the change is ignored.
    for (const char* line : lines) player.WaitFor(line).Wait(300).Tap(kScreenCentre);
  }
  /// Moves within a top row of fire, which strikes all the monsters.
  void Strike() {
    AwaitTurn();
    // The top row becomes colour 1 and the rest 2 to 6, where neighbours differ by 1 across and by
    // 2 down, modulo 5, so nothing else matches. Row 1 starts 4, 5, 6, 2 and row 2 starts 6, 2, 3,
    // 4.
    for (const game::Cell cell : game::kCells)
      Engine().game_GetBallArray()[cell].SetColour(cell.row == 0 ? 1 : 2 + (cell.column + 2 * cell.row) % 5);
    // Swaps two balls of the same colour, which counts as a move but leaves the board as it was
    // laid out.
    player.Drag({50, 450}, {150, 450});
  }
  void LoseAndTapTheCat() {
    // A move is needed to lose: monster 2 survives it with its 9999999 points and then takes its
    // turn.
    Strike();
    player.WaitFor("gamelost_claw.png", 60000).Wait(300).Tap(kScreenCentre).WaitFor("buy_continue_game_msg");
  }

  /// Takes the result scene's place where only the battle scene's requests are to be seen.
  platform::Scene idleScene;
  // Declared after idleScene and so destroyed before it, because the platform may still hold that
  // scene's address.
  Player player{Veteran().WithPremium(500)};
};

TEST_F(BattleScene, AnnouncesRoundsTalksCountsDropsAndEndsAtTheCat) {
  Enter(kTalkative, kTwoRounds);
  player.WaitFor("Round 1/2").Tap("config.png").WaitFor("first").Wait(300);
  // The tap on the menu button during the announcement of the round has opened nothing.
  EXPECT_FALSE(player.Sees("returngame.png"));
  // The device must not go to sleep during a battle; the timer is back on once the result scene is
  // reached.
  EXPECT_FALSE(player.Platform().native.idleTimer);
  // The first tap moves on to the second line and the other one falls into the change.
  player.Tap(kScreenCentre).Tap(kScreenCentre).Wait(600);
  EXPECT_TRUE(player.Sees("second")) << "a touch during the change of line is ignored";
  player.Tap(kScreenCentre).Wait(600);
  // The third row has another speaker, so the portrait has to be exchanged along with the text.
  EXPECT_TRUE(player.Sees("pets/P0001.png") && !player.Sees("pets/P0245.png"));
  TapThrough({"third", "met"});

  Strike();
  player.WaitFor("alert.png", 60000);
  // Counts the drops of round one. The fate^3 in the setup belongs to round two and is still to
  // come.
  EXPECT_EQ(Scene().screenBattle_GetLootInfo(), (game::LootCounters{50, 1, 0}));
  EXPECT_TRUE(player.Sees("50"));

  // Set up before the last strike, because the end is reported before the cat is tapped.
  player.wire.Inject("endbattle.php", fault::Reply(Success({{"loottable", Json::Object()}})));
  Strike();
  player.WaitFor("gamewon_cat.png", 60000).Wait(1000).Tap(kScreenCentre).Wait(1500);
  EXPECT_EQ(player.Scene(), scenes::Battle.name) << "the cat takes no touch before the halo has grown";

  // A battle of hours: fresh data would already hold the loot that the result scene is about to add.
  player.Platform().scenes.SetFinder([this](std::string_view) { return &idleScene; });
  player.SkipSeconds(3 * 3600);
  // Clears the record, so that the paths checked below can come only from the tap and what follows
  // it.
  player.wire.Forget();
  player.Tap(kScreenCentre).Wait(300);
  EXPECT_EQ(player.Scene(), scenes::Loot.name);
  EXPECT_THAT(player.wire.Paths(), IsEmpty());
  EXPECT_TRUE(player.Platform().native.idleTimer);
}

TEST_F(BattleScene, ATutorialRequestShowsOneLineAndOthersWaitTheirTurn) {
  Enter(kTalkative, kTwoRounds);
  TapThrough({"first", "second", "third", "met"});
  AwaitTurn();
  int answered = 0;
  // No script row has round 2, so there is nothing to show and the answer comes right away.
  Scene().screenBattle_playScript(2, "tutorial", [&] { ++answered; });
  player.Wait(50);
  EXPECT_EQ(answered, 1);

  Scene().screenBattle_playScript(1, "tutorial", [&] { ++answered; });
  TapThrough({"lesson one"});
  // The answer waits until the line has gone: still missing 1800 ms after the tap, there 300 ms
  // later.
  player.Wait(1800);
  EXPECT_FALSE(player.Sees("lesson two"));
  EXPECT_EQ(answered, 1);
  player.Wait(300);
  EXPECT_EQ(answered, 2);
}

TEST_F(BattleScene, AContinueIsPaidOnceAndADeclineReturnsToTheTab) {
  Enter(kSilentDuel, kDeadly);
  player.WaitFor("alert.png");
  LoseAndTapTheCat();
  // The whole panel shows, frame and buttons, around its fixed centre.
  const platform::Box panel = player.Find("confirm/fr_confirm.png").at(0).bounds;
  // The middle of the panel lies 300 below the middle of the screen.
  EXPECT_NEAR(panel.Centre().y, APP_HEIGHT / 2 + 300, 0.5);
  EXPECT_LE(panel.bottom, APP_HEIGHT - 4);
  const std::vector<Seen> buttons = player.Find("style_button_small.png");
  ASSERT_EQ(buttons.size(), 2U);
  for (const Seen& button : buttons) {
    EXPECT_GE(button.bounds.top, panel.top);
    EXPECT_LE(button.bounds.bottom, panel.bottom - 8) << "above the frame's lower edge";
  }
  const int price = player.Services().gameData.WholeConstant("GAME_CONTINUE_COST");
  // One short of the price. The client has to notice this itself, so no request may go out.
  player.Local().PlayerInv.bc = price - 1;
  player.Confirm();
  EXPECT_TRUE(player.Sees("not_enough_bc"));
  player.Confirm();
  EXPECT_EQ(player.wire.Count("continue_game.php"), 0);

  player.Local().PlayerInv.bc = price;
  // Replies are used in the order they were injected: the first payment is refused and those after
  // it succeed.
  player.wire.Inject("continue_game.php", fault::Ret(5));
  player.wire.Inject("continue_game.php", fault::Reply(Success({{"newbc", "321"}})), Wire::kAlways);
  player.Confirm();
  // After the refusal the player is asked again instead of losing the battle.
  EXPECT_TRUE(player.Sees("buy_continue_game_msg"));
  // Noted while the panel is up, so that the same places can be tapped after it has closed.
  const Point confirm = player.Locate("btn_confirm"), cancel = player.Locate("btn_cancel");
  player.Tap(confirm).WaitUntil([&] { return Engine().game_isTouchAllowed(); }, "the paid continue");
  // Late taps where the buttons used to be must neither pay again nor give up.
  player.Tap(confirm).Tap(cancel).Settle();
  // The refused request and the paid one.
  EXPECT_EQ(player.wire.Count("continue_game.php"), 2);
  EXPECT_EQ(player.wire.Count("losebattle.php"), 0);
  // The balance is taken from the reply, which sends it as text, and not worked out from the
  // price.
  EXPECT_EQ(player.Local().PlayerInv.bc, 321);
  EXPECT_EQ(Engine().game_GetPlayerHPData().currHP, Engine().game_GetPlayerHPData().totalHP);
  EXPECT_FALSE(player.Sees("gamelost_cat.png"));

  // Prepared ahead, because declining the second offer reports the defeat before the tab is shown.
  player.wire.Inject("losebattle.php", fault::Reply(Success()));
  LoseAndTapTheCat();
  player.Cancel().WaitForScene(scenes::BattleTab);
}

TEST_F(BattleScene, IsResumedAfterAKillWithItsCountersAndCanBeGivenUp) {
  Enter(kTalkative, kTwoRounds);
  TapThrough({"first", "second", "third", "met"});
  Strike();
  player.WaitFor("alert.png", 60000);
  AwaitTurn();

  // Starts the game anew in the middle of round two, so what follows can come only from what was
  // saved.
  player.Restart().WaitFor("continue_previous_battle").Confirm().WaitForScene(scenes::Battle).Wait(1500);
  EXPECT_TRUE(Engine().game_isTouchAllowed());
  // The warning was shown before the restart and is not repeated on resuming.
  EXPECT_FALSE(player.Sees("alert.png"));
  EXPECT_EQ(Scene().screenBattle_GetLootInfo(), (game::LootCounters{50, 1, 0}));

  // The menu names the round and the battle. Cancelling the question about quitting leads back to
  // it with the battle still on.
  player.Tap("config.png").WaitFor("2/2").WaitFor("normal_000_2").Tap("quitgame.png").Cancel();
  player.Tap("settingaudio.png").Tap("btnOff0.png");
  EXPECT_FALSE(player.Sees("returngame.png"));
  EXPECT_EQ(player.Confirm().Local().BGM_VOLUME, 0);
  player.Tap("battleMenu/loot.png").Tap("returngame.png").Wait(500);
  // Nothing that blocks touches may stay behind once the menu is closed.
  EXPECT_FALSE(player.Sees("click_mask.png"));

  player.wire.Inject("losebattle.php", fault::Reply(Success()));
  player.Tap("config.png").Tap("quitgame.png").Confirm().WaitForScene(scenes::BattleTab).Wait(1000);
  // The battle's number has to survive the restart too, since the server is told which one was
  // given up.
  EXPECT_EQ(player.wire.Last("losebattle.php").Field("battle"), "2");
  // A track is on the channel even though the volume was set to 0 above.
  EXPECT_NE(player.Platform().audio.Playing(player.Services().globals.BGM_Channel), "");
  // Giving up also clears the saved battle, so a new start offers nothing to continue.
  EXPECT_FALSE(player.Restart().Sees("continue_previous_battle"));
}

TEST_F(BattleScene, AForcedReturnToTheTitleEndsEverything) {
  Enter(kTalkative, kTwoRounds);
  player.WaitFor("first").Wait(300);
  // Leaves without the menu or a result, in the middle of a spoken line.
  player.Platform().scenes.GotoScene(scenes::Title.name);
  // Gives timers left over from the battle the time to show themselves.
  player.Wait(8000);
  EXPECT_FALSE(player.Sees("board.png") || player.Sees("first"));
  EXPECT_EQ(player.Platform().audio.Playing(player.Services().globals.BGM_Channel), "");

  // A second battle in the same game shows that the forced exit left nothing in the way of a new
  // one.
  Enter(kSilentDuel, kDeadly);
  AwaitTurn();
  EXPECT_TRUE(player.Sees("bg_volcano.png"));

  // A session lost mid-fight takes the fight's music with it too.
  player.Suspend().SkipSeconds(3600);
  // Refuses each attempt to log in again, which leaves the title as the only way on.
  player.wire.Inject("easy_login.php", fault::Ret(4), Wire::kAlways);
  player.Resume().Settle().Wait(5000);
  EXPECT_EQ(player.Scene(), scenes::Title.name);
  EXPECT_EQ(player.Platform().audio.Playing(player.Services().globals.BGM_Channel), "");
}

}  // namespace
}  // namespace ui::battle
