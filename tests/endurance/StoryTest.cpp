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
/// A battle that is lost more often than this is a wall.
constexpr int kMostDefeatsInARow = 6;
/// After a defeat the battle that was won last is played this often, for its drops.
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

  for (utils::NormalBattle last{1, 1}; player.NextBattle().instance <= (whole ? kWholeStory : kShortStory);) {
    const utils::NormalBattle next = player.NextBattle();
    for (int inARow = 1; !play(next); ++inARow) {
      ASSERT_LE(inARow, kMostDefeatsInARow) << "at " << next.instance << "-" << next.battle;
      for (int i = 0; i < kPracticeBattles; ++i) play(last);
    }
    last = next;
  }
  EXPECT_GT(player.Team().back().level, 1);
}

}  // namespace
}  // namespace support
