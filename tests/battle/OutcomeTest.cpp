/*
 * Plays battles through the whole game in an Arena and checks how they end: won, lost, given up,
 * resumed after a restart or spun automatically. Server replies and network faults are queued by
 * path on arena.wire before the step that sends the request, and are used up in that order. The
 * tests then tap pictures, let game time pass, and compare the screen, the player's inventory, the
 * saved battle and the number of requests. Many steps write straight into arena.State() to bring a
 * battle quickly to the moment in question.
 */
#include "core/Services.hpp"
#include "core/httpHandler/HttpHandler.hpp"
#include "protocol/login.hpp"
#include "tests/battle/Arena.hpp"
#include "ui/module/Dialogs.hpp"

namespace test {
namespace {

using namespace game;
using platform::Json;
using testing::IsSupersetOf;
namespace fault = support::fault;

constexpr std::string_view kEnd = "endbattle.php", kLose = "losebattle.php";
// A reply other than the 1 of success. It must also differ from 4, which makes the game log in
// again.
constexpr int kRefused = 5;

// Text that is not JSON throws here, so a slip in a test's reply cannot pass for a network fault.
support::Fault Answer(std::string_view reply) { return fault::Reply(Json::Parse(reply).value()); }

// Needs a battle in progress. The reply is queued before the taps because the last of them sends
// the report, and its energy is a string that the inventory must show as a number.
void GiveUp(Arena& arena) {
  arena.wire.Inject(kLose, Answer(R"({"ret": 1, "energy": "7"})"));
  arena.Tap("config.png").Tap("quitgame.png").Tap("btn_confirm").WaitForScene(ui::scenes::BattleTab).Wait(1000);
}

TEST(Victory, IsSignedAndSentUntilTheServerAnswers) {
  Arena arena;
  // The server's answer does not mention this field, so it has to keep its 12.
  arena.Local().PlayerInv.mobilepoint = 12;
  arena.wire.Inject(kEnd, fault::Unreachable(), 6);
  arena.wire.Inject(kEnd, fault::NotJson());
  arena.wire.Inject(kEnd, Answer(R"({"ret": 1, "energy": "9", "loottable": {"coin_gain": 50}})"));
  // Six unreachable attempts and one unreadable answer make seven. The first six are repeated
  // without a Confirm, while the unreadable one brings the notice.
  arena.Enter({kFrail}).Play({"rrrbgb"}).Until([&] { return arena.wire.Count(kEnd) == 7; });
  EXPECT_TRUE(arena.HasSavedBattle()) << "until the server has heard of the victory";
  arena.Wait(3000);
  EXPECT_EQ(arena.wire.Count(kEnd), 7) << "the notice asks for a touch";
  // The touch that closes it is the one that sends the report again.
  arena.Confirm().WaitFor("gamewon_cat.png").Tap(platform::Point{20, 880}).Wait(500);
  EXPECT_EQ(arena.wire.Count(kEnd), 8);
  EXPECT_EQ(arena.wire.Last(kEnd).Field("secret"),
            platform::Md5(arena.Services().gameConfig.SECRET_KEY + "normal_9001"));
  EXPECT_EQ(arena.Local().PlayerInv.energy, 9);
  EXPECT_EQ(arena.Local().PlayerInv.mobilepoint, 12);
}

// Every case loses the first report in its own way and must end with exactly two sent. A touch
// that is swallowed would leave one, and a touch that counts twice would make three.
TEST(Victory, ANoticeAfterALossAsksForTheTouchThatReportsItAgain) {
  struct Case {
    std::string_view name;
    support::Fault loss;
    /// Before the victory.
    std::function<void(Arena&)> before;
    /// While the notice that follows the loss is shown.
    std::function<void(Arena&)> meanwhile;
  };
  const auto nothing = [](Arena&) {};
  const std::vector<Case> cases{
      {"the network notice closed while the check on resume is under way", fault::NotJson(), nothing,
       [](Arena& arena) {
         arena.wire.Inject(protocol::GetPatchList::kPath, fault::TimeOut());
         arena.Suspend().Resume().Wait(100);
         // A failed ASSERT leaves only this lambda; the case itself runs on.
         ASSERT_TRUE(arena.Services().HttpHandler.IsBusy());
       }},
      {"the notice that a new login must wait, in place of the network notice", fault::Ret(4),
       [](Arena& arena) {
         // Queued before the battle, since the reply of 4 sets off the login without any further
         // step of the test.
         arena.wire.Inject(protocol::EasyLogIn::kPath,
                           fault::Reply(Json::Object({{"ret", kRefused}, {"reason", protocol::kLoginsWait}})));
       },
       nothing},
      {"the network notice replaced by another before it is closed", fault::NotJson(), nothing,
       [](Arena& arena) { ui::dialogs::Notice(arena.Game(), "another"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Arena for each case keeps its queued replies and request counts apart from the
    // others.
    Arena arena;
    c.before(arena);
    arena.wire.Inject(kEnd, c.loss);
    arena.wire.Inject(kEnd, Answer(R"({"ret": 1, "loottable": {}})"));
    arena.Enter({kFrail}).Play({"rrrbgb"}).WaitFor("btn_confirm");
    EXPECT_EQ(arena.wire.Count(kEnd), 1);
    c.meanwhile(arena);
    // Every notice that comes is closed, and nothing else is touched.
    try {
      // The loop is bounded because a case may show a second notice after the first. Each round
      // waits for the victory picture or the next button, whichever comes first.
      for (int notice = 0; notice < 3 && !arena.Sees("gamewon_cat.png"); ++notice) {
        arena.Confirm().WaitUntil(
            [&] { return arena.Sees("gamewon_cat.png") || !arena.FindTouchable("btn_confirm").empty(); },
            "the report's answer", 60'000);
      }
    } catch (const support::DriverError& error) {
      // The driver throws when its wait runs out. Catching that here fails this case alone and
      // lets the remaining ones run.
      ADD_FAILURE() << error.what() << "; reports sent: " << arena.wire.Count(kEnd);
      continue;
    }
    EXPECT_EQ(arena.wire.Count(kEnd), 2) << "once more, for the one touch";
    EXPECT_EQ(arena.wire.Last(kEnd).Reply()["ret"].Int(), 1);
  }
}

TEST(Victory, ThatTheServerRefusesIsShownAndResynchronised) {
  Arena arena;
  arena.wire.Inject(kEnd, fault::Ret(kRefused));
  // Forgetting the requests made on entering leaves only those after the victory to be counted
  // below.
  arena.Enter({kFrail}).wire.Forget();
  EXPECT_EQ(arena.fighter.FightToTheEnd(), Outcome::Won);
  EXPECT_EQ(arena.wire.Count("synchronize_data.php"), 4);
}

TEST(Defeat, ShowsNoHPAndCanBeContinuedOrRefused) {
  Arena arena;
  arena.wire.Inject("continue_game.php", Answer(R"({"ret": 1, "newbc": "1"})"));
  arena.wire.Inject(kLose, fault::Ret(kRefused));
  // The first killer's blow is survived with 1 HP, and the second falls in the same turn, when the
  // revive is spent.
  arena.Enter({kKiller, kKiller}, kRevive).Play({});
  EXPECT_EQ(arena.fighter.AwaitTurn(), Outcome::Lost) << "a revive saves once a turn";
  EXPECT_TRUE(arena.Sees("0/5000"));
  EXPECT_FALSE(arena.HasSavedBattle());

  // With one killer left harmless, the continued battle has a single deadly blow each turn.
  arena.State().MonsterAt(2).damage = 0;
  arena.Tap("gamelost_cat.png").Confirm().UntilOpen();
  EXPECT_TRUE(arena.Sees("5000/5000"));
  EXPECT_TRUE(arena.HasSavedBattle());
  EXPECT_EQ(arena.Wait(500).State().totalTurns, 1);
  // Turn 2 is a new turn, so the revive works again from 5000 HP and leaves 1.
  EXPECT_TRUE(arena.PlayTurn({}).Sees("1/5000"));

  // From 1 HP, below the half that the revive asks for, the same blow is now fatal.
  arena.Play({}).fighter.AwaitTurn();
  arena.Tap("gamelost_cat.png").Cancel().WaitForScene(ui::scenes::BattleTab).Restart();
  // The refused report of the loss must neither hold the player in the battle nor leave one to
  // resume.
  EXPECT_FALSE(arena.Sees("ongoing_battle_found"));
}

TEST(GivingUp, InTheMiddleOfThingsLeavesNothingBehind) {
  Arena arena;
  arena.Enter({kHexer}).Cast(2, R"({"skillType": "move", "duration": 6})").UntilOpen();
  arena.Wait(100).Play({});
  arena.State().carried.owedPlusBalls[2] = 1;
  GiveUp(arena);
  EXPECT_EQ(arena.Local().PlayerInv.energy, 7);
  EXPECT_EQ(arena.Local().PlayerInv.instanceid, "");
  EXPECT_FALSE(arena.HasSavedBattle());

  // Longer than the six seconds of the skill cast above, so that anything still pending from the
  // abandoned battle would show in the next one.
  arena.Wait(8000);
  arena.Enter({kSpawnBiter}).Wait(2500);
  // A single bite of 100 from full HP, struck as the monster comes in.
  EXPECT_EQ(arena.HP(), 4900);
  arena.PlayTurn({"rrrbgb"});
  EXPECT_EQ(Picture(arena.State().board).front().front(), 'B');
}

TEST(GivingUp, ThatTheNetworkLostIsSentAgainByTheTouchThatClosesTheNotice) {
  Arena arena;
  arena.wire.Inject(kLose, fault::Unreachable(), 4);
  arena.wire.Inject(kLose, Answer(R"({"ret": 1})"));
  // The wait leaves time for four attempts. Unlike the report of a victory above, this one then
  // stops and needs a touch.
  arena.Enter({kSleeper}).Tap("config.png").Tap("quitgame.png").Tap("btn_confirm").Wait(6000);
  EXPECT_EQ(arena.wire.Count(kLose), 4);
  arena.Confirm().WaitForScene(ui::scenes::BattleTab);
  EXPECT_EQ(arena.wire.Count(kLose), 5);
}

TEST(GivingUp, CannotThrowAwayAVictoryWonBehindTheMenu) {
  Arena arena;
  arena.wire.Inject(kEnd, Answer(R"({"ret": 1, "loottable": {}})"));
  // The monster falls to a retaliation after the menu is open, so its button to quit belongs to a
  // battle already won.
  arena.Enter({kSpawnBiter}).RetaliateFatally().Tap("config.png").WaitFor("gamewon_cat.png");
  arena.Tap("quitgame.png").Tap("btn_confirm").Wait(3000);
  EXPECT_EQ(arena.wire.Count(kLose), 0);
  EXPECT_THAT(arena.FindTouchable("gamewon_cat.png"), testing::SizeIs(1));
}

TEST(Resume, GoesBackToTheStartOfTheRound) {
  BattleSetup setup = SetupOf({{kFrail, kHexer}, {kBiter}}, kFireAtkAndHP);
  setup.lootSetup = {{LootDrop{"coin", 345}}};
  Arena arena;
  arena.Enter(setup).WaitFor("effect_shield_red.png");
  arena.State().MonsterAt(2).currentHP = 1;
  arena.State().hp.currHP = 700;
  arena.PlayTurn({"bbbbbg"});
  ASSERT_EQ(arena.State().currentRound, 2);
  // The board as the second round begins. The next turn changes it, so finding it again proves
  // that the round restarts.
  const auto board = Picture(arena.State().board);
  arena.Wait(1000);
  arena.PlayTurn({"gggbrb"});

  arena.Restart().WaitFor("ongoing_battle_found").Tap("btn_confirm");
  arena.UntilOpen();
  EXPECT_EQ(Picture(arena.State().board), board);
  EXPECT_EQ(arena.LossOf(1), 0);
  // The cool-down starts at 3 and the first round's turn took one; the turn played in round 2 is
  // undone.
  EXPECT_EQ(arena.State().PetAt(2).CD, 2);
  EXPECT_EQ(arena.State().PetAt(1).sealedDuration, 1);
  // The total is 5000 and not 6000 because the Fire leader, whose fate raises HP, is still sealed.
  // The 345 coins dropped in the first round are kept.
  EXPECT_THAT(arena.Wait(1000).VisibleTexts(), IsSupersetOf({"700/5000", "345"}));

  arena.wire.Inject(kEnd, Answer(R"({"ret": 1, "loottable": {}})"));
  arena.State().MonsterAt(1).currentHP = 1;
  EXPECT_EQ(arena.fighter.FightToTheEnd(), Outcome::Won);
  EXPECT_FALSE(arena.HasSavedBattle());
}

TEST(AutoSpin, ANormalReelWaitsAtEachRoundAndStopsOnRequest) {
  Arena arena;
  arena.Services().globals.Instance_Balls = {1, 2, 3};
  arena.Enter(SetupOf({{kFrail}, {kSleeper}})).Wait(600).Tap("autospin.png").Wait(8000);
  EXPECT_FALSE(arena.Sees("autospin_entrust.png"));
  EXPECT_EQ(arena.State().totalTurns, 0);
  arena.Tap("autospin_start.png").Until([&] { return arena.State().currentRound == 2; });
  arena.WaitFor("autospin_start.png").Wait(8000);
  // The turn count begins again with each round, so 0 means that no spin was made in this one.
  EXPECT_EQ(arena.State().totalTurns, 0);

  arena.Tap("autospin_start.png").Until([&] { return arena.State().totalTurns == 2; });
  const double loss = arena.LossOf(1);
  arena.Tap("manualspin.png").UntilOpen();
  EXPECT_GT(arena.LossOf(1), loss) << "the board opened while the result was being scored";
  EXPECT_EQ(arena.State().PetAt(1).CD, 0);

  // Manual play is asked for right after the start. The spin already begun still counts as one
  // turn, and no other follows.
  arena.Wait(100).Tap("autospin.png").Wait(5100).Tap("autospin_start.png").Tap("manualspin.png");
  arena.UntilOpen();
  EXPECT_EQ(arena.State().totalTurns, 3);
  EXPECT_FALSE(arena.Engine().game_IsAutoSpin());
}

TEST(AutoSpin, AVipsReelRunsOnOneSpinAtATimeAndEntrustStartsTheNextBattle) {
  Arena arena(Vip());
  arena.Services().globals.Instance_Balls = {1, 2, 3};
  arena.Enter(SetupOf({{kFrail}, {kSpawnBiter}}))
      .Tap("autospin.png")
      .Tap("autospin_entrust.png")
      .Tap("autospin_start.png");
  arena.Until([&] { return arena.State().currentRound == 2 && arena.State().totalTurns == 0; });
  // Empties the record, so that the six sounds below belong to one spin; two overlapping spins
  // would give more.
  arena.TakeSounds();
  arena.Until([&] { return arena.State().totalTurns == 1; });
  EXPECT_THAT(arena.TakeSounds(), testing::Contains("Combat_18.mp3").Times(6));

  arena.Engine().game_GotoMainScene();
  arena.Wait(1000);
  // Nothing is tapped in this battle: the entrusted reel has to start by itself.
  arena.Arrive(SetupOf({{kSleeper}})).Until([&] { return arena.State().totalTurns == 2; });
  EXPECT_TRUE(arena.Sees("autospin_entrust_pressed.png"));
}

}  // namespace
}  // namespace test
