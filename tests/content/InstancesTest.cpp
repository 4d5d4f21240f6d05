/*
 * Checks the shipped instances: their lists against their folders, and the battles, script lines,
 * monsters and monster skills inside each. Most tests walk the folders and not the lists, so an
 * unlisted instance is checked too. The tutorial is the first normal instance, and it gets its own
 * fixture because its guide depends on exact numbers of steps, strengths and costs. Those tests
 * tie the data to a fixed course of play, so rebalancing early heroes or monsters can break them.
 */
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "tests/content/Shipped.hpp"

namespace utils {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class Instances : public test::Shipped {
 protected:
  /// Lines are taken strictly in the order listed, so one that is out of place silences all after it.
  void ExpectPlayOrder(const std::string& instance, const BattleRow& battle) const {
    // The order here matters: an event's place in this array is its order within a round.
    constexpr std::array<std::string_view, 3> kEvents{"start", "encounter", "end"};
    // The earliest moment allowed, so a line set for round 0 fails.
    std::pair<int, int> before{1, 0};
    for (const int id : battle.scriptID) {
      const ScriptLine* line = Find(data_.Scripts(instance), id);
      // A missing line ends the check of this battle only, as the assertion returns from this
      // helper and not from the test.
      ASSERT_TRUE(line) << "no script " << id;
      const std::pair<int, int> moment{line->triggerRound, PlaceIn(kEvents, line->triggerEvent)};
      // Pairs compare by round first, then by event. The end of round 1 may be followed by the
      // start of round 2 but not the reverse, and several lines may share one moment.
      EXPECT_GE(moment, std::exchange(before, moment)) << "script " << id;
      EXPECT_LE(line->triggerRound, std::ssize(battle.rounds)) << "script " << id;
      EXPECT_TRUE(line->triggerEvent != "encounter" || line->triggerRound == 1) << "script " << id;
      // The tutorial is exempt because its lines also use events of its own, such as
      // "tutorialCont".
      if (instance != NormalInstanceId(0)) {
        EXPECT_THAT(kEvents, testing::Contains(line->triggerEvent));
      }
    }
  }
};

TEST_F(Instances, TheListsAndTheFoldersAgree) {
  std::set<std::string> listed;
  for (const char* type : {"normal", "activity"}) {
    // A type without a list is passed over here, but any folder it has still fails the final
    // comparison.
    if (!files_.Exists(fmt::format("instances/{}/instances.json", type))) continue;
    ExpectNumbered(data_.Instances(type), 1);
    for (const auto& [place, id] : data_.Instances(type)) {
      // The insertion fails on an id listed twice, even under two types. It comes last, so an
      // ill-formed id is never added.
      EXPECT_TRUE(IsInstanceId(id) && InstanceType(id) == type && listed.insert(id).second) << id;
      ExpectText(id);
    }
  }
  // Places count from 1 and NormalInstanceId from 0, so place 1 must hold NormalInstanceId(0).
  for (const auto& [place, id] : data_.Instances("normal")) EXPECT_EQ(id, NormalInstanceId(place - 1));
  EXPECT_EQ(listed, InstanceFolders());
}

TEST_F(Instances, BattlesHaveANameRoundsAndLinesInPlayOrder) {
  for (const std::string& instance : InstanceFolders()) {
    ExpectNumbered(data_.Battles(instance), 1);
    for (const auto& [number, battle] : data_.Battles(instance)) {
      SCOPED_TRACE(fmt::format("{} battle {}", instance, number));
      ExpectText(battle.battleID);
      EXPECT_GT(battle.Stamina, 0);
      EXPECT_FALSE(battle.rounds.empty());
      ExpectPlayOrder(instance, battle);
    }
    // Covers every line of the instance, including those no battle refers to.
    for (const auto& [id, line] : data_.Scripts(instance)) EXPECT_NE(line.text, "") << instance << " script " << id;
  }
}

TEST_F(Instances, MonstersNameOnlySkillsAndAnimationsThatExist) {
  for (const std::string& instance : InstanceFolders()) {
    for (const auto& [id, monster] : data_.Monsters(instance)) {
      SCOPED_TRACE(fmt::format("{} monster {}", instance, id));
      EXPECT_EQ(monster.monsterID, id);
      EXPECT_THAT(kElements, testing::Contains(monster.colourtype));
      EXPECT_GT(monster.maxHP, 0);
      EXPECT_GT(monster.maxCD, 0);
      // A skill id of 0 means the monster has none.
      EXPECT_TRUE(monster.monsterSkillID == 0 || data_.MonsterSkills(instance).contains(monster.monsterSkillID));
      // The picture's name, turned into a number, is also the key of its animation.
      EXPECT_TRUE(data_.Anims().contains(PetIDToInt(monster.pngfile)));
    }
  }
  // Animations are shared by all instances, so their kinds are checked once, outside the loop.
  for (const auto& [id, anim] : data_.Anims()) {
    EXPECT_THAT(anim.type, AnyOf("0", "float", "bounce", "bounce2", "sway", "dance", "fading", "shake")) << id;
  }
}

TEST_F(Instances, MonsterSkillsAreOfKnownKindsAndNeverUseThemselves) {
  for (const std::string& instance : InstanceFolders()) {
    const auto& skills = data_.MonsterSkills(instance);
    // An instance may have no monster skills at all, hence the minimum of 0.
    ExpectNumbered(skills, 0);
    for (const auto& [id, skill] : skills) {
      SCOPED_TRACE(fmt::format("{} skill {}", instance, id));
      EXPECT_EQ(skill.monsterSkillID, id);
      EXPECT_NE(skill.name, "");
      EXPECT_THAT(skill.skillType, AnyOf("attack", "blind", "buffAtk", "buffDef", "bundle", "heal", "immune", "negate",
                                         "nothing", "random", "seal", "smudge", "transform"));
      ExpectElements(skill.targetElement, {"Heart", "Random"});
      ExpectElements(skill.resultElement, {"Heart", "Random", "Dummy", "Plus"});
      EXPECT_TRUE(skill.skillType != "transform" || skill.targetElement.size() == skill.resultElement.size());
      // A skill may use several others. The visited ids are kept separately for each branch, so
      // skills 2 and 3 may both use 4; only a path that returns to its own skill fails.
      ExpectChainEnds(skills, id, [](const MonsterSkill& each) { return each.useSkills; });
    }
  }
}

// The tutorial allows one move at a time, so data that it does not expect leaves a new player stuck.
class TutorialData : public test::Shipped {
 protected:
  // Gives the battle's events in play order, each followed by a space, as in "start tutorial
  // tutorial ". The patterns below rely on that last space. An unknown battle or line throws.
  std::string Events(int battle) const {
    std::string events;
    for (const int id : data_.Battles(instance_).at(battle).scriptID) {
      events += data_.Scripts(instance_).at(id).triggerEvent + " ";
    }
    return events;
  }

