// The whole tutorial, played by someone who touches only what it shows.

#include "core/Services.hpp"
#include "game/Battle.hpp"
#include "tests/support/Fighter.hpp"
#include "tests/support/Player.hpp"
#include "tests/support/TutorialFollower.hpp"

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
  EXPECT_THAT(reports, testing::ElementsAre("3", "5", "6", "7", "8", "9", "10", "11", "12"));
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
