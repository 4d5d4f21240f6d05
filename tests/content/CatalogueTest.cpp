/*
 * Checks the shipped catalogue itself: heroes, skills, fates, levels, ranks, rewards, texts and
 * constants. The fixture reads the real data and wraps it in the same utilities the rules use, so
 * a reference counts as good only if those utilities can resolve it. Tests over numbered tables
 * first check that ids run from 1 without a gap, then walk the rows. Conditional checks are
 * written as "not this kind, or the condition holds". One test reads the program's source text to
 * learn which constants it needs.
 */
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/FragmentUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"
#include "tests/content/Shipped.hpp"

namespace utils {
namespace {

using testing::AnyOf;
using testing::Each;

class Catalogue : public test::Shipped {
 protected:
  // Ties three answers together for one hero or fate: gold is asked exactly when combining is
  // allowed, and ash is given exactly when decomposing is. The amount must be positive even where
  // combining is not allowed.
  void ExpectFragmentTerms(Side side, int id) const {
    const FragmentUtils fragments(data_);
    EXPECT_GT(fragments.getFragmentAmountRequired(side, id), 0);
    EXPECT_EQ(fragments.getFragmentGoldRequired(side, id) > 0, fragments.CanCombine(side, id));
    EXPECT_EQ(fragments.DecomposeCount(side, id) > 0, fragments.CanDecompose(side, id));
  }