  const std::string instance_ = NormalInstanceId(0);
  const PetUtils pets_{data_};
};

TEST_F(TutorialData, TheGuideHasALineForEveryStep) {
  // Stops the test here, since the later lookups by number would throw if a battle were missing.
  ASSERT_EQ(data_.Battles(instance_).size(), 3u);
  for (const auto& [number, battle] : data_.Battles(instance_)) EXPECT_EQ(battle.rounds.size(), 1u);
  for (const int battle : {1, 2}) EXPECT_THAT(Events(battle), testing::MatchesRegex("(start )*(tutorial ){2}"));
  // The whole string must match: any number of starts, one tutorial line, at least one
  // continuation, then exactly four more tutorial lines.
  EXPECT_THAT(Events(3), testing::MatchesRegex("(start )*tutorial (tutorialCont )+(tutorial ){4}"));
}

TEST_F(TutorialData, TheGuideAloneWinsEachBattleWithTheOneMoveAllowed) {
  const PetInstance guide{.petid = TUT_ID::LOMIYA};
  const auto& monsters = data_.Monsters(instance_);
  EXPECT_EQ(pets_.GetPetAttribute(guide.petid), "Fire");
  for (const auto& [id, balls] : {std::pair(1, 1.0), {2, 1.5}}) {
    EXPECT_EQ(monsters.at(id).colourtype, "Wood");
    // Damage is rounded down before defence is taken off, and doubled last. An attack of 101 with
    // 1.5 gives 151; less a defence of 11 that is 140, so the monster may have at most 280 health.
    EXPECT_GE((std::floor(pets_.Attack(guide) * balls) - monsters.at(id).def) * 2, monsters.at(id).maxHP);
  }
  const MonsterKind& last = monsters.at(3);
  const PetSkill* skill = pets_.GetPetSkill(guide.petid);
  ASSERT_TRUE(skill);
  EXPECT_TRUE(skill->skillType == "attack" && skill->absolute && skill->multi && skill->CD >= 5);
  EXPECT_THAT(skill->targetElement, ElementsAre("0"));
  // The skill must have exactly one scalar, at least as large as the last monster's full health.
  EXPECT_THAT(skill->scalar, ElementsAre(testing::Ge(last.maxHP)));
  EXPECT_EQ(last.maxCD, 2);
  EXPECT_EQ(last.monsterSkillID, 0);
  // The guide must outlast two hits with health to spare: 50 damage needs more than 100 hit
  // points.
  EXPECT_LT(last.damage * 2, pets_.HitPoints(guide));
}

TEST_F(TutorialData, EveryGrowthStepCanBeCarriedOut) {
  // Both heroes must fit together into the team cost of a level 1 player.
  EXPECT_LE(pets_.GetPetCost(TUT_ID::LOMIYA) + pets_.GetPetCost(TUT_ID::TEAM_FORMATION),
            data_.PlayerLevels().at(1).cost);
  EXPECT_GT(pets_.GetPetExpValue({.petid = TUT_ID::HERO_UPGRADE_MATERIAL}), 0);
  EXPECT_TRUE(FateUtils(data_).CanFateLvlup(TUT_ID::HERO_TRANSFER_FATE));
  EXPECT_EQ(data_.Constant("CASH_DRAW_PRICE"), 30) << "the guide names the price";
}

}  // namespace
}  // namespace utils
