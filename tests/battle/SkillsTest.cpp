/*
 * Runs the skill rules directly on a battle state, so that expected numbers can be worked out by
 * hand. Duel fixes two monsters, a half-full team and a known row of balls; its helpers put a
 * skill on a hero, or on the monster in slot 2, and return what the rules answer. A hero's skill
 * first passes the availability check, is then processed into a result, and the attacks made from
 * it are played on the monsters to measure their losses. Effects stay in the state between casts
 * and nothing advances them by itself, so the order of casts, moves and ticks matters.
 */
#include "rules/game/monsterskills.hpp"
#include "rules/game/petskills.hpp"
#include "rules/game/status.hpp"
#include "tests/battle/Skirmish.hpp"

namespace test {
namespace {

using namespace game;
using enum EffectType;
using testing::ElementsAre;
using testing::IsEmpty;

/// A Wood monster in slot 2, with 20 defence, and a Fire monster in slot 4. The team is at 2500 of 5000 HP.
struct Duel : Skirmish {
  // A zero leaves a slot empty, so the two monsters stand in slots 2 and 4.
  Duel() : Skirmish({0, kSleeper, 0, kSleeper}) {
    MonsterAt(2).def = 20;
    MonsterAt(4).colourtype = MonsterAt(4).originElement = Element::Fire;
    // Well below the 100000 of slot 2, so that an attack by percentage of HP shows whose current
    // HP it reads: 25% takes 25000 from one and 1000 from the other.
    MonsterAt(4).currentHP = 4000;
    hp.currHP = 2500;
    LayOver(board, {"rRbgrp"});
  }

