// The whole tutorial, played by someone who touches only what it shows.

#include "core/Services.hpp"
#include "game/Battle.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "tests/support/Fighter.hpp"
#include "tests/support/Player.hpp"
#include "tests/support/TutorialFollower.hpp"
#include "ui/GameShell.hpp"

namespace {

using namespace support;
using platform::Json;

int Step(const Player& player) { return player.Services().globals.nTutorialStep; }

Player& FollowToStep(Player& player, int step) {
  FollowTheGuideUntil(player, [&] { return Step(player) >= step; });
  return player;
}

Player& FollowIntoBattle(Player& player) {
  FollowTheGuideUntil(player, [&] { return player.Scene() == scenes::Battle.name; });
  return player;
}

/// Reads the guide's lines until the spotlight opens on that place.
void AwaitHole(Player& player, Box hole) {
  FollowTheGuideUntil(player, [&] { return SpotlightHole(player.Wait(500)) == hole; });
}

Scenario Named() { return Newcomer().AtTutorialStep(TUT_STEP::WELCOME1).From(StartAt::Game); }

TEST(Tutorial, LeadsANewPlayerFromTheWelcomeToTheFirstOrdinaryBattle) {
  Player player(Newcomer());
  player.Tap(Point{300, 450}).Tap("easy_login.png").Confirm().Fill(0, "星塵旅人").Confirm();
  FollowIntoBattle(FollowToStep(player, TUT_STEP::BIND_ACC));

  std::vector<std::string> reports;
  for (const Exchange& report : player.wire.Requests("step_complete.php")) reports.push_back(*report.Field("step"));
  EXPECT_THAT(reports, testing::ElementsAre("3", "4", "5", "6", "7", "8", "9", "10", "11", "12"));
  EXPECT_EQ(player.Services().globals.Instance_ID, "normal_001");
  EXPECT_EQ(player.wire.Count("newrequest.php"), 1);
  EXPECT_EQ(player.Local().PetsInv.HeroesOf(player.Local().PlayerInv.GetTeam(1)).front().fateid,
            TUT_ID::HERO_TRANSFER_FATE);
}

TEST(Tutorial, SurvivesAKillAfterEachRequestOfEveryStep) {
  Player player(Named());
  // Each kind of request is followed by one kill in each step: inside every battle, inside the draw's reveal, and
  // between a report and the request that is chained behind it.
  std::set<std::string> killedAfter;
  while (Step(player) < TUT_STEP::BIND_ACC) {
    std::string moment;
    player.wire.Forget();
    const auto isNewMoment = [&] {
      const std::vector<std::string> paths = player.wire.Paths();
      moment = paths.empty() ? "" : fmt::format("{} {}", Step(player), paths.back());
      return !moment.empty() && !killedAfter.contains(moment);
    };
    const platform::Task freeze = player.Platform().scheduler.EachFrame([&] {
      if (isNewMoment()) player.Platform().Quit();
    });
    FollowTheGuideUntil(player, [&] { return player.Platform().Quitting(); });
    killedAfter.insert(moment);
    player.Restart();
  }
  EXPECT_THAT(killedAfter,
              testing::IsSupersetOf({"2 battle/startbattle.php", "7 tut/step_complete.php", "9 shop/draw_pet.php"}));
  EXPECT_EQ(player.OnServer().tutstep, TUT_STEP::BIND_ACC);
  EXPECT_LT(player.OnServer().player.level, 4);
}

TEST(Tutorial, EveryWayBackIntoTheGameResumesTheStepThatTheServerHolds) {
  struct Case {
    std::string_view name;
    /// Done at once, in the frame of the moment.
    std::function<void(Player&)> atTheMoment;
    /// Done once the guide's follower has let go.
    std::function<void(Player&)> after;
  };
  const std::vector<Case> cases{
      {"a kill", [](Player& player) { player.Platform().Quit(); }, [](Player& player) { player.Restart(); }},
      {"a suspend of a day",
       [](Player& player) {
         player.Platform().Send(platform::SystemEvent::Suspend);
         player.Platform().clock.SetNow(player.Platform().clock.Now() + utils::kSecondsPerDay);
         player.Platform().Send(platform::SystemEvent::Resume);
       },
       [](Player&) {}},
      {"a new login", [](Player&) {},
       [](Player& player) {
         // As when the server refuses the session over and over: the game forgets the account and goes to the title.
         player.Settle().Local().ClearAccountData();
         player.Game().Get<ui::GameShell>().ReturnToTitle();
         // A notice that was open stays over the title until it is read.
         if (player.Settle().Sees("btn_confirm")) player.Confirm();
         player.LogIn();
       }},
  };
  // One way back in each game, after one kind of request in one step: between a victory's reply and its result,
  // between a report and the request that is chained behind it, inside the draw's reveal. The player then follows the
  // guide to the end with nothing more to come back from, so that what the way back has left is not mended by another.
  for (const auto& [name, atTheMoment, after] : cases) {
    std::set<std::string> cameBack;
    for (std::size_t nth = 0;; ++nth) {
      Player player(Named());
      std::vector<std::string> moments;
      std::string moment;
      const platform::Task watch = player.Platform().scheduler.EachFrame([&] {
        const std::vector<std::string> paths = player.wire.Paths();
        if (!moment.empty() || paths.empty()) return;
        const std::string now = fmt::format("{} {}", Step(player), paths.back());
        if (std::ranges::count(moments, now) == 0) moments.push_back(now);
        if (moments.size() <= nth) return;
        moment = now;
        atTheMoment(player);
      });
      const auto done = [&] { return Step(player) >= TUT_STEP::BIND_ACC; };
      FollowTheGuideUntil(player, [&] { return !moment.empty() || done(); });
      if (moment.empty()) break;
      SCOPED_TRACE(fmt::format("{} at {}", name, moment));
      cameBack.insert(moment);
      after(player);
      ASSERT_NO_THROW(FollowTheGuideUntil(player, done));
      // The first ordinary battle is next, and the game's record of the story is the server's.
      const server::Account account = player.OnServer();
      EXPECT_EQ(account.tutstep, TUT_STEP::BIND_ACC);
      EXPECT_EQ(player.Local().PlayerInv.highest_normal, account.player.highest_normal);
      EXPECT_EQ(player.Local().PlayerInv.GetNextNormalInstanceID(), 1);
    }
    EXPECT_THAT(cameBack, testing::IsSupersetOf({"2 battle/endbattle.php", "5 battle/endbattle.php",
                                                 "8 battle/endbattle.php", "9 shop/draw_pet.php"}))
        << name;
  }
}

TEST(Tutorial, TheThirdBattleTakesNoTouchBetweenTheGuidesLinesAndTheMoveSheOpensTheBoardFor) {
  static constexpr Box kMonster{210, 100, 390, 250}, kLastPair{400, 400, 600, 500}, kFirstHero{0, 278, 100, 378};
  /// Where the guide's lines are read on.
  constexpr Point kLines{400, 800};
  struct Case {
    std::string_view name;
    std::function<void(Player&)> touch;
  };
  const std::vector<Case> cases{
      {"the monster, locked, released and locked again",
       [](Player& player) {
         for (int tap = 0; tap < 3; ++tap) player.Tap(kMonster.Centre()).Wait(100);
       }},
      {"the first hero's portrait", [](Player& player) { player.Tap(kFirstHero.Centre()); }},
      {"the balls",
       [](Player& player) {
         player.Drag(kLastPair.Centre() + Point{50, 0}, kLastPair.Centre());
       }},
      {"the menu", [](Player& player) { player.Tap(player.Find("config.png").at(0).bounds.Centre()); }},
  };
  for (const auto& [name, touch] : cases) {
    SCOPED_TRACE(name);
    Player player(Named());
    FollowIntoBattle(FollowToStep(player, TUT_STEP::LEAD_BATTLE_3));
    const game::Battle& battle = player.Game().Get<game::Battle>();
    const auto topRow = [&] {
      std::vector<int> colours;
      for (int column = 0; column < game::kColumns; ++column)
        colours.push_back(battle.State().board[{column, 0}].myColour);
      return colours;
    };
    int touched = 0;
    while (player.Scene() == scenes::Battle.name && Step(player) == TUT_STEP::LEAD_BATTLE_3) {
      if (!player.Sees("confirm/fr_confirm.png") || SpotlightHole(player)) {
        FollowTheGuide(player);
        continue;
      }
      // The line is sent away, and the board stays the guide's until she has opened it.
      player.Tap(kLines).Wait(300);
      const int target = battle.State().target;
      const std::vector<int> row = topRow();
      touch(player);
      player.Wait(300);
      EXPECT_EQ(battle.State().target, target);
      EXPECT_EQ(topRow(), row);
      EXPECT_FALSE(player.Sees("returngame.png") || player.Sees("btn_cancel"));
      ++touched;
    }
    EXPECT_GE(touched, 5);
    FollowToStep(player, TUT_STEP::DRAW_HERO);
  }
}

TEST(Tutorial, AStepThatTheServerHasGoneAheadToIsNeverLoweredOnTheDevice) {
  Player player(Named());
  FollowToStep(player, TUT_STEP::TEAM_FORMATION);
  // Another device has played on, through the hero's lesson; the sync after a long suspend brings that step, and the
  // page on show keeps its own.
  player.EditOnServer([](server::Account& account) {
    account.tutstep = TUT_STEP::LEAD_BATTLE_2;
    std::erase_if(account.pets, [](const auto& entry) { return entry.second.petid == TUT_ID::HERO_UPGRADE_MATERIAL; });
  });
  player.Suspend().SkipSeconds(utils::kSecondsPerDay).Resume().Settle();
  ASSERT_EQ(Step(player), TUT_STEP::TEAM_FORMATION);
  ASSERT_EQ(player.Local().tutstep, TUT_STEP::LEAD_BATTLE_2);
  FollowToStep(player, TUT_STEP::HERO_UPGRADE);
  EXPECT_EQ(player.Local().tutstep, TUT_STEP::LEAD_BATTLE_2) << "the team's save must not lower the stored step";
  player.Restart();
  EXPECT_EQ(Step(player.Settle()), TUT_STEP::LEAD_BATTLE_2) << "the next login resumes the server's step";
}

TEST(Tutorial, AResumeAfterAnHourDoesNotUndoTheWelcome) {
  Player player(Named());
  FollowToStep(player, TUT_STEP::LEAD_BATTLE_1).Suspend().SkipSeconds(4000).Resume().Settle();
  EXPECT_EQ(Step(player), TUT_STEP::LEAD_BATTLE_1);
  FollowToStep(player, TUT_STEP::TEAM_FORMATION);
}

TEST(Tutorial, TheThirdBattleForgivesWrongMovesAndACancelledSkill) {
  constexpr Box kMonster{210, 100, 390, 250}, kLastPair{400, 400, 600, 500}, kMiddlePair{300, 400, 500, 500};
  constexpr Box kFirstHero{0, 278, 100, 378};
  Player player(Named());
  FollowIntoBattle(FollowToStep(player, TUT_STEP::LEAD_BATTLE_3));
  const auto& battle = player.Game().Get<game::Battle>();
  const auto missingHP = [&] { return battle.game_GetPlayerHPData().totalHP - battle.game_GetPlayerHPData().currHP; };
  const auto fumbleThenSwap = [&](Box pair) {
    AwaitHole(player, pair);
    const Point left = pair.Centre() - Point{50, 0}, right = pair.Centre() + Point{50, 0};
    const double before = missingHP();
    player.Down(right).Move(left).Wait(200).Move(right).Wait(200).Up().Wait(3000);
    EXPECT_EQ(SpotlightHole(player), pair);
    EXPECT_EQ(missingHP(), before);
    player.Drag(right, left).Wait(3000);
  };

  AwaitHole(player, kMonster);
  player.Tap(kMonster.Centre());
  fumbleThenSwap(kLastPair);
  EXPECT_EQ(missingHP(), 0);
  fumbleThenSwap(kLastPair);
  const double wound = missingHP();
  EXPECT_GT(wound, 0);
  fumbleThenSwap(kMiddlePair);
  EXPECT_LT(missingHP(), wound);

  AwaitHole(player, kFirstHero);
  player.Tap(kFirstHero.Centre()).Cancel();
  EXPECT_EQ(SpotlightHole(player), kFirstHero);
  player.Tap(kFirstHero.Centre()).Confirm();
  FollowToStep(player, TUT_STEP::DRAW_HERO);
}

TEST(Tutorial, NeedsNeitherHelpersNorMail) {
  Player player(Named().From(StartAt::Title));
  player.wire.Inject("get_random_helper.php", fault::Edit([](Json& reply) { reply.Set("data", Json::Array()); }),
                     Wire::kAlways);
  player.wire.Inject("mode=mail", fault::Edit([](Json& reply) { reply.Set("data", Json::Array()); }), Wire::kAlways);
  FollowToStep(player.LogIn(), TUT_STEP::BIND_ACC);
  EXPECT_EQ(player.wire.Count("newrequest.php") + player.wire.Count("get_mail_attachment.php"), 0);
}

TEST(Tutorial, AdvisesADeviceAccountOnceToBindWhenTheSeventhInstanceIsCleared) {
  Player player(Veteran().With([](server::Account& account) {
    account.tutstep = TUT_STEP::BIND_ACC;
    --account.player.highest_normal;
    for (const int uid : account.player.teams[0]) account.pets.at(uid) = {.petid = 3, .uid = uid, .level = 70};
    account.player.level = 150;
  }));
  const auto winAndConfirm = [&] {
    player.Tap("btn_instance0.png").Tap("normal_007").Tap("normal_007_5").Tap("ally_bg.png").Tap("select");
    player.Tap("btn_battle");
    ASSERT_EQ(Fighter(player).FightToTheEnd(), Fighter::Outcome::Won);
    player.Tap("gamewon_cat.png").Wait(8000).Confirm();
  };
  winAndConfirm();
  while (player.Wait(1500).Scene() != scenes::SettingsTab.name) player.Tap(Point{3, 3});
  EXPECT_EQ(player.Settle().OnServer().tutstep, TUT_STEP::BIND_ACC + 1);
  player.Cancel().Settle();
  EXPECT_EQ(player.Scene(), scenes::BattleTab.name);

  winAndConfirm();
  player.Confirm().Settle();
  EXPECT_EQ(player.Scene(), scenes::BattleTab.name);
}

}  // namespace
