/*
 * Checks the rules that work on a player's record: limits, experience per level, the next battle
 * and the return of stamina. Each test calls the functions directly with the fixture's game data
 * and a made-up record. Time is passed in as a number, so the stamina tests need no clock.
 */
#include "rules/utils/PlayerRecord.hpp"
#include "tests/core/RulesFixture.hpp"

namespace utils {
namespace {

using testing::FieldsAre;

class PlayerRules : public test::RulesFixture {};

TEST_F(PlayerRules, LimitsGrowWithExpansionsAndRanksAboveTheFirst) {
  EXPECT_THAT(LimitsOf(data_, {}), FieldsAre(20, 15, 40, 90, 30, 42, 10, 22));
  EXPECT_THAT(LimitsOf(data_, {.bagexpand = 1, .fateexpand = 2, .friendexpand = 3, .pvp_rank = 3}),
              FieldsAre(24, 17, 45, 90, 36, 42, 16, 22));
  EXPECT_THAT(LimitsOf(data_, {.level = kMissing, .pvp_rank = kMissing}), FieldsAre(0, 0, 40, 90, 30, 42, 0, 12));
}

TEST_F(PlayerRules, LevelsNeedEverMoreExperience) {
  for (const auto& [level, exp] : {std::pair(1, 62), {2, 163}, {3, 288}, {5, 590}, {-1, 0}}) {
    EXPECT_EQ(GetNextLevelExp(level), exp) << level;
  }
}

TEST_F(PlayerRules, TheNextInstanceFollowsTheHighestBattle) {
  // The hundreds name the instance: after 202 comes battle 3 of instance 2, while 205 is the last
  // of its instance and leads to 3, 1.
  EXPECT_THAT(NextNormalBattle(data_, 200), FieldsAre(2, 1));
  EXPECT_THAT(NextNormalBattle(data_, 202), FieldsAre(2, 3));
  EXPECT_THAT(NextNormalBattle(data_, 205), FieldsAre(3, 1));
}

TEST_F(PlayerRules, StaminaComesBackWithoutLosingASecondOrASurplus) {
  constexpr platform::EpochSeconds kNow = 100000;
  const struct {
    // A point takes 300 s: after 1000 s, 5 becomes 8 and 100 s are carried on. Reaching the limit
    // of 20 drops the rest, a surplus of 26 stays, and a record dated in the future is reset to
    // now.
    Amount energy, waited, newEnergy, carried;
  } cases[] = {{5, 299, 5, 299},  {5, 300, 6, 0},    {5, 1000, 8, 100}, {19, 310, 20, 0},
               {5, 90000, 20, 0}, {26, 1000, 26, 0}, {5, -900, 5, 0}};
  for (const auto& [energy, waited, newEnergy, carried] : cases) {
    SCOPED_TRACE(testing::Message() << energy << " after " << waited << " s");
    PlayerRecord player{{.energy = energy}, kNow - waited};
    RegenerateEnergy(data_, player, kNow);
    EXPECT_EQ(player.energy, newEnergy);
    EXPECT_EQ(player.energyupdatetime, kNow - carried);
  }
}

TEST_F(PlayerRules, AReplysStaminaIsCountedOnAndTheCountdownFollowsTheRecord) {
  constexpr platform::EpochSeconds kNow = 100000;
  PlayerRecord player{{.energy = 5}, kNow - 299};
  EXPECT_EQ(EnergyCountdown(data_, player, kNow), 1);
  // A reply that has counted the point just before the countdown would: the next one is a whole interval away.
  TakeEnergy(data_, player, 6, kNow, kNow);
  EXPECT_EQ(player.energy, 6);
  EXPECT_EQ(EnergyCountdown(data_, player, kNow + 1), 299);
  // Without its time, the reply's stamina counts on from the record's.
  TakeEnergy(data_, player, 3, std::nullopt, kNow + 700);
  EXPECT_EQ(player.energy, 5);
  EXPECT_EQ(player.energyupdatetime, kNow + 600);
  EXPECT_EQ(EnergyCountdown(data_, player, kNow + 700), 200);
  TakeEnergy(data_, player, 30, std::nullopt, kNow + 700);
  EXPECT_EQ(player.energyupdatetime, kNow + 700);
  EXPECT_EQ(EnergyCountdown(data_, player, kNow + 700), 0);
}

}  // namespace
}  // namespace utils
