/*
 * Plays whole turns through Arena, with touches, timers and pictures, and checks both the results
 * and how long they take. A test enters a battle, lays out balls and then drags or casts; Until
 * and UntilOpen run the clock up to a condition and return the milliseconds passed. These times
 * count from the previous wait, so the order of waits is part of what is expected. Damage follows
 * one sum: (balls + 1) x 25 for a group, times 1 plus 0.25 for each combo after the first, doubled
 * for Fire on these monsters and halved for Water.
 */
#include "tests/battle/Arena.hpp"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::DoubleNear;

/// Every timer of a chain may fire up to a frame late.
constexpr double kSlackMs = 130;
constexpr std::string_view kRetaliate = R"({"skillType": "retaliate", "percentage": 100, "duration": 9})";

TEST(Move, TheBallFollowsTheFingerAndOnlyASwapMakesAMove) {
  Arena arena;
  arena.Enter({kSleeper}).Wait(600);
  LayOver(arena.State().board, {"rbgbgb"});
  // The finger stays within one cell, so no swap happens and letting go must cost no turn. The
  // held ball is last in its group, which draws it above the others.
  arena.Down({60, 460}).Move({80, 470});
  EXPECT_EQ(arena.Engine().game_GetDisplayObjects().ballArrayGroup.Children().back().Position(),
            (platform::Point{80, 470}));
  EXPECT_TRUE(arena.Sees("playertimebar_center.png"));
  arena.Up();
  EXPECT_TRUE(arena.State().touchAllowed);
  EXPECT_TRUE(arena.Sees("5000/5000"));

  arena.fighter.Carry({{0, 0}, {1, 0}, {2, 1}});
  arena.Wait(5100);
  EXPECT_EQ(arena.State().totalTurns, 0) << "the limit acts at the next touch event";
  // Touching the next cell only ends the move. The red ball stays at column 2 of the second row,
  // where the last swap put it.
  arena.Move(CentreOf({3, 1}));
  EXPECT_EQ(arena.State().totalTurns, 1);
  EXPECT_THAT(Picture(arena.State().board), testing::IsSupersetOf({"bvgbgb", "dyrdyv"}));
  arena.Up();
  EXPECT_THAT(arena.UntilOpen(), DoubleNear(600 + 500, kSlackMs));
}

TEST(Move, GroupsBecomeHitsAndHealsInTheirOwnTime) {
  Arena arena;
  // Picks the monster in slot 3, which is why that one alone takes the extra 150 of the Wood group
  // below.
  arena.Enter({kSleeper, kBiter, kSleeper}, kHealOnWood).Wait(2000).Tap(platform::Point{420, 200});
  EXPECT_TRUE(arena.Sees("target.png"));
  arena.State().hp.currHP = 1000;

  arena.Play({"rrrrrp", "bpgggp", "gbgbrp"});
  EXPECT_THAT(arena.Until([&] { return arena.Sees("+50%"); }), DoubleNear(600 + 528, kSlackMs));
  // The 1128 ms already spent in the wait above are taken off.
  EXPECT_THAT(arena.Until([&] { return arena.HP() > 1000; }), DoubleNear(3 * 300 + 250 + 500 + 600 - 1128, kSlackMs));
  // Three groups make the factor 1 + 2 x 0.25 = 1.5. Half of the 100 comes from the hearts, the
  // rest with kHealOnWood.
  EXPECT_EQ(arena.HP(), 1000 + (50 + 50) * 1.5);
  EXPECT_THAT(Picture(arena.State().board), Contains(testing::HasSubstr("R")));
  EXPECT_THAT(arena.UntilOpen(), DoubleNear(2 * 300 + 301 + 500 + 500 + 1000, kSlackMs));
  // Five red balls give 150 and strike all three monsters; three would strike one.
  EXPECT_EQ(arena.LossOf(1), 150 * 1.5 * 2);
  EXPECT_EQ(arena.LossOf(2), 450);
  EXPECT_EQ(arena.LossOf(3), 450 + 150);
  // 1150 HP less one bite of 100.
  EXPECT_TRUE(arena.Sees("1050/5000"));
  // The board had no Water group, yet hero 2 cooled down by one.
  EXPECT_EQ(arena.State().PetAt(2).CD, 2);
}

