// The replay of a fight and its result panel.
#include "core/Services.hpp"
#include "game_pvp/Reel.hpp"
#include "game_pvp/pvp_scene.hpp"
#include "rules/game_pvp/PvPFight.hpp"
#include "rules/utils/PetUtils.hpp"
#include "server/Request.hpp"
#include "tests/pvp/Duellist.hpp"

namespace support {
namespace {

using platform::Json;

// Compares what a replay shows with the fight that was calculated. One helper reads the two HP
// texts and another samples them until the result panel appears, giving one line per round; tests
// hold these lines against an earlier viewing or against a fight run directly on the rules. Others
// edit the server's reply, interrupt a board halfway, or drive the reel on its own with frames of
// different lengths.
constexpr std::string_view kBattle = "ArenaBattle.php", kReport = "simulation_error.php";

/// The two HP texts, side 1's first.
std::string Bars(const Player& player) {
  std::string bars;
  for (const Seen& seen : player.Visible()) {
    // The height limits keep the board's own texts and leave out others that contain a slash. Each
    // kept text is followed by a space, so expected lines must end with one too.
    const bool onTheBoard = seen.isText && seen.bounds.top > 250 && seen.bounds.top < 650;
    if (onTheBoard && seen.name.find('/') != std::string::npos) bars += seen.name + " ";
  }
  return bars;
}

/// What the bars showed at the end of each round, up to the result panel.
std::vector<std::string> Watch(Player& player) {
  // The map keeps the latest bars for a label, while the vector keeps the order in which labels
  // appeared, which a sorted map would lose.
  std::map<std::string, std::string> byLabel;
  std::vector<std::string> labels;
  // The limit of 5000 looks ends the loop if the result panel never comes.
  for (int looks = 0; !player.Sees("btn_exit") && looks < 5000; ++looks, player.Wait(200)) {
    for (const std::string& text : player.VisibleTexts()) {
      if (!(text.starts_with("倒數") || text.starts_with("驟死戰"))) continue;
      if (!byLabel.contains(text)) labels.push_back(text);
      // Overwritten at each look, so what remains is the last state before the label changed, that
      // is, the end of the round.
      byLabel[text] = Bars(player);
    }
  }
  for (std::string& label : labels) label += " " + byLabel[label];
  return labels;
}

TEST(Replay, ThePanelLeadsToTheOpponentAndToTheSameFightAgain) {
  Duellist player;
  // The fight and its replay must work from the client's own team when the reply does not carry
  // it.
  player.wire.Inject(kBattle, fault::Edit([](Json& reply) { reply.Erase("myteam"); }));
  player.OpenArena().Tap("btn_battle").Settle();
  player.Fight();
  const std::vector<std::string> rounds = Watch(player.AtTopSpeed());
  EXPECT_EQ(player.wire.Count(kReport), 0);

  const Json opponent = player.wire.Last(kBattle).Reply()["opponent"];
  const int leader = opponent["pets"].At(0)["petid"].Int();
  player.Tap("btn_view_opp").WaitFor(player.Text("view_opponent") + ":" + opponent["nickname"].Text());
  EXPECT_FALSE(player.Sees("attack1.png") || player.Sees("btn_exit"));
  // The id is padded to four digits in image names: 57 gives P0057.
  player.Tap(fmt::format("portrait/P{:04}.png", leader)).WaitFor(fmt::format("pets/P{:04}.png", leader));
  player.Return().WaitFor("pvp_same_fate").Return().Tap("btn_replay");
  // The replay must repeat the first viewing round by round, down to the HP.
  EXPECT_EQ(Watch(player.AtTopSpeed()), rounds);

  player.Tap("btn_replay").Wait(500);
  player.Skip().Tap("btn_exit").Settle();
  EXPECT_TRUE(player.Sees("pvp_arena"));
}

// Between them these heroes have every kind of skill, and the leaders revive and heal at each upkeep.
TEST(Replay, TheBarsFollowTheFightThroughEveryKindOfSkillAndIntoSuddenDeath) {
  Duellist player;
  const utils::GameData& data = player.Services().gameData;
  std::map<std::string, game_pvp::PvPPetRecord> bySkill;
  for (const auto& [petid, kind] : data.Pets()) {
    const utils::PetSkill* skill = utils::Find(data.PetSkills(), kind.Skill);
    if (!skill || !game_pvp::IsSkillPvPUsable(*skill)) continue;
    // The first hero found for a skill type is kept and later ones are ignored. The skill level
    // follows from CD: a CD of 12 gives level 7.
    bySkill.try_emplace(skill->skillType, utils::PetInstance{.petid = petid, .level = 20, .skilllevel = skill->CD - 5});
  }
  // Twelve types dealt over four teams make three heroes each. Stopping here also protects the
  // later access to each leader.
  ASSERT_EQ(bySkill.size(), 12u);
  std::array<game_pvp::PvPTeamRecord, 4> teams;
  // Dealt in turn in the order of the type names: the first, fifth and ninth go to team 0.
  for (std::size_t n = 0; const auto& [kind, hero] : bySkill) teams[n++ % teams.size()].pets.push_back(hero);
  for (const auto& [fateid, fate] : data.Fates()) {
    if (fate.skillType == "revive") teams[1].pets[0].fateid = fateid;
    if (fate.skillType == "healOnClear") teams[2].pets[0].fateid = fateid;
  }
  for (game_pvp::PvPTeamRecord& team : teams) team.pvp_rank = 1;

  // The settings steer the length: 500 times the damage ends a fight early, while a fifth of it
  // with 14000 extra HP carries one past round 40.
  const game_pvp::PvPBattleSetting quick{.seed = 5, .damageModifier = 500}, even{.seed = 3},
      slow{.seed = 4,
           .damageModifier = 0.2,
           .skillModifier = 0.1,
           .singleSkillModifier = 0.1,
           .healModifier = 0.1,
           .extraHP = 14000};
  std::vector<std::string> rounds;
  // The number is the first team's index and the next team is its opponent: teams 0 and 1 meet
  // twice, 2 and 3 once.
  for (const auto& [first, setting] : {std::pair(0, quick), {0, even}, {2, slow}}) {
    game_pvp::PvPFight fight(data, teams[first], teams[first + 1], setting);
    rounds.clear();
    for (int round = 1; !fight.GetWinner(); ++round) {
      fight.CalculateRoundResult();
      const auto [max1, hp1] = fight.Team1().playerStats;
      const auto [max2, hp2] = fight.Team2().playerStats;
      // Builds the same line that the sampling gives. Round 1 is labelled 40 and round 40 is
      // labelled 1; round 41 starts sudden death at 1.
      rounds.push_back(fmt::format("{}{}回合 {}/{} {}/{} ", round > 40 ? "驟死戰" : "倒數",
                                   round > 40 ? round - 40 : 41 - round, hp1, max1, hp2, max2));
    }
    player.Platform().scenes.GotoScene(scenes::BattleTab.name);
    player.Game().Get<game_pvp::pvp_scene>().Open(
        {.team1 = teams[first], .team2 = teams[first + 1], .winner = *fight.GetWinner()}, setting);
    EXPECT_EQ(Watch(player.AtTopSpeed()), rounds);
  }
  // The list is cleared for each fight, so this counts only the slow one and proves that sudden
  // death was reached.
  EXPECT_GT(rounds.size(), 40u);
}

TEST(Replay, AnotherWinnerIsReportedAfterEachFullViewingAndThePanelFollowsTheServer) {
  Duellist player(Veteran().With([](server::Account& account) { account.pvp.today.atk_up_times = 5; }));
  player.wire.Inject(kBattle, fault::Edit([](Json& reply) {
                       // The opponent is cut down to one level 1 hero without a fate, so the
                       // client calculates a win while the reply says that side 2 won.
                       Json weakling =
                           reply["opponent"]["pets"].At(0).Set("petid", "57").Set("petlevel", "1").Set("fateid", -1);
                       reply.Set("winner", "2").Erase("honor_gain");
                       reply.Set("opponent", reply["opponent"].Set("pets", Json::Array({weakling})));
                     }));
  player.OpenArena().Tap("btn_battle").Settle();
  // The fight ends with the image of the calculated win, but the panel shows the server's loss.
  player.Fight().WaitFor("gamewon_cat.png", kLongestFightMs).Tap("skip.png").WaitFor("lose_text.png").Settle();
  EXPECT_TRUE(player.Shows("0"));
  ASSERT_EQ(player.wire.Count(kReport), 1);
  const Json report =
      Json::Parse(server::Unescape(player.wire.Last(kReport).Field("pvp_params").value(), true)).value();
  EXPECT_EQ(report["setting"], player.wire.Last(kBattle).Reply()["setting"]);
  EXPECT_EQ(report["team1"]["atk_up_times"], Json(5));
  // The reply gave the level as the text "1" under another key; the report must carry it as a
  // number.
  EXPECT_EQ(report["team2"]["pets"].At(0)["level"], Json(1));

  // A skipped replay is not calculated to its end on screen: it shows the server's result and
  // sends nothing. Only the full viewing below raises the count to 2.
  player.Tap("btn_replay").Tap("skip.png").WaitFor("gamelost_cat.png").WaitFor("btn_exit").Settle();
  EXPECT_EQ(player.wire.Count(kReport), 1);
  player.Tap("btn_replay").WaitFor("btn_exit", kLongestFightMs).Settle();
  EXPECT_EQ(player.wire.Count(kReport), 2);
}

// A lost fight's end image is over before the banner is.
TEST(Replay, NothingOfABoardOutlivesASkipDuringABannerOrALostSession) {
  Duellist player;
  const game_pvp::PvPTeamRecord team{.pvp_rank = 1,
                                     .pets = {utils::PetInstance{.petid = 1, .level = 1, .skilllevel = 99}}};
  const std::string skill = utils::PetUtils(player.Services().gameData).GetPetSkill(1)->name;
  player.Game().Get<game_pvp::pvp_scene>().Open({.team1 = team, .team2 = team, .winner = 2},
                                                game_pvp::PvPBattleSetting());
  // The skip comes while the skill's banner is up. The banner may still be there a second later,
  // but not once the panel has opened.
  player.WaitFor(skill).Tap(Point{50, 30}).Wait(1000);
  EXPECT_TRUE(player.Sees(skill));
  player.WaitFor("btn_replay");
  EXPECT_FALSE(player.Sees(skill));

  player.Tap(Point{347, 684}).WaitFor("skip.png");
  const std::string full = Bars(player);
  // The new board must stand untouched for 1.8 seconds; a timer left from the skipped one would
  // change its bars.
  EXPECT_EQ(Bars(player.Wait(1800)), full);

  player.Platform().scenes.GotoScene(scenes::Title.name);
  // Empties the list of sounds, so that the check at the end sees only those played after the
  // scene was left.
  player.TakeSounds();
  player.Wait(20000);
  EXPECT_FALSE(player.Sees("board.png") || player.Sees("btn_exit"));
  EXPECT_THAT(player.TakeSounds(), testing::IsEmpty());
}

TEST(Replay, TheReelStopsOnTheRolledBallsHoweverLongTheFrames) {
  Duellist player;
  platform::Random random(1);
  // From many tiny steps to a few that each jump far: the stop must not depend on a frame landing
  // exactly on it.
  for (const double frameMs : {5.0, 1000.0 / 60, 200.0, 800.0}) {
    game_pvp::Reel reel;
    reel.createPrizeSpinCircles(player.Platform().display.Stage().AddGroup(), -50);
    // The same reel is used for all thirty spins, so anything left from one would spoil the next.
    // The speed goes through 1, 2 and 3 in turn.
    for (int spin = 0; spin < 30; ++spin) {
      game_pvp::Balls balls;
      for (int& ball : balls) ball = random.Between(1, 6);
      reel.pvpStartSpin(balls);
      for (int frames = 0; reel.Spinning() && frames < 2000; ++frames) reel.Advance(frameMs, 1 + spin % 3, random);

      // Starts at 0, which is no ball, so a column without a cell in the row fails the comparison.
      game_pvp::Balls shown{};
      for (const platform::Sprite& cell : reel.LockedCells()) {
        // The row at height 150 holds the result, and a column is 100 wide: a cell at X 250
        // belongs to column 2.
        if (cell.Y() == 150) shown.at(static_cast<std::size_t>(cell.X() / 100)) = cell.Frame();
      }
      ASSERT_EQ(shown, balls) << frameMs;
      ASSERT_FALSE(reel.Spinning());
    }
  }
}

}  // namespace
}  // namespace support