  // Leaves the skill on the hero, and Cast relies on that: it processes whatever this call has
  // just put there.
  std::string_view Refusal(std::string_view skill, int petIndex = 1) {
    PetAt(petIndex).skill = SkillOf(skill);
    return checkPetSkillAvailable(*this, PetAt(petIndex)).refusal;
  }
  PetSkillResult Cast(std::string_view skill, int petIndex = 1) {
    EXPECT_EQ(Refusal(skill, petIndex), "") << skill;
    return processPetSkill(*this, PetAt(petIndex)).value();
  }
  /// What each of the two monsters loses.
  std::array<double, 2> Losses(const std::vector<Attack>& attacks) {
    const std::array before{MonsterAt(2).currentHP, MonsterAt(4).currentHP};
    // Attack is copied because PlayHit takes a Hit it may change, while the caller's list is
    // const.
    for (Attack attack : attacks) {
      for (Hit& hit : attack.hits) PlayHit(*this, attack, hit, {});
    }
    return {before[0] - MonsterAt(2).currentHP, before[1] - MonsterAt(4).currentHP};
  }
  /// The turn of the monster in slot 2 with this skill, at the end of its cool-down.
  MonsterAction Act(utils::MonsterSkill skill, PhaseMoment moment = {}) {
    // Every skill passed in goes under id 50. Uses counted by an earlier call therefore still
    // count for the next one, unless the test clears skillUseCount.
    skill.monsterSkillID = MonsterAt(2).monsterSkillID = 50;
    monsterSkills[50] = std::move(skill);
    MonsterAt(2).currentCD = 0;
    return processMonsterSkill(*this, MonsterAt(2), moment);
  }
  // Works on a copy of the catalogue entry, so changes made by Act do not reach the original.
  MonsterAction Act(int skillId) { return Act(monsterSkills.at(skillId)); }
};

// Hero 1 is Fire with an attack of 100, and slot 2 is Wood with 20 defence. Defence comes off
// first and the element doubles the rest: 150% gives (150 - 20) x 2 = 260. Absolute damage skips
// both steps, and ignite skips only the doubling: 300 - 20 = 280. The leech deals (5 x 100 - 20) x
// 2 = 960 and returns half, so 2500 becomes 2980. The hpScaleAtk reaches 1000 at half HP, or 600
// where its second number caps it.
TEST(HeroSkills, Strike) {
  const struct {
    std::string_view skill;
    std::array<double, 2> losses;
    double hp;
  } cases[] = {
      {R"({"skillType": "attack", "percentage": 150, "scalar": 9, "resultElement": "Water"})", {260, 0}, 2500},
      {R"({"skillType": "attack", "scalar": 800, "multi": 1, "absolute": 1})", {800, 800}, 2500},
      {R"({"skillType": "attack", "scalar": 120, "multi": 1, "targetElement": "Wood"})", {200, 0}, 2500},
      {R"({"skillType": "attack", "scalar": 120, "multi": 2})", {0, 0}, 2500},
      {R"({"skillType": "colourAtk", "percentage": 50, "multi": 1})", {260, 150}, 2500},
      {R"({"skillType": "crossAtk", "percentage": 200})", {360, 0}, 2500},
      {R"({"skillType": "sacrifice", "percentage": 3000, "multi": 1})", {5960, 0}, 1},
      {R"({"skillType": "leech", "scalar": 5, "percentage": 50})", {960, 0}, 2980},
      {R"({"skillType": "random", "scalar": "70|70", "percentage": "900|900", "multi": 1})", {100, 70}, 2500},
      {R"({"skillType": "random", "percentage": "300|300"})", {560, 0}, 2500},
      {R"({"skillType": "random", "scalar": 5, "percentage": 5})", {0, 0}, 2500},
      {R"({"skillType": "hpScaleAtk", "scalar": "500|3000"})", {1960, 0}, 2500},
      {R"({"skillType": "hpScaleAtk", "scalar": "500|600"})", {1160, 0}, 2500},
      {R"({"skillType": "hpPercentAtk", "percentage": 25, "absolute": 1})", {25000, 1000}, 2500},
      {R"({"skillType": "ignite", "percentage": 300, "duration": 2})", {280, 300}, 2500},
      {R"({"skillType": "heal", "percentage": 300})", {0, 0}, 2530},
      {R"({"skillType": "heal", "scalar": 9000, "percentage": 300})", {0, 0}, 5000},
  };
  for (const auto& [skill, losses, hp] : cases) {
    // A new state for each case, because sacrifice, leech and heal change the team's HP.
    Duel duel;
    const PetSkillResult result = duel.Cast(skill);
    EXPECT_EQ(duel.Losses({SkillAttack(duel.PetAt(1), result)}), losses) << skill;
    EXPECT_EQ(duel.hp.currHP, hp) << skill;
  }
}

TEST(HeroSkills, AreRefusedWithTheirReason) {
  Duel duel;
  duel.Cast(R"({"skillType": "buffAtk", "duration": 2})", 2);
  EXPECT_EQ(duel.Refusal(R"({"skillType": "buffAtk"})"), "petskills_already_exist");
  // Slot 4 does hold a Fire monster, but without multi the attack goes to slot 2, which is Wood.
  EXPECT_EQ(duel.Refusal(R"({"skillType": "attack", "targetElement": "Fire"})"), "petskills_invalid_target_element");

  // The row has no Fire ball, and its one Water ball is a capital. That ball is enough for the
  // colour attack of hero 2, but not for a transform; Wood passes because it also has small-letter
  // balls.
  LayOver(duel.board, {"BgpgpG"});
  EXPECT_EQ(duel.Refusal(R"({"skillType": "colourAtk"})"), "petskills_invalid_target_element");
  EXPECT_EQ(duel.Refusal(R"({"skillType": "colourAtk"})", 2), "");
  EXPECT_EQ(duel.Refusal(R"({"skillType": "transform", "targetElement": "Fire|Water"})"),
            "petskills_invalid_ball_element");
  EXPECT_EQ(duel.Refusal(R"({"skillType": "transform", "targetElement": "Fire|Wood"})"), "");

  duel.hp.currHP = 1;
  EXPECT_EQ(duel.Refusal(R"({"skillType": "sacrifice"})"), "petskills_insufficent_hp");
  duel.hp.currHP = 5000;
  EXPECT_EQ(duel.Refusal(R"({"skillType": "heal"})"), "petskills_hp_already_full");
  // With a duration the heal also works on later moves, so full HP is no reason to refuse it.
  EXPECT_EQ(duel.Refusal(R"({"skillType": "heal", "duration": 2})"), "");

  // One immune monster is enough to refuse these kinds, although slot 2 is not immune. The plain
  // attack below is still allowed.
  duel.MonsterAt(4).monsterEffects.push_back({.effectType = monsterImmune});
  for (const char* kind : {"poison", "delay", "confuse", "freeze", "ignite", "petrify", "debuffDef"}) {
    EXPECT_EQ(duel.Refusal(fmt::format(R"({{"skillType": "{}"}})", kind)), "petskills_monster_is_immune") << kind;
  }
  EXPECT_EQ(duel.Refusal(R"({"skillType": "attack"})"), "");
}

TEST(HeroSkills, ACooldownBuffSpendsEveryOtherReadyHero) {
  constexpr std::string_view kSkill = R"({"skillType": "cdBuffAtk", "scalar": 2, "percentage": 200, "duration": 2})";
  Duel duel;
  duel.PetAt(1).CD = duel.PetAt(2).CD = 0;
  // The skill needs two other ready heroes. The caster does not count, which leaves only hero 2,
  // and the refusal must not use up that hero's cool-down.
  EXPECT_EQ(duel.Refusal(kSkill), "petskills_insufficient_ready_pets");
  EXPECT_EQ(duel.PetAt(2).CD, 0);
  duel.PetAt(3).CD = duel.PetAt(5).CD = 0;
  duel.Cast(kSkill);
  // Three heroes sent back to a cool-down of 3 make 9, so the one beyond the required two is spent
  // as well.
  EXPECT_EQ(duel.PetAt(2).CD + duel.PetAt(3).CD + duel.PetAt(5).CD, 9);
  for (const int shown : {2, 1, 0}) {
    EXPECT_EQ(duel.counters.buffAtk, shown);
    TickPlayerEffects(duel);
  }
  EXPECT_THAT(duel.EffectTypes(), IsEmpty());
}

TEST(HeroSkills, BuffsChangeTheNumbersWhileTheyLast) {
  Duel duel;
  duel.scores.fill({.sc = 1});
  duel.Cast(R"({"skillType": "regBuffAtk", "percentage": 200})");
  duel.Cast(R"({"skillType": "buffAtk", "percentage": 200, "duration": 1, "petType": "Human"})");
  duel.Cast(R"({"skillType": "buffDef", "percentage": 50, "duration": 2, "targetElement": "Wood"})");
  duel.Cast(R"({"skillType": "debuffDef", "percentage": 150, "duration": "Reset"})");
  duel.Cast(R"({"skillType": "retaliate", "percentage": 300, "duration": 1})");
  duel.Cast(R"({"skillType": "strikeAll", "duration": 1})");
  // Under regBuffAtk a hero adds 200% of its recovery of 10 to its attack of 100, hence 120. The
  // Human buff doubles that for hero 2 only. The recovery is given up in exchange, so hearts heal
  // nothing.
  EXPECT_EQ(BallDamage(duel, duel.PetAt(1)), 120);
  EXPECT_EQ(BallDamage(duel, duel.PetAt(2)), 240);
  EXPECT_EQ(TeamHeal(duel, 6), 0);
  EXPECT_EQ(DamageAfterDefence(duel, Element::Wood, 100), 50);
  EXPECT_EQ(DamageAfterDefence(duel, Element::Fire, 100), 100);
  // The answer is 300% of 50, so 150. Cutting 20 defence by 150% leaves -10, which adds to the
  // damage: (150 + 10) x 2 = 320.
  EXPECT_THAT(duel.Losses(onRetaliate(duel, 2, 50)), ElementsAre(320, 0));
  duel.PetAt(4).dmgValue = 100;
  // Hero 4 has no element bonus, so slot 2 loses 100 + 10. Slot 4 is hit too, because strikeAll is
  // running.
  EXPECT_THAT(duel.Losses(BallVolley(duel).ballAttacks), ElementsAre(110, 100));

  // One tick ends what was cast with a duration of 1. The regBuffAtk has no duration and stays
  // until onRound removes it, while buffDef still has a turn left.
  TickPlayerEffects(duel);
  EXPECT_THAT(duel.EffectTypes(), ElementsAre(petRegBuffAtk, petBuffDef));
  onRound(duel);
  EXPECT_THAT(duel.EffectTypes(), ElementsAre(petBuffDef));
}

TEST(HeroSkills, PoisonFireAndHealTickAtEveryMoveButAResetsCombo) {
  Duel duel;
  duel.Cast(R"({"skillType": "poison", "percentage": 50})");
  duel.Cast(R"({"skillType": "ignite", "percentage": 100, "duration": 5})", 2);
  duel.Cast(R"({"skillType": "heal", "scalar": 7, "duration": 5})");
  const int cooldown = duel.MonsterAt(2).currentCD;
  // Poison ignores the 20 defence and fire does not: slot 2 loses 50 + 80, slot 4 loses 50 + 100.
  EXPECT_THAT(duel.Losses(TickEndOfMove(duel).attacks), ElementsAre(50 + 80, 50 + 100));
  EXPECT_EQ(duel.PetAt(1).CD, 3) << "no combo";

  duel.Cast(R"({"skillType": "reset"})", 3);
  game_SealPetSkills(duel, {{1, 1}});
  duel.combo = 1;
  // The end of a reset's move burns nobody, heals nobody and leaves the monsters' cool-downs
  // alone. Hence the HP below shows a single heal of 7 and the monster a single step. The combo
  // still cools hero 1 from 3 to 2, sealed or not.
  EXPECT_THAT(TickEndOfMove(duel).attacks, IsEmpty());
  EXPECT_THAT(duel.EffectTypes(), ElementsAre(petIgnite, petHeal)) << "the list has shrunk since the reset";
  EXPECT_EQ(duel.hp.currHP, 2507);
  EXPECT_EQ(duel.MonsterAt(2).currentCD, cooldown - 1);
  EXPECT_EQ(duel.PetAt(1).CD, 2);
}

TEST(HeroSkills, AFreezeStopsTheMonstersAndHandsThemBackToAnIgnite) {
  Duel duel;
  duel.Cast(R"({"skillType": "ignite", "duration": 2})");
  duel.Cast(R"({"skillType": "freeze", "duration": 1})");
  const int cooldown = duel.MonsterAt(4).currentCD;
  TickEndOfMove(duel);
  EXPECT_EQ(duel.MonsterAt(4).currentCD, cooldown);
  EXPECT_FALSE(duel.Act(1).Acts());
  // Each pass reads the colour before it ticks. The freeze covers the ignite for one turn, the
  // ignite shows for its second turn, and then the monster's own Wood returns.
  for (const Element element : {Element::Water, Element::Fire, Element::Wood}) {
    EXPECT_EQ(duel.MonsterAt(2).colourtype, element);
    TickPlayerEffects(duel);
  }
}

TEST(HeroSkills, AHoldReplacesTheFatesTimeAndWaitsForItsMove) {
  Skirmish state({kSleeper}, kTwoSecondsMore);
  state.PetAt(2).skill = SkillOf(R"({"skillType": "move", "duration": 10})");
  processPetSkill(state, state.PetAt(2));
  TickPlayerEffects(state);
  // The hold's ten seconds stand alone; the fate's two are not added. The tick before the move
  // must not use up the hold. The tick after it does, and the limit is then 5000 + 2000.
  EXPECT_EQ(StartMoveTime(state), 10000);
  TickPlayerEffects(state);
  EXPECT_EQ(StartMoveTime(state), 7000);
}

TEST(MonsterSkills, FireOnlyUnderTheirFirstCondition) {
  const utils::MonsterSkill skill{.skillType = "blind", .useChance = 100, .useTimes = 2};
  const auto fires = [&](Duel& duel, auto change) {
    utils::MonsterSkill changed = skill;
    change(changed);
    // The skill may be used only twice, so without this the later checks would fail on the count
    // and not on the condition.
    duel.MonsterAt(2).skillUseCount.clear();
    return duel.Act(changed).actionType == ActionType::monsterBlind;
  };
  // Both flags are set on purpose: HP is tested first and decides. At 30% the skill fires although
  // another monster is still alive.
  const auto onHP = [](auto& s) { s.useOnHP = 30, s.useOnLastStand = true; };
  const auto onBuff = [](auto& s) { s.useOnPlayerBuff = true; };
  const auto onDebuff = [](auto& s) { s.useOnDebuff = true; };
  const auto onLastStand = [](auto& s) { s.useOnLastStand = true; };
  Duel duel;
  duel.MonsterAt(2).currentHP = 31000;
  EXPECT_FALSE(fires(duel, onHP) || fires(duel, onBuff) || fires(duel, onDebuff) || fires(duel, onLastStand));
  EXPECT_FALSE(fires(duel, [](auto& s) { s.useChance = 0; }));
  // Exactly 30% of 100000, so the limit itself counts as reached; 31000 did not.
  duel.MonsterAt(2).currentHP = 30000;
  duel.Cast(R"({"skillType": "debuffDef", "duration": 1})");
  EXPECT_TRUE(fires(duel, onHP) && fires(duel, onBuff) && fires(duel, onDebuff));
  duel.MonsterAt(4).currentHP = 0;
  EXPECT_TRUE(fires(duel, onLastStand));

  // The last call of fires already used the skill once after clearing the count. This is the
  // second use, and the next falls back on the basic attack.
  EXPECT_EQ(duel.Act(skill).actionType, ActionType::monsterBlind);
  EXPECT_EQ(duel.Act(skill).actionType, ActionType::monsterBasicAtk) << "used up";
}

TEST(MonsterSkills, BuffsReplaceDamageAndAreNotRenewed) {
  Duel duel;
  EXPECT_EQ(duel.Act(1).dmgDealt, 50);
  duel.Act(8);
  duel.Act(9);
  // 300% of the plain 50. The buffs from skills 8 and 9 are running but do not multiply it.
  EXPECT_EQ(duel.Act({.skillType = "attack", .percentage = 300, .useChance = 100, .useTimes = 9}).dmgDealt, 150);
  EXPECT_EQ(game_CalculatePlayerDamage(duel, duel.MonsterAt(2), 100, Element::Dark), 70);
  TickMonsterEffects(duel);
  // The first use still has a turn to run, so the monster attacks instead of renewing it.
  EXPECT_EQ(duel.Act(8).actionType, ActionType::monsterBasicAtk);
  TickMonsterEffects(duel);
  EXPECT_THAT(duel.MonsterAt(2).monsterEffects, IsEmpty());

  duel.MonsterAt(2).currentHP = 60000;
  // Each use heals 25000, and the second, which would reach 110000, stops at the full 100000.
  for (const double hp : {85000, 100000}) {
    duel.Act(10);
    EXPECT_EQ(duel.MonsterAt(2).currentHP, hp);
  }
}

TEST(MonsterSkills, ImmunityAndNegationStripEffectsWithoutEndingThem) {
  Duel duel;
  for (const char* kind : {"buffAtk", "poison", "ignite", "confuse", "delay"}) {
    duel.Cast(fmt::format(R"({{"skillType": "{}", "duration": 3}})", kind));
  }
  EXPECT_GT(duel.MonsterAt(4).currentCD, 50);
  duel.Act(8);
  // Immunity takes poison, ignite and delay off the list but leaves the buff and the confusion.
  // The delayed cool-down is back at 50, yet the burning colour and the ignite counter stay as
  // they were.
  EXPECT_EQ(duel.Act(16).removeEffectTable.size(), 4U);
  EXPECT_THAT(duel.EffectTypes(), ElementsAre(petBuffAtk, petConfuse));
  EXPECT_EQ(duel.MonsterAt(4).currentCD, 50);
  EXPECT_EQ(duel.MonsterAt(2).colourtype, Element::Fire);
  EXPECT_EQ(duel.counters.ignite, 3);

  // Negation removes buffs on both sides, including the monster's own from skill 8, but spares the
  // confusion and the immunity.
  duel.Act(11);
  EXPECT_THAT(duel.EffectTypes(), ElementsAre(petConfuse));
  EXPECT_THAT(duel.MonsterAt(2).monsterEffects, ElementsAre(testing::Field(&Effect::effectType, monsterImmune)));
}

TEST(MonsterSkills, SealsDrawDistinctHeroesAndAlikeWithinAPhase) {
  Duel duel;
  const std::vector<Seal> seals = duel.Act(15).sealTable;
  ASSERT_EQ(seals.size(), 2U);
  EXPECT_NE(seals[0].petIndex, seals[1].petIndex);
  // Drawing again in the same phase must give the same heroes in the same order.
  EXPECT_EQ(duel.Act(15).sealTable, seals);

  utils::MonsterSkill skill = duel.monsterSkills.at(15);
  skill.targetElement = {"Heart", "Dark"};
  // No hero has the element Heart, so only hero 5, the Dark one, can be drawn and the list is
  // shorter than before.
  EXPECT_THAT(duel.Act(skill).sealTable, ElementsAre(testing::Field(&Seal::petIndex, 5)));
}

TEST(MonsterSkills, ABundleStopsAtItsLimitAndFallsBackOnAPlainAttack) {
  Duel duel;
  const auto plan = [&duel](int skillId, int cooldown, bool opening) {
    duel.MonsterAt(2).monsterSkillID = skillId;
    duel.MonsterAt(2).currentCD = cooldown;
    std::vector<ActionType> types;
    // Skips planned steps that do nothing, so the expected lists hold only what the player would
    // see.
    for (const PlannedAction& planned : PlanTurn(duel, duel.MonsterAt(2), {opening})) {
      if (planned.action.Acts()) types.push_back(planned.action.actionType);
    }
    return types;
  };
  using A = ActionType;
  EXPECT_THAT(plan(18, 0, false), ElementsAre(A::monsterBuffAtk, A::monsterAttack));
  // The first plan took the buff, so this one passes over it and moves on to the smudge, again
  // stopping at two actions.
  EXPECT_THAT(plan(18, 0, false), ElementsAre(A::monsterAttack, A::monsterSmudge));
  EXPECT_THAT(plan(18, 1, true), IsEmpty());
  EXPECT_THAT(plan(3, 1, false), IsEmpty()) << "before the first move, but not the opening phase";
  EXPECT_THAT(plan(3, 0, false), ElementsAre(A::monsterBasicAtk));
  // In the opening phase the skill acts although the cool-down still stands at 1.
  EXPECT_THAT(plan(3, 1, true), ElementsAre(A::monsterBlind, A::monsterSeal, A::monsterImmune));

  // A draw that leads back to itself must end with no action and not go on forever.
  duel.monsterSkills.at(7).useSkills = {7};
  EXPECT_THAT(plan(7, 0, false), IsEmpty()) << "a random skill that draws itself";
  duel.playerEffects.push_back({.effectType = petConfuse});
  EXPECT_THAT(plan(18, 0, false), ElementsAre(A::monsterConfused));
}

}  // namespace
}  // namespace test