TEST(Move, FiveCombosFireASpecialBall) {
  Arena arena;
  arena.Enter({kSleeper}).Play({"rrrbbb", "gggppp", "rrrbgb"});
  arena.WaitUntil([&] { return arena.Sees("sp1.png") || arena.Sees("sp2.png") || arena.Sees("sp3.png"); }, "a special");
  // The five groups laid out make five combos, so a sixth can only come from what follows them.
  arena.Until([&] { return arena.State().combo > 5; });
  arena.UntilOpen();
  EXPECT_THAT(Picture(arena.State().board), testing::Each(testing::Not(testing::ContainsRegex("[123]"))));
  for (const auto& ball : arena.Wait(600).Engine().game_GetDisplayObjects().ballArrayGroup.Children()) {
    EXPECT_EQ(ball.Alpha(), 1);
    EXPECT_DOUBLE_EQ(ball.XScale(), 0.93);
  }
}

TEST(Move, TheColourBallScoresItsBallsAsOneGroup) {
  Arena arena;
  arena.Enter({kSleeper}).State().carried.specials[static_cast<int>(Special::Colour)] = {true, Cell{2, 2}};
  arena.Play({"rbrbrb", "brbrbr", "rb3BBR"});
  // Eight red balls and the special take nine steps of 250 ms. The damage of 225 is (8 + 1) x 25.
  EXPECT_THAT(arena.Until([&] { return arena.State().PetAt(1).dmgValue > 0; }), DoubleNear(250 * 9, kSlackMs));
  EXPECT_EQ(arena.State().PetAt(1).dmgValue, 225);
  EXPECT_EQ(arena.State().combo, 1);
}

TEST(Move, AnExtraElementJoinsEveryGroupButHearts) {
  Arena arena;
  arena.Enter({kSleeper}).Wait(600);
  arena.Cast(1, R"({"skillType": "extraEle", "resultElement": "Dark", "percentage": 50, "duration": 1})").UntilOpen();
  arena.PlayTurn({"ggggpb", "pppbrb"});
  // The hearts count as a combo, giving 125 x 1.25, but draw no Dark hit of their own.
  EXPECT_EQ(arena.LossOf(1), 156 + 78) << "125 and half of it, each raised by the second combo";
}

TEST(Move, AHoldOutlastsTheReleaseAndEndsUnderTheFinger) {
  Arena arena;
  arena.Enter({kSleeper}).Cast(1, R"({"skillType": "move", "duration": 4})").UntilOpen();
  arena.Wait(100).Play({}).Wait(1000);
  // The first release did not end the move, so a second drag can start and the limit runs out in
  // the middle of it. The ball must then drop into its cell without the finger, and the later Up
  // must not count as another move.
  arena.fighter.Carry({{4, 4}, {5, 4}});
  arena.Move(CentreOf({5, 4}) + platform::Point{-30, 0});
  EXPECT_THAT(arena.Until([&] { return arena.State().totalTurns == 1; }), DoubleNear(2900, kSlackMs));
  const auto ball = arena.Engine().game_GetDisplayObjects().ballArrayGroup.Children().back();
  EXPECT_EQ(ball.Position(), CentreOf({5, 4}));
  EXPECT_FALSE(ball.HasFocus());
  EXPECT_TRUE(arena.Sees("5000/5000"));
  arena.UntilOpen();
  arena.Up();
  EXPECT_EQ(arena.State().totalTurns, 1);
  EXPECT_FALSE(arena.State().Has(EffectType::petMove));
}

TEST(Turn, TheOpeningPhaseDoesNotUnlockAMoveThatIsRunning) {
  Arena arena;
  // Starts the move at once, while the monster's opening attack is still to come.
  arena.Enter({kSpawnBiter}).Play({"rrrbbb", "gggpbp"});
  arena.UntilOpen();
  EXPECT_EQ(arena.HP(), 4900);
  EXPECT_EQ(arena.LossOf(1), 300 + 75 + 150);
}