  // Both helpers are built from data_, which the base class has already constructed by then.
  const PetUtils pets_{data_};
  const FateUtils fates_{data_};
};

TEST_F(Catalogue, HeroesNameOnlySkillsFormsAndMaterialsThatExist) {
  // With ids gapless from 1, a minimum count equal to an id also proves that this id exists. A gap
  // ends only the helper, and the rest of the test still runs.
  ExpectNumbered(data_.Pets(), TUT_ID::LOMIYA);
  for (const auto& [id, hero] : data_.Pets()) {
    SCOPED_TRACE(fmt::format("hero {}", id));
    // The id is padded to four digits, so hero 12 must carry "P0012".
    EXPECT_EQ(hero.PetID, fmt::format("P{:04}", id));
    EXPECT_NE(hero.Pet_Name, "");
    EXPECT_THAT(hero.Type, AnyOf("Human", "Hero", "Blood", "Illusion", "Upgrade"));
    EXPECT_THAT(kElements, testing::Contains(hero.Attribute));
    EXPECT_THAT(hero.Max_EXP, AnyOf(1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(hero.Skill == 0 || pets_.GetPetSkill(id));
    for (const StatCurve& stat : {hero.attack, hero.hp, hero.recovery}) EXPECT_LE(stat.min, stat.max);
    // "0" marks an empty material place; every other code must turn into the id of a known hero.
    for (const std::string& code : hero.materials) EXPECT_TRUE(code == "0" || pets_.GetPetData(PetIDToInt(code)));
    // The walk accepts several followers per row, so the single next form is wrapped in an array.
    // An id of 0 ends it.
    ExpectChainEnds(data_.Pets(), id, [](const PetKind& form) { return std::array{PetIDToInt(form.reincarid)}; });
    ExpectFragmentTerms(Side::Pet, id);
  }
}

TEST_F(Catalogue, HeroSkillsAreOfEveryKindAndNoOther) {
  std::set<std::string> kinds;
  for (const auto& [id, skill] : data_.PetSkills()) {
    SCOPED_TRACE(fmt::format("skill {}", id));
    kinds.insert(skill.skillType);
    EXPECT_NE(skill.name, "");
    EXPECT_NE(skill.description, "");
    EXPECT_GE(skill.minCD, 1);
    EXPECT_GE(skill.CD, skill.minCD);
    EXPECT_THAT(skill.petType, AnyOf("0", "Human", "Hero", "Blood", "Illusion"));
    ExpectElements(skill.targetElement, {"Heart", "Random"});
    ExpectElements(skill.resultElement, {"Heart", "Random", "Dummy", "Plus"});
    // A transform needs as many result elements as target elements; other kinds may differ.
    EXPECT_TRUE(skill.skillType != "transform" || skill.targetElement.size() == skill.resultElement.size());
  }
  // The comparison works both ways: a kind missing from this list fails, and so does a listed kind
  // that no skill uses. The literals are joined into one string, so each line but the last must
  // end in a space, or "freeze" and "heal" would become one word.
  EXPECT_THAT(kinds, testing::UnorderedElementsAreArray(split(
                         " ",
                         "attack buffAtk buffDef cdBuffAtk colourAtk confuse crossAtk debuffDef delay extraEle freeze "
                         "heal hpPercentAtk hpScaleAtk ignite leech move petrify poison random regBuffAtk reset "
                         "retaliate sacrifice strikeAll transform")));
}

std::vector<int> BundledFates(const FateKind& fate) {
  std::vector<int> ids;
  // Attributes are read as fate ids for bundles alone. Any other kind returns an empty list, which
  // ends the chain walk at once.
  if (fate.skillType != "bundle") return ids;
  for (const std::string& id : fate.attributes) ids.push_back(ToInt(id, kNone));
  return ids;
}

TEST_F(Catalogue, FatesRiseOneRankAtATimeAndBundleOnlyWhatExists) {
  ExpectNumbered(data_.Fates(), TUT_ID::HERO_TRANSFER_FATE);
  std::set<std::string> kinds;
  for (const auto& [id, fate] : data_.Fates()) {
    SCOPED_TRACE(fmt::format("fate {}", id));
    kinds.insert(fate.skillType);
    EXPECT_EQ(fate.fateSkillID, id);
    EXPECT_NE(fate.name, "");
    EXPECT_NE(fate.description, "");
    EXPECT_GT(fates_.GetFatePrice(id), 0);
    EXPECT_THAT((std::array{fates_.GetFeedExp(id), fates_.GetRankExp(id)}), Each(testing::Gt(0)));
    // A next id of 0 ends the line of ranks. Otherwise rank 2 must lead to rank 3 exactly, which
    // also rules out a loop, since ranks only rise. An unknown next fate reads as rank -1 and so
    // fails for any real rank.
    EXPECT_TRUE(fate.nexRankID == 0 || fates_.GetFateRank(fate.nexRankID) == fate.rank + 1);
    for (const int material : fate.materials) EXPECT_TRUE(material == 0 || fates_.GetFateInfo(material));
    EXPECT_THAT(fate.petType, Each(AnyOf("0", "Human", "Hero", "Blood", "Illusion")));
    ExpectElements(fate.targetElement, {"Heart"});
    // This walk follows bundles, not ranks, and fails if a fate contains itself through others.
    ExpectChainEnds(data_.Fates(), id, BundledFates);
    ExpectFragmentTerms(Side::Fate, id);
  }
  EXPECT_THAT(kinds, testing::UnorderedElementsAre("ballPlus", "buff", "buffOnCombo", "buffOnEleHit", "buffOnHP",
                                                   "bundle", "healOnClear", "healOnEle", "move", "revive"));
}

TEST_F(Catalogue, LevelsAndRanksNeverTakeAnythingAway) {
  ExpectNumbered(data_.PlayerLevels(), data_.WholeConstant("PVP_LEVEL_REQ"));
  // Stands in for a level before the first, so level 1 is held to a minimum too.
  PlayerLevel below{1, 1, 1};
  for (const auto& [id, level] : data_.PlayerLevels()) {
    EXPECT_TRUE(level.energy >= below.energy && level.cost >= below.cost && level.friends >= below.friends) << id;
    below = level;
  }
  ExpectNumbered(data_.PvPRanks(), 16);
  // Points must rise strictly, so the start is -1 to let the first rank need 0 points. The other
  // values may stay equal from one rank to the next.
  PvPRank lower{.pvppoint = -1};
  for (const auto& [id, rank] : data_.PvPRanks()) {
    EXPECT_EQ(rank.lvl, id);
    EXPECT_TRUE(rank.pvppoint > lower.pvppoint && rank.hp >= lower.hp && rank.attack >= lower.attack &&
                rank.stamina >= lower.stamina && rank.teamcost >= lower.teamcost && rank.dailybc >= lower.dailybc)
        << id;
    lower = rank;
  }
}

TEST_F(Catalogue, RewardsAreThingsThatExist) {
  ExpectNumbered(data_.PvPRewards(), 1);
  for (const auto& [id, reward] : data_.PvPRewards()) {
    SCOPED_TRACE(fmt::format("reward {}", id));
    EXPECT_THAT(reward.reward_type, AnyOf("bc", "fp", "gold", "pet", "fate"));
    // For heroes and fates, reward_count holds an id and not a quantity.
    EXPECT_TRUE(reward.reward_type != "pet" || pets_.GetPetData(reward.reward_count));
    EXPECT_TRUE(reward.reward_type != "fate" || fates_.GetFateInfo(reward.reward_count));
  }
  ExpectNumbered(data_.LadderRewards(), 1);
  int above = 0;
  // exchange returns the previous band's rank while storing this one. Bands ending at 1, 10 and 50
  // are checked as 0 < 1, 1 < 10 and 10 < 50, and 50 is left for the limit check below.
  for (const auto& [id, band] : data_.LadderRewards())
    EXPECT_LT(std::exchange(above, band.ladderRank), band.ladderRank);
  EXPECT_LE(above, data_.Constant("LADDER_MAX_COUNT"));
}

TEST_F(Catalogue, NoTextIsBlank) {
  for (const auto& [key, text] : texts_.Members()) EXPECT_TRUE(text[DEFINED_LANGUAGE].IsText()) << key;
  for (const auto& list : {data_.Tips(), data_.PvPRules(), data_.ForbiddenWords()}) {
    // Each passes on an empty list, so emptiness has to be refused separately.
    EXPECT_THAT(list, testing::AllOf(testing::Not(testing::IsEmpty()), Each(testing::Ne(""))));
  }
  // Nicknames are lowered before they are compared, so a word with a capital would never match.
  for (const std::string& word : data_.ForbiddenWords()) EXPECT_EQ(word, Lower(word));
}

// A constant that is missing reads as 0, which would quietly make something free.
TEST_F(Catalogue, EveryConstantThatTheCodeNamesIsSet) {
  const platform::Directory sources(ORBFATE_SOURCE_DIR);
  int named = 0;
  for (const char* folder : {"src", "server"}) {
    for (const std::string& path : sources.List(folder)) {
      // Splitting at the call leaves each constant's name at the start of a piece. WholeConstant
      // calls are found as well, because their name ends in the same text.
      const List pieces = split("Constant(\"", sources.Read(path).value_or(""));
      // Piece 0 is the text before the first call and names no constant.
      for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::size_t end = pieces[i].find('"');
        // Only a literal that is the whole argument counts. From HP_BO_INCR") the quote is found
        // at 10 and is followed by the bracket, so the name is the first 10 characters.
        if (pieces[i].compare(end, 2, "\")") != 0) continue;
        EXPECT_GT(data_.Constant(pieces[i].substr(0, end)), 0) << pieces[i].substr(0, end) << " in " << path;
        ++named;
      }
    }
  }
  // Without this, a wrong source folder would find no names and the test would pass without
  // checking anything.
  EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace utils
