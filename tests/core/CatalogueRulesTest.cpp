/*
 * Tests the rules that read the catalogue, using the fixture's small data set in place of the
 * shipped one. Much of it pins down what an unknown id gives, since callers receive a default and
 * not an error. The last tests cover GameData itself: repositories are read on first use, kept
 * until the cache is cleared, and never looked up under a malformed instance id. They rely on
 * loaded_, the fixture's record of what was read.
 */
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/FragmentUtils.hpp"
#include "rules/utils/MonsterUtils.hpp"
#include "tests/core/RulesFixture.hpp"

namespace utils {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

class CatalogueRules : public test::RulesFixture {};

TEST_F(CatalogueRules, AFatesRankDecidesItsWorth) {
  const FateUtils fates(data_);
  // The last row fixes the defaults for an unknown fate: rank -1, no price, nothing to feed, no
  // next rank, yet still 1000 experience and a bronze frame so that it can be drawn.
  const struct {
    int fateid, rank, price, rankExp, feedExp, next;
    const char* frame;
  } cases[] = {{1, 1, 11, 500, 100, 2, "fate_bronze_frm.png"},
               {2, 2, 22, 2000, 400, 3, "fate_silver_frm.png"},
               {3, 3, 33, 1000, 900, 0, "fate_gold_frm.png"},
               {kMissing, -1, 0, 1000, 0, 0, "fate_bronze_frm.png"}};
  for (const auto& [fateid, rank, price, rankExp, feedExp, next, frame] : cases) {
    SCOPED_TRACE(fateid);
    EXPECT_EQ(fates.GetFateRank(fateid), rank);
    EXPECT_EQ(fates.GetFatePrice(fateid), price);
    EXPECT_EQ(fates.GetRankExp(fateid), rankExp);
    EXPECT_EQ(fates.GetFeedExp(fateid), feedExp);
    EXPECT_EQ(fates.GetFateReincarID(fateid), next);
    EXPECT_THAT(fates.GetFateFrameName(fateid), testing::EndsWith(frame));
  }
}

TEST_F(CatalogueRules, ThePreviewKnowsOnlyPlainRaisesOfStats) {
  const FateUtils fates(data_);
  EXPECT_THAT(fates.getFateBonusForPrepareBattleFrame(1), ElementsAre(FieldsAre("fateBuffAtk", "0", 150, "Fire")));
  // Fate 3 exists but gives no preview, just like ids that do not exist. An empty list therefore
  // does not mean that a fate is unknown.
  for (const int other : {3, -1, kMissing}) EXPECT_THAT(fates.getFateBonusForPrepareBattleFrame(other), IsEmpty());
  EXPECT_THAT(fates.GetPetTypes(3), ElementsAre("Human", "Blood"));
  EXPECT_THAT(fates.GetTargetElementTypes(3), IsEmpty());
}

TEST_F(CatalogueRules, CombiningAndDecomposingEachStartAtTheirOwnRank) {
  const FragmentUtils fragments(data_);
  // An amount of 999 with no gold is the answer for what cannot be combined, whether it is unknown
  // or merely of too low a rank. The knight can be combined but gives no ash, while the crystal
  // does both, so for heroes decomposing starts later.
  const struct {
    Side side;
    int id, amount, gold, ash;
  } cases[] = {{Side::Pet, kMermaid, 999, 0, 0},     {Side::Pet, kKnight, 25, 6000, 0},
               {Side::Pet, kCrystal, 80, 9000, 700}, {Side::Pet, kMissing, 999, 0, 0},
               {Side::Fate, 1, 999, 0, 0},           {Side::Fate, 2, 15, 3000, 60},
               {Side::Fate, kMissing, 999, 0, 0}};
  for (const auto& [side, id, amount, gold, ash] : cases) {
    SCOPED_TRACE(FragmentName(side, id));
    EXPECT_EQ(fragments.getFragmentAmountRequired(side, id), amount);
    EXPECT_EQ(fragments.getFragmentGoldRequired(side, id), gold);
    EXPECT_EQ(fragments.DecomposeCount(side, id), ash);
  }
}

TEST_F(CatalogueRules, AFragmentsFirstLetterNamesItsSide) {
  EXPECT_THAT(DecodeFragmentIdFromDBString("P12"), Optional(FieldsAre(Side::Pet, 12)));
  // Either case of the letter is accepted, and leading zeros are dropped, so "f007" is fate 7.
  EXPECT_THAT(DecodeFragmentIdFromDBString("f007"), Optional(FieldsAre(Side::Fate, 7)));
  // A known first letter without a number still gives the side, but leaves the id empty.
  EXPECT_THAT(DecodeFragmentIdFromDBString("petallfitash"), Optional(FieldsAre(Side::Pet, std::nullopt)));
  for (const char* other : {"", "x3", "12"}) EXPECT_FALSE(DecodeFragmentIdFromDBString(other));
}

TEST_F(CatalogueRules, MonstersComeFromTheInstanceLoadedLast) {
  MonsterUtils monsters(data_);
  // Before the first load every lookup finds nothing and does not fail.
  EXPECT_FALSE(monsters.getMonsterData(4));
  EXPECT_FALSE(monsters.getMonsterAnim("M001"));
  monsters.load("normal_002");
  ASSERT_TRUE(monsters.getMonsterData(4));
  EXPECT_EQ(monsters.getMonsterData(4)->maxHP, 250);
  EXPECT_TRUE(monsters.getMonsterAnim("M001"));
  for (const char* still : {"M002", "M003", "M", ""}) EXPECT_FALSE(monsters.getMonsterAnim(still)) << still;
  monsters.load("activity_002");
  // Loading replaces the monsters and does not add to them: 4 is gone and only the new instance's
  // 6 is found.
  EXPECT_FALSE(monsters.getMonsterData(4));
  EXPECT_TRUE(monsters.getMonsterData(6));
}

TEST_F(CatalogueRules, RoundsComeInTheOrderOfTheirNumbers) {
  const BattleRow& battle = data_.Battles("normal_002").at(1);
  EXPECT_THAT(battle.rounds, ElementsAre(10, 20, 30));
  EXPECT_THAT(battle.scriptID, IsEmpty());
}

TEST_F(CatalogueRules, ARepositoryIsReadOnceUntilTheCacheIsCleared) {
  // Creating the data reads nothing; the first access does.
  EXPECT_THAT(loaded_, IsEmpty());
  for (int pass = 1; pass <= 2; ++pass) {
    for (int read = 0; read < 3; ++read) {
      EXPECT_EQ(data_.Pets().size(), 3u);
      EXPECT_EQ(data_.Constant("HP_BO_INCR"), 10);
    }
    // Six accesses in a pass touch two repositories, so the record holds 2 entries after the first
    // pass and 4 after the second.
    EXPECT_EQ(std::ssize(loaded_), 2 * pass);
    data_.ClearCache();
  }
}

TEST_F(CatalogueRules, AnInstanceIdFromOutsideCannotChooseAPath) {
  for (const char* id : {"", "normal", "normal_2", "normal_../", "normal_002/../..", "../_002", "other_002"}) {
    EXPECT_THAT(data_.Battles(id), IsEmpty()) << id;
  }
  // An empty result alone could also come from a failed read. This shows that such ids were
  // refused before any path was made from them.
  EXPECT_THAT(loaded_, testing::Each(testing::Not(testing::ContainsRegex("\\.\\.|other"))));
}

}  // namespace
}  // namespace utils
