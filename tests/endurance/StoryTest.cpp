// The story can be finished with what it hands out, whether luck brings defeats or not, and the game's data is the
// server's after every battle.
//
// ORBFATE_WHOLE_STORY=SEED plays all of it and prints every battle; otherwise the first two instances are played.

#include <cstdlib>

#include "core/Services.hpp"
#include "rules/utils/stringtools.hpp"
#include "tests/endurance/Campaigner.hpp"

namespace support {
namespace {

constexpr int kShortStory = 2, kWholeStory = 8;
/// A player who keeps losing a battle while practice no longer makes the team any stronger is stranded before a wall.
/// How many defeats in a row it takes to lose depends on the dice, so only a team that has stopped growing counts.
constexpr int kDefeatsWithoutGrowth = 3;
/// Past this, the player would be playing for ever.
constexpr int kMostDefeatsInARow = 60;
/// After a defeat a battle that was won before is played this often, for its experience and drops.
constexpr int kPracticeBattles = 2;

void Report(const Campaigner& player, const Campaigner::Attempt& attempt) {
  std::string team;
  for (const utils::PetInstance& hero : player.Team()) team += fmt::format(" {}@{}", hero.petid, hero.level);
  fmt::print("{}-{} {} moves {} health {:.0f}% level {} team{}\n", attempt.battle.instance, attempt.battle.battle,
             attempt.won ? "won" : "LOST", attempt.moves, 100 * attempt.lowestHealth, player.Local().PlayerInv.level,
             team);
  std::fflush(stdout);
}

TEST(Story, AnOrdinaryPlayerGetsThroughFromANewAccount) {
  const char* whole = std::getenv("ORBFATE_WHOLE_STORY");
  Campaigner player(whole ? utils::ToInt(whole) : 1);
  const auto play = [&](utils::NormalBattle battle) {
    player.GrowTheTeam();
    const Campaigner::Attempt attempt = player.Play(battle);
    if (whole) Report(player, attempt);
    return attempt.won;
  };

  const auto strength = [&] {
    int levels = 0;
    for (const utils::PetInstance& hero : player.Team()) levels += hero.level;
    return levels;
  };
  // The battles won so far; practice steps back to an easier one when it loses the one it plays.
  std::vector<utils::NormalBattle> won{{1, 1}};
  while (player.NextBattle().instance <= (whole ? kWholeStory : kShortStory)) {
    const utils::NormalBattle next = player.NextBattle();
    std::size_t practice = won.size() - 1;
    int stalled = 0;
    for (int inARow = 1, before = strength(); !play(next); ++inARow) {
      ASSERT_LE(inARow, kMostDefeatsInARow) << "at " << next.instance << "-" << next.battle;
      for (int i = 0; i < kPracticeBattles; ++i) {
        if (!play(won[practice]) && practice > 0) --practice;
      }
      const int after = strength();
      stalled = after > before ? 0 : stalled + 1;
      before = after;
      ASSERT_LT(stalled, kDefeatsWithoutGrowth)
          << "the team no longer grows, at " << next.instance << "-" << next.battle;
    }
    won.push_back(next);
  }
  EXPECT_GT(player.Team().back().level, 1);
}

}  // namespace
}  // namespace support
