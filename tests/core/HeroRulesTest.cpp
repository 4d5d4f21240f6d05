/*
 * Checks the hero rules (stats, labels, experience, fates, team scores) and the text and JSON
 * forms of heroes, cards and loot against fixed expected values. The rule tests share the
 * fixture's game data through data_, either by way of pets_ or by handing data_ to the rule under
 * test. The wire tests need no game data, so they are plain tests without the fixture. Ids such as
 * kKnight name entries of that data, while kMissing has none and must give neutral results such as
 * 0 or no value.
 */
#include "protocol/Replies.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/PvEUtils.hpp"
#include "rules/utils/pvpRankUtils.hpp"
#include "tests/core/RulesFixture.hpp"

namespace utils {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;

class HeroRules : public test::RulesFixture {
 protected:
  // Can be built from data_ here because a base class's members exist before a derived class's are
  // initialised.
  const PetUtils pets_{data_};
};

// Each point of a bonus adds a fixed amount to the level's value: 5 attack, 10 hit points, 3
// recovery. At level 50 the plain knight has 1000, 1000 and 100, so bonuses of 1, 2 and 3 give
// 1005, 1020 and 109. A level of -1 still gives usable numbers, and a missing kind gives 0 even
// with a bonus of 9.
TEST_F(HeroRules, EachStatFollowsItsOwnCurveAndBonus) {
  const struct {
    PetInstance hero;
    double attack, hp, recovery;
  } cases[] = {
      {{.petid = kKnight, .level = 1}, 118, 200, 22},
      {{.petid = kKnight, .level = 25, .atk_bo = 2}, 560, 400, 73},
      {{.petid = kKnight, .level = 50, .atk_bo = 1, .hp_bo = 2, .reg_bo = 3}, 1005, 1020, 109},
      {{.petid = kKnight, .level = -1}, 100, 200, 10},
      {{.petid = kMissing, .level = 5, .atk_bo = 9}, 0, 0, 0},
  };
  for (const auto& [hero, attack, hp, recovery] : cases) {
    SCOPED_TRACE(hero.ToText());
    EXPECT_EQ(pets_.Attack(hero), attack);
    EXPECT_EQ(pets_.HitPoints(hero), hp);
    EXPECT_EQ(pets_.Recovery(hero), recovery);
  }
}

TEST_F(HeroRules, LabelsShowWholeNumbers) {
  const PetInstance hero{.petid = kKnight, .level = 25, .atk_bo = 2};
  // The 560 already includes the bonus, 550 + 2 * 5. The part in brackets shows the bonus points,
  // not the 10 attack they add, and is left out when the bonus is 0, as the next label shows.
  EXPECT_EQ(pets_.GetPetAttributeAtkText(hero), "560(+2)");
  EXPECT_EQ(pets_.GetPetAttributeHPText(hero), "400");
  for (const auto& [key, label] :
       {std::pair("cost", "Cost 8"), {"atk", "560"}, {"hp", "400"}, {"reg", "73"}, {"lvl", "Lv 25"}}) {
    EXPECT_EQ(pets_.GetLevelString(hero, key), label);
  }
  // A key without a label of its own falls back to the level, and the knight's top level of 50
  // reads as MAX. A missing kind has no top level to compare with, so its 50 stays a number.
  EXPECT_EQ(pets_.GetLevelString({.petid = kKnight, .level = 50}, "uid"), "Lv MAX");
  EXPECT_EQ(pets_.GetLevelString({.petid = kMissing, .level = 50}), "Lv 50");
}

// Totals count from level 1, which costs 0. A level far past the top, such as 99, still gives a
// finite total.
TEST_F(HeroRules, RequiredExperienceFollowsTheKindsClass) {
  const struct {
    int petid, level;
    double total;
  } cases[] = {{kKnight, 1, 0},        {kKnight, 2, 10},  {kKnight, 3, 59},   {kKnight, 7, 927},
               {kKnight, 99, 1000000}, {kMermaid, 2, 52}, {kMermaid, 4, 819}, {kCrystal, 99, 100000}};
  for (const auto& [petid, level, total] : cases) {
    EXPECT_EQ(pets_.GetPetLevelRequiredExp(level, petid), total) << "kind " << petid << ", level " << level;
  }
}

// The exp of a hero counts from its current level, not from level 1. Level 1 with 4 exp gaining
// 170 has 174: 10 goes to level 2, 49 to level 3 and 104 to level 4, which leaves 11. Reaching
// level 50 drops what is left over, while a hero already there keeps its exp unchanged.
TEST_F(HeroRules, FeedingCarriesOverLevelsAndStopsAtTheTop) {
  const struct {
    int level, exp;
    double gain;
    int newLevel, newExp;
  } cases[] = {{1, 0, 9, 1, 9},    {1, 0, 10, 2, 0},     {1, 0, 30, 2, 20},  {2, 20, 29, 3, 0},
               {1, 4, 170, 4, 11}, {49, 5, 1e12, 50, 0}, {50, 7, 99, 50, 7}, {3, 8, 0, 3, 8}};
  for (const auto& [level, exp, gain, newLevel, newExp] : cases) {
    EXPECT_THAT(pets_.GetPetTargetExpAndLevel({.petid = kKnight, .exp = exp, .level = level}, gain),
                FieldsAre(newLevel, newExp))
        << "level " << level << " gaining " << gain;
  }
  EXPECT_EQ(pets_.GetPetExpValue({.petid = kKnight, .level = 4}), 120);
  EXPECT_EQ(pets_.SellPrice({.petid = kKnight, .level = 4}), 28);
  EXPECT_EQ(pets_.GetPetExpValue({.petid = kMissing}), 0);
}

// The cooldown starts at 5 and loses one for each skill level after the first: level 3 gives 5 - 2
// = 3 and level 5 gives 1. Level 7 would give -1 and is held at 0. A hero without a skill level
// counts as level 1. The knight's own maximum is 4, so levels 5 and 7 lie beyond it.
TEST_F(HeroRules, TheCooldownFallsPastItsMinimumButNotBelowZero) {
  EXPECT_EQ(pets_.GetPetSkillCooldown(std::nullopt, 1), 5);
  EXPECT_EQ(pets_.GetPetSkillCooldown(3, 1), 3);
  EXPECT_EQ(pets_.GetPetSkillCooldown(5, 1), 1);
  EXPECT_EQ(pets_.GetPetSkillCooldown(7, 1), 0);
  EXPECT_EQ(pets_.GetPetMaxSkillLevel(kKnight), 4);
  EXPECT_EQ(pets_.GetPetMaxSkillLevel(kMermaid), std::nullopt);
}

TEST_F(HeroRules, KindsGiveTheirNextFormCapsuleAndTypeName) {
  EXPECT_EQ(pets_.GetPetCount(), kCrystal);
  EXPECT_EQ(pets_.GetPetReincarID(kKnight), kCrystal);
  for (const int last : {kMermaid, kCrystal, kMissing}) EXPECT_EQ(pets_.GetPetReincarID(last), std::nullopt);
  for (const auto& [petid, file] :
       {std::pair(kMermaid, "ball1.png"), {kKnight, "ball3.png"}, {kCrystal, "ball4.png"}}) {
    EXPECT_THAT(pets_.GetBallPathByPetID(petid), EndsWith(file));
  }
  EXPECT_EQ(pets_.GetPetTypeLocalization(kMermaid), "pet_type_illusion");
  EXPECT_EQ(pets_.GetPetTypeLocalization(kCrystal), "");
  EXPECT_EQ(pets_.GetPetTypeIcon(kCrystal), "");
}

// The first entry is the leader. The bonus is the square of the number of heroes with the leader's
// fate, the leader included: three give 9. A leader alone gives 0, a leader without a fate gives 0
// even if the others have none either, and a sixth sharer adds nothing to 25.
TEST_F(HeroRules, OnlyTheLeadersFateCountsAsShared) {
  const std::pair<std::vector<int>, double> cases[] = {
      {{}, 0},        {{1, 2, 2}, 0},        {{kNone, kNone, kNone}, 0}, {{kNone, 1, 1}, 0},
      {{1, 2, 1}, 4}, {{1, 1, kNone, 1}, 9}, {{1, 1, 1, 1}, 16},         {{1, 1, 1, 1, 1, 1}, 25}};
  for (const auto& [fates, bonus] : cases) {
    std::vector<PetInstance> team;
    for (const int fateid : fates) team.push_back({.petid = kKnight, .fateid = fateid});
    EXPECT_EQ(GetTeamBonusStats(data_, team, 1).sameFateBonus, bonus) << testing::PrintToString(fates);
  }
}

TEST_F(HeroRules, OnlyTheRanksAttackBonusIsCutToThreeDecimals) {
  EXPECT_THAT(GetTeamBonusStats(data_, {}, 3), FieldsAre(testing::DoubleEq(1.123456), 1.123, 0));
  EXPECT_THAT(GetTeamBonusStats(data_, {}, kMissing), FieldsAre(1, 1, 0));
}

// The bonus applies to attack and hit points, not recovery, and attack is rounded down per hero
// before it is summed: a mermaid's 333 * 1.5 = 499.5 counts as 499, so two give 998, not 999. Once
// the ally is a friend, fate 2 doubles the hit points of both mermaids: (1000 + 2000 + 2000) *
// 1.25 = 6250.
TEST_F(HeroRules, TheTotalsTakeAFriendsFateButNotAHelpersOrAMembers) {
  const std::vector<PetInstance> team{
      {.petid = kKnight, .level = 50, .fateid = 1}, {}, {.petid = kMermaid, .fateid = 2}};
  const TeamBonus bonus{.hpBonus = 1.25, .atkBonus = 1.5};
  AllyRecord ally{.hero = {.petid = kMermaid, .fateid = 2}};
  // The leader's fate lists Fire and Water, but the preview counts only the first.
  EXPECT_THAT(ApplyPetFateBonus(data_, team, std::nullopt, bonus),
              FieldsAre(ElementsAre(2250, 499, 0, 0, 0), 200, 2500));
  EXPECT_THAT(ApplyPetFateBonus(data_, team, ally, bonus), FieldsAre(ElementsAre(2250, 998, 0, 0, 0), 300, 3750));
  ally.isfriend = true;
  EXPECT_THAT(ApplyPetFateBonus(data_, team, ally, bonus), FieldsAre(ElementsAre(2250, 998, 0, 0, 0), 500, 6250));
  EXPECT_THAT(ApplyPetFateBonus(data_, {}, ally, {}), FieldsAre(ElementsAre(0, 333, 0, 0, 0), 200, 2000));
}

TEST_F(HeroRules, TheTeamScoreRoundsEachStatOfEachHeroDown) {
  const pvpRankUtils ranks(data_);
  // Each mermaid scores 199, and the empty slot between them adds nothing.
  EXPECT_EQ(ranks.GetTeamScoreByPetStats({{.petid = kMermaid}, {}, {.petid = kMermaid}}), 398);
  EXPECT_EQ(ranks.GetRankCount(), 3);
  EXPECT_EQ(ranks.GetRankData(4), nullptr);
}

TEST(WireTexts, AHerosKindComesSeventh) {
  const PetInstance hero{.petid = 23,
                         .uid = 501,
                         .exp = 120,
                         .level = 5,
                         .locked = true,
                         .fateid = 8,
                         .fateexp = 40,
                         .skilllevel = 2,
                         .atk_bo = 6,
                         .hp_bo = 3,
                         .reg_bo = 7};
  // All eleven values differ, so two fields swapped in reading or writing would show.
  EXPECT_EQ(PetInstance::FromText("501;5;120;1;8;40;23;2;6;3;7"), hero);
  EXPECT_EQ(hero.ToText(), "501;5;120;1;8;40;23;2;6;3;7");
  EXPECT_EQ(protocol::DecodeReply<PetInstance>(protocol::EncodeReply(hero)), hero);
  // The four fields after the kind may be absent and then take their defaults. A 2 in the lock's
  // place does not lock the hero. With six fields the kind itself is missing and the text is
  // refused, as below.
  EXPECT_EQ(PetInstance::FromText("501;1;0;2;-1;0;23"), (PetInstance{.petid = 23, .uid = 501}));
  for (const char* broken : {"", "501;5;120;1;-1;0", "a;b;c;d;e;f;g"}) EXPECT_FALSE(PetInstance::FromText(broken));
}

TEST(WireTexts, ACardNeedsItsUidAndKind) {
  const FateInstance card{.uid = 77, .fateid = 12, .exp = 40, .locked = true};
  EXPECT_EQ(FateInstance::FromText("77;12;40;1"), card);
  EXPECT_EQ(card.ToText(), "77;12;40;1");
  EXPECT_EQ(FateInstance::FromText("77;12"), (FateInstance{.uid = 77, .fateid = 12}));
  EXPECT_FALSE(FateInstance::FromText("77"));
}

// Numbers may arrive as strings. The lock and attack bonus sent with the hero and the exp sent
// with the card are ignored, so the expected values name none of them.
TEST(WireTexts, LootGivesFreshHeroesAndCardsWhateverElseItNames) {
  const Loot loot = protocol::DecodeReply<Loot>(*platform::Json::Parse(R"({"gold_gain": "25",
      "petplus": [{"petid": "3", "uid": 8, "level": "2", "locked": 1, "atk_bo": 4}],
      "fate": [{"uid": "9", "fateid": 5, "exp": 70}], "fragment": [{"name": "P3", "amount": "2"}]})"));
  for (const Loot& each : {loot, protocol::DecodeReply<Loot>(protocol::EncodeReply(loot))}) {
    EXPECT_THAT(each.pet, ElementsAre());
    EXPECT_THAT(each.petplus, ElementsAre(PetInstance{.petid = 3, .uid = 8, .level = 2}));
    EXPECT_THAT(each.fate, ElementsAre(FateInstance{.uid = 9, .fateid = 5}));
    EXPECT_THAT(each.fragment, ElementsAre(FieldsAre("P3", 2)));
    EXPECT_EQ(each.gold_gain, 25);
  }
}

}  // namespace
}  // namespace utils
