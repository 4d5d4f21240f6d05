/*
 * Checks the battle rules by direct calls on a Skirmish, a battle state built from a list of
 * monsters or from a BattleSetup. A test writes scores, HP, a target or seals into the state,
 * calls one rule, and compares the number it returns or the effects it leaves. Heroes and monsters
 * are counted from 1, and a 0 in a monster list is an empty place. Where a test keeps one state
 * throughout, each expectation builds on the calls before it.
 */
#include "rules/game/attacks.hpp"
#include "rules/game/fateskills.hpp"
#include "rules/game/status.hpp"
#include "tests/battle/Skirmish.hpp"

namespace test {
namespace {

using namespace game;
using enum EffectType;
using testing::ElementsAre;

TEST(Formulas, BallDamageAndHealGrowWithTheGroup) {
  Skirmish state({kSleeper}, kDoubleReg);
  state.scores[1] = {.sc = 1, .e3 = 2, .ballPlus = 1};
  state.scores[6] = {.sc = 1, .e3 = 1};
  EXPECT_EQ(BallDamage(state, state.PetAt(1)), 180);
  // Slot 2 was never scored, so the second hero deals nothing despite the same 100 attack.
  EXPECT_EQ(BallDamage(state, state.PetAt(2)), 0);
  EXPECT_EQ(TeamHeal(state, 6), 125);

  state.sameFateBonus = 25;
  // No combo counts like one, so the bonus alone gives 1.25. The four combos after the first add 1
  // in all.
  EXPECT_EQ(ComboMultiplier(state, 0), 1.25);
  EXPECT_EQ(ComboMultiplier(state, 1), 1.25);
  EXPECT_EQ(ComboMultiplier(state, 5), 2.25);
}

TEST(Formulas, DefenceComesBeforeAdvantage) {
  Skirmish state;
  const BattleMonster monster{.monsterID = 1, .colourtype = Element::Fire, .def = 100};
  const auto hit = [&](double base, Element element, bool absolute = false) {
    return game_CalculatePlayerDamage(state, monster, base, element, absolute);
  };
  // Defence is subtracted first: 150.75 less 100 is 50.75, doubled for Water against Fire to 101.5
  // and cut to 101, where doubling first would give 201. Wood halves 201 to 100.5, cut to 100, but
  // the 0.5 left of 101 is lifted to the least hit of 1.
  EXPECT_EQ(hit(101, Element::Wood), 1);
  EXPECT_EQ(hit(150.75, Element::Water), 101);
  EXPECT_EQ(hit(301, Element::Wood), 100);
  EXPECT_EQ(hit(301, Element::Dark), 201);
  EXPECT_EQ(hit(50, Element::Water), 1);
  // An absolute hit passes by both defence and advantage.
  EXPECT_EQ(hit(50, Element::Water, true), 50);
  // A base of 0 is no hit at all, and -1 tells it apart from the least hit.
  EXPECT_EQ(hit(0, Element::Water), -1);
  EXPECT_EQ(Advantage(Element::Dark, Element::Light) + Advantage(Element::Light, Element::Dark), 2);
}

TEST(Formulas, AutoTargetPrefersTheLockThenAdvantageThenHP) {
  Skirmish state({kSleeper, 0, kSleeper, kSleeper, kSleeper});
  state.MonsterAt(4).colourtype = Element::Fire;
  state.MonsterAt(5).colourtype = Element::Dark;
  const auto aim = [&] { return game_AssignSelectedMonster(state, Element::Water); };
  EXPECT_EQ(aim(), 4);
  state.MonsterAt(4).currentHP = 0;
  EXPECT_EQ(aim(), 5);
  state.MonsterAt(5).currentHP = -5;
  // Only the Wood monsters 1 and 3 still stand, equal in HP, and the first place wins.
  EXPECT_EQ(aim(), 1);
  // A lock is followed even to a monster without HP. Releasing it is the work of
  // SettleFallenMonsters, which must run before the next aim.
  state.target = 5;
  EXPECT_EQ(aim(), 5);
  state.target = 3;
  SettleFallenMonsters(state);
  EXPECT_EQ(aim(), 1) << "any fallen monster releases the lock";
}

TEST(Team, OnlyTheLeaderAndAFriendBringTheirFates) {
  BattleSetup setup = SetupOf({{kFrail}, {77, 0, 0}, {kFrail}}, kFireAtkAndHP);
  setup.petsSetup[1] = setup.petsSetup[3] = {};
  setup.petsSetup[4].fateid = kRevive;
  setup.petsSetup[4].skilllevel = 9;
  EXPECT_THAT(Skirmish(setup).EffectTypes(), ElementsAre(fateBuffAtk, fateBuffHP));

  setup.allyData = {.hero = {.petid = kFire, .fateid = kTwoSecondsMore}};
  EXPECT_THAT(Skirmish(setup).EffectTypes(), ElementsAre(fateBuffAtk, fateBuffHP));
  setup.allyData->isfriend = true;
  const Skirmish state(setup);
  EXPECT_THAT(state.EffectTypes(), ElementsAre(fateBuffAtk, fateBuffHP, fateMove));
  // The two empty places close up: the setup's heroes 0, 2 and 4 become 1, 2 and 3, and the ally
  // follows as 4. PetAt(3) is therefore the hero of skill level 9.
  EXPECT_EQ(state.playerEffects.back().petIndex, 4);
  EXPECT_EQ(state.PetAt(3).maxCD, 0);
  // Four heroes bring 4000, and the leader's fate doubles the 1000 of both Fire heroes.
  EXPECT_EQ(state.hp.currHP, 6000);
  // No monster 77 exists. Its round and the one after it are dropped; skipping the bad round alone
  // would leave two.
  EXPECT_EQ(state.rounds.size(), 1U);
}

TEST(Fates, RaiseBallDamageUnderTheirConditions) {
  // Full HP is 5000 where HP matters, so 30% is 1500, a bound that is itself outside, while the
  // 2500 of the half is inside.
  const struct {
    int fate, petIndex;
    double hp;
    bool multiStrike;
    double damage;
  } cases[] = {
      {kFireAtkAndHP, 1, 5000, true, 200}, {kFireAtkAndHP, 2, 5000, false, 100}, {kSingleAtk, 2, 5000, false, 300},
      {kSingleAtk, 1, 5000, false, 100},   {kSingleAtk, 2, 5000, true, 100},     {kAtkBelow30, 3, 1499, false, 200},
      {kAtkBelow30, 3, 1500, false, 100},  {kAtkAtHalf, 3, 2500, false, 200},    {kAtkAtHalf, 3, 2499, false, 100},
  };
  for (const auto& [fate, petIndex, hp, multiStrike, damage] : cases) {
    Skirmish state({kSleeper}, fate);
    state.scores.fill({.sc = 1});
    state.hp.currHP = hp;
    // The flag stands at Heart, not at the hero's own element, and still cancels kSingleAtk.
    state.multiStrike[Code(Element::Heart)] = multiStrike;
    EXPECT_EQ(BallDamage(state, state.PetAt(petIndex)), damage) << fate << " at " << hp;
  }
  EXPECT_EQ(RaiseBallHit(Skirmish({kSleeper}, kAtkOn3Combos), 100, {.combo = 2}), 125);
  EXPECT_EQ(RaiseBallHit(Skirmish({kSleeper}, kAtkOn3Combos), 100, {.combo = 3}), 300);
  EXPECT_EQ(RaiseBallHit(Skirmish({kSleeper}, kAtkOn2Elements), 100, {.elements = 1}), 100);
  EXPECT_EQ(RaiseBallHit(Skirmish({kSleeper}, kAtkOn2Elements), 100, {.elements = 2}), 300);
}

TEST(Fates, DefencesActOneAfterTheOtherAndBundlesDoNotLoop) {
  Skirmish bundled({kSleeper}, kBundle);
  EXPECT_THAT(bundled.EffectTypes(), ElementsAre(fateBuffDef, fateBuffDef, fateMove));
  // Two cuts of 30% multiply, 0.7 times 0.7, and leave 49; added together they would leave 40.
  EXPECT_DOUBLE_EQ(DamageAfterDefence(bundled, Element::Wood, 100), 49);
  EXPECT_EQ(DamageAfterDefence(bundled, Element::Dark, 100), 100);
  EXPECT_EQ(StartMoveTime(bundled), 7000);

  Skirmish guarded({kSleeper}, kDefAbove50);
  EXPECT_EQ(DamageAfterDefence(guarded, Element::Dark, 100), 50) << "the owner's element counts, not the attacker's";
  guarded.hp.currHP = 2500;
  EXPECT_EQ(DamageAfterDefence(guarded, Element::Dark, 100), 100);
}

TEST(Fates, ReviveOnceATurnFromEnoughHP) {
  Skirmish state({kSleeper}, kRevive);
  // The HP is set as it stands after a blow of 9000, so the rule has to add the blow back to learn
  // what the team had before.
  const auto survives = [&](int round, int turn, double before) {
    state.currentRound = round;
    state.totalTurns = turn;
    state.hp.currHP = before - 9000;
    return onFateRevive(state, 9000) && state.hp.currHP == 1;
  };
  EXPECT_FALSE(survives(1, 0, 5000));
  EXPECT_FALSE(survives(1, 3, 2499));
  EXPECT_TRUE(survives(1, 3, 2500));
  EXPECT_FALSE(survives(1, 3, 5000));
  EXPECT_TRUE(survives(2, 1, 5000));
}

TEST(Seals, TakeAHerosEffectsUntilTheyEnd) {
  Skirmish state({kSleeper}, kFireAtkAndHP);
  state.playerEffects.push_back({.effectType = petFreeze});
  game_SealPetSkills(state, {{1, 1}, {1, 1}});
  EXPECT_THAT(state.EffectTypes(), ElementsAre(petFreeze));
  EXPECT_EQ(state.hp.currHP, 5000);
  state.PetAt(1).dmgValue = 100;
  EXPECT_FALSE(BallVolley(state).HasDamage());

  // The same hero was sealed twice for one turn, and only the second count ends the seal.
  EXPECT_FALSE(CountSealsDown(state));
  EXPECT_TRUE(CountSealsDown(state));
  EXPECT_THAT(state.EffectTypes(), ElementsAre(petFreeze, fateBuffAtk, fateBuffHP));
  EXPECT_EQ(state.hp.totalHP, 6000);
  // The end of the seal restores the total, but not the 1000 HP lost with it.
  EXPECT_EQ(state.hp.currHP, 5000);
}

TEST(Spin, SymbolsCountAtHalfAndCatsMultiply) {
  // Each symbol is worth half of 100 attack, or half of the team's 50 recovery. Three cats
  // multiply damage by 5: one Fire symbol gives 250. Four multiply by 10, strike both monsters and
  // count a missing element as one symbol, hence Water's 500. Healing is not multiplied.
  const struct {
    std::vector<int> symbols;
    double fire, water, heal;
    std::size_t hits;
  } cases[] = {
      {{1, 1, 1, 6, 6, 3}, 150, 0, 50, 1},
      {{1, 7, 2, 7, 7, 2}, 250, 500, 0, 1},
      {{7, 7, 7, 7, 1, 1}, 1000, 500, 25, 2},
      {{7, 7, 7, 7, 7, 7}, 5000, 5000, 25, 2},
  };
  for (const auto& [symbols, fire, water, heal, hits] : cases) {
    Skirmish state({kSleeper, 0, kSleeper});
    const SpinScore score = ScoreSpin(state, symbols);
    EXPECT_EQ(SpinAttack(state, state.PetAt(1), score).damage, fire);
    EXPECT_EQ(SpinAttack(state, state.PetAt(1), score).hits.size(), hits);
    // SpinDamage leaves out the multiplier that SpinAttack already contains. Both read the state,
    // so ScoreSpin has to come first.
    EXPECT_EQ(SpinDamage(state, state.PetAt(2)) * score.multiplier, water);
    EXPECT_EQ(SpinHeal(state), heal);
  }
}

}  // namespace
}  // namespace test
