/*
 * Checks how the server's text for a battle becomes rounds of monsters and drops, and when such a
 * text may be played. The parser and the server's writer are held against each other, so a change
 * to the format has to be made on both sides. Odd input is tolerated by the parser, while the
 * stricter question of playability is asked separately, with game data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/game/BattleSetup.hpp"
#include "rules/utils/GameData.hpp"
#include "ui/battle/BattleSceneParams.hpp"

namespace ui::battle {
namespace {

using game::DealtRound;
using game::LootDrop;
using game::ParseBattleSetup;
using game::RoundDrops;
using game::RoundMonsters;
using testing::ElementsAre;

// The question mark parts monsters from drops and the bar closes a round. A 0 is an empty place
// and keeps its position.
TEST(SetupString, GivesEachRoundItsMonstersAndDrops) {
  const auto setup =
      ParseBattleSetup("101,0,102,0,0,?,coin^50,0,pet^7,0,0,|,0,0,120,0,0,?,0,0,fate^3,0,0,|", "normal_001");
  EXPECT_EQ(setup.instanceID, "normal_001");
  EXPECT_THAT(setup.battleSetup, ElementsAre(RoundMonsters{101, 0, 102}, RoundMonsters{0, 0, 120}));
  EXPECT_THAT(setup.lootSetup, ElementsAre(RoundDrops{LootDrop{"coin", 50}, {}, LootDrop{"pet", 7}},
                                           RoundDrops{std::nullopt, {}, LootDrop{"fate", 3}}));
}

// A sixth monster is not written, and missing places become 0, so each round has five on both
// sides.
TEST(SetupString, AsTheServerWritesItReadsBackRoundForRound) {
  const std::string written = game::WriteBattleSetup({DealtRound{{"101", "0", "102"}, {"coin^50", "0", "pet^7"}},
                                                      DealtRound{{"1", "2", "3", "4", "5", "6"}, {}}, DealtRound{}});
  EXPECT_EQ(written, "101,0,102,0,0,?,coin^50,0,pet^7,0,0,|,1,2,3,4,5,?,0,0,0,0,0,|,0,0,0,0,0,?,0,0,0,0,0,|");
  const auto setup = ParseBattleSetup(written, "normal_001");
  EXPECT_THAT(setup.battleSetup,
              ElementsAre(RoundMonsters{101, 0, 102}, RoundMonsters{1, 2, 3, 4, 5}, RoundMonsters{}));
  EXPECT_THAT(setup.lootSetup,
              ElementsAre(RoundDrops{LootDrop{"coin", 50}, {}, LootDrop{"pet", 7}}, RoundDrops{}, RoundDrops{}));
}

// Empty tokens and x take no place, so 7 and 8 stand side by side. A drop without a caret leaves
// its place empty, and pet_x^12y3 reads as pet 12. The last round has no closing bar and is left
// out.
TEST(SetupString, ToleratesOddTokensAndShortOrLongRounds) {
  const auto setup = ParseBattleSetup(",7,,x,8,?,5,pet_x^12y3,|,1,2,3,4,5,6,|,9,?,coin^1", "normal_001");
  EXPECT_THAT(setup.battleSetup, ElementsAre(RoundMonsters{7, 8}, RoundMonsters{1, 2, 3, 4, 5}));
  EXPECT_THAT(setup.lootSetup, ElementsAre(RoundDrops{std::nullopt, LootDrop{"pet", 12}}, RoundDrops{}));
}

TEST(SetupString, IsPlayableOnlyWithARoundOfKnownMonsters) {
  // Whatever table is asked for, the loader gives these two rows, so 1 and 2 are the known
  // monsters.
  const utils::GameData data([](const std::string&) { return *platform::Json::Parse(R"({"1": {}, "2": {}})"); });
  EXPECT_TRUE(IsPlayableSetup("1,0,2,|,2,|", "normal_001", data));
  // One bad round spoils the whole setup, as in the round of zeros before a good one. The last
  // number is too large for 64 bits.
  for (const char* setup :
       {"", "1,0,0,0,0,?,0,0,0,0,0", "0,0,0,0,0,|,1,|", "1,|,3,|", "1|,|", "-1,|", "1.5,|", "99999999999999999999,|"}) {
    EXPECT_FALSE(IsPlayableSetup(setup, "normal_001", data)) << setup;
  }
}

}  // namespace
}  // namespace ui::battle