TEST(Skill, CoolsDownThenIsCastWithoutCostingATurn) {
  Arena arena;
  arena.Enter({kBiter}).Down({50, 324});
  EXPECT_THAT(arena.VisibleTexts(),
              testing::IsSupersetOf<std::string>({"見習生", "試煉之力", "3/3", arena.Text("element_fire")}));
  arena.Up();
  EXPECT_FALSE(arena.Sees("3/3"));
  // Matching hearts cools the heroes down without hurting the monster.
  for (int turn = 0; turn < 3; ++turn) arena.PlayTurn({"pppbgb"});
  EXPECT_EQ(arena.Find("petportrait_frame.png").size(), 5U);
  const double hp = arena.HP();

  arena.fighter.TapHero(1);
  arena.WaitFor("測試用的技能。").Cancel().Wait(500);
  EXPECT_TRUE(arena.State().touchAllowed);
  arena.fighter.TapHero(1);
  arena.Tap("btn_confirm").Until([&] { return arena.State().PetAt(1).CD == 3; });
  EXPECT_THAT(arena.UntilOpen(), DoubleNear(2000, kSlackMs));
  EXPECT_TRUE(arena.Sees("effect_arrow_gold.png"));

  arena.Wait(100).Cast(5, R"({"skillType": "crossAtk", "percentage": 500})").UntilOpen();
  EXPECT_EQ(arena.LossOf(1), 500);
  arena.fighter.TapHero(2);
  arena.Tap("btn_confirm").WaitFor("petskills_already_exist").Wait(500).Confirm();
  // Heroes 1 and 5 have cast. Hero 2 was refused and keeps its frame, so three are left.
  EXPECT_EQ(arena.Find("petportrait_frame.png").size(), 3U);
  EXPECT_EQ(arena.HP(), hp);

  arena.PlayTurn({"rrrbgb"});
  // Three red balls give 100, doubled by the element and again by the buff.
  EXPECT_EQ(arena.LossOf(1), 500 + 400);
  EXPECT_FALSE(arena.PlayTurn({}).Sees("effect_arrow_gold.png"));
}

TEST(Skill, AResetKeepsTheBoardLockedThroughItsCascade) {
  Arena arena;
  arena.Enter({kSpawnBiter}).Wait(2500);
  // Fewer colours make groups likely in the new board, and the fixed seed makes the same ones fall
  // each time.
  arena.State().colourPool = {1, 2, 3, 4};
  arena.State().random.Seed(3);
  arena.Cast(1, R"({"skillType": "reset"})");
  ASSERT_GT(arena.UntilOpen(), 2500);
  EXPECT_FALSE(arena.State().Has(EffectType::petReset));
  EXPECT_GT(arena.LossOf(1), 0);
  EXPECT_EQ(arena.Wait(3000).HP(), 4900) << "the spawn attack came again";
}

TEST(Skill, ThatClearsARoundCostsTheNextItsOpeningPhase) {
  Arena arena;
  arena.Enter(SetupOf({{kFrail}, {kSpawnBiter}})).Cast(1, R"({"skillType": "attack", "scalar": 5})").UntilOpen();
  arena.Wait(3000);
  EXPECT_EQ(arena.State().currentRound, 2);
  EXPECT_EQ(arena.HP(), 5000);
}

TEST(Skill, WhoseQuestionOutlastsTheRoundIsNotCast) {
  Arena arena;
  arena.Enter(SetupOf({{kSpawnBiter}, {kSleeper}})).RetaliateFatally().State().PetAt(1).CD = 0;
  arena.fighter.TapHero(1);
  // The round changes while the question is still on screen, so confirming it must leave the
  // cool-down at 0.
  arena.Until([&] { return arena.State().currentRound == 2 && arena.State().roundOpen; });
  arena.Tap("btn_confirm").Wait(3000);
  EXPECT_EQ(arena.State().PetAt(1).CD, 0);
  EXPECT_TRUE(arena.State().touchAllowed);
}

TEST(Monsters, BlindSealAndTurnImmune) {
  Arena arena;
  arena.Enter({kHexer}, kFireAtkAndHP);
  EXPECT_TRUE(arena.Sees("6000/6000"));
  arena.WaitFor("effect_shield_red.png");
  EXPECT_TRUE(arena.Sees("5000/5000"));
  EXPECT_EQ(arena.Find("black.png").size(), 30U);
  EXPECT_EQ(arena.Down({50, 324}).Find("frmSkillCD.png").size(), 0U) << "a sealed hero takes no touch";
  // Pressing a covered ball uncovers that one only, and releasing it covers it again.
  EXPECT_EQ(arena.Up().Down({50, 450}).Find("black.png").size(), 29U);
  EXPECT_EQ(arena.Up().Find("black.png").size(), 30U);

  arena.Cast(2, R"({"skillType": "poison"})").WaitFor("petskills_monster_is_immune").Wait(500).Confirm();
  for (int turn = 0; turn < 3; ++turn) {
    EXPECT_TRUE(arena.Sees("5000/5000"));
    arena.PlayTurn({"rrrbgb"}).Wait(1000);
  }
  // The maximum returns to 6000, but the lost 1000 HP are not given back.
  EXPECT_TRUE(arena.Sees("5000/6000"));
  EXPECT_EQ(arena.LossOf(1), 0);
}

TEST(Monsters, CaptionASkillAtTheMonsterThatUsesIt) {
  Arena arena;
  arena.Enter({kBiter, kThreeHits}).Play({}).WaitFor("怪招");
  const auto captions = arena.Find("怪招");
  const auto pictures = arena.Find("M001.png");
  ASSERT_EQ(captions.size(), 1u);
  ASSERT_EQ(pictures.size(), 2u);
  // Find may return the two pictures in either order, so the larger X picks out the second
  // monster.
  EXPECT_EQ(captions.front().object.X(), std::max(pictures[0].object.X(), pictures[1].object.X()));
}

TEST(Monsters, ConfusedOnesHitEachOther) {
  Arena arena;
  arena.Enter({kBiter, kBiter}).Wait(600).Cast(1, R"({"skillType": "confuse", "duration": 1})").UntilOpen();
  arena.Wait(100).PlayTurn({});
  // Only the sum is checked, so it does not matter which monster was hit.
  EXPECT_EQ(arena.LossOf(1) + arena.LossOf(2), 200);
  EXPECT_EQ(arena.HP(), 5000);
  EXPECT_EQ(arena.PlayTurn({}).HP(), 4800);
}

TEST(Retaliation, OfSeveralHitsTicksOnceAndClearsTheRoundOnce) {
  Arena arena;
  arena.Enter(SetupOf({{kThreeHits}, {kSpawnBiter}, {kSleeper}})).Wait(600).Cast(1, kRetaliate).UntilOpen();
  arena.Wait(100).PlayTurn({}).Wait(4000);
  EXPECT_EQ(arena.LossOf(1), 300);
  // Three hits were answered, but the effect loses one turn, from 9 to 8.
  EXPECT_EQ(arena.State().playerEffects.at(0).rounds, 8);

  arena.State().MonsterAt(1).currentHP = 1;
  arena.Play({}).Wait(20000);
  EXPECT_EQ(arena.State().currentRound, 2);
  EXPECT_TRUE(arena.State().touchAllowed);
  // Each of the two turns costs three hits of 50, so all three land although the first answer
  // already kills the monster. The spawn attack adds 100 once.
  EXPECT_EQ(arena.HP(), 5000 - 300 - 100) << "a spawn attack that is answered does not come again";
  EXPECT_EQ(arena.LossOf(1), 200);
}

TEST(Rounds, TheNextBeginsAfterAWaitThatGrowsWithTheSlots) {
  Arena arena;
  // Five red balls strike every monster, so one move clears the round.
  arena.Enter(SetupOf({{0, kFrail, 0, 0, kFrail}, {kFrail, kFrail, kFrail}})).Play({"rrrrrb"});
  arena.Until([&] { return !arena.State().roundOpen; });
  EXPECT_THAT(arena.Until([&] { return arena.State().currentRound == 2; }), DoubleNear(1750, kSlackMs));
  EXPECT_THAT(arena.UntilOpen(), DoubleNear(5000 + 1500, kSlackMs));
}

}  // namespace
}  // namespace test
