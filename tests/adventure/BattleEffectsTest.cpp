/*
 * Checks the battle's visual effects on a stage: a test asks gameVFX for an effect, lets time pass
 * and then looks up what is shown by image name or text. The fixture loads the effects beforehand
 * and offers a group for those that need a parent. Positions, frames and counts are expected at
 * the very moment waited for, so a change to an effect's duration may call for another wait here.
 */
#include <fmt/format.h>

#include "core/Services.hpp"
#include "core/localdata/LocalData.hpp"
#include "game/gameVFX.hpp"
#include "rules/utils/globalVariables.hpp"
#include "tests/support/Player.hpp"

namespace game {
namespace {

using namespace testing;
using platform::Point;

class Effects : public Test {
 protected:
  Effects() { vfx.load(); }

  // Makes a clip with one frame for each ball face. The colour is handed on beside it and does not
  // choose the frame here.
  ShownBall AddBall(Point at, int colour) {
    std::vector<std::string> faces;
    for (const std::string_view face : BallFaces()) faces.push_back(RESOURCE_BALLS_PATH + face);
    return {field.AddClip(faces, at), colour};
  }
  platform::Object Only(std::string_view name) {
    const auto found = player.Find(name);
    EXPECT_EQ(found.size(), 1u) << name;
    // A wrong count is reported without ending the test, so an empty object has to stand in when
    // nothing was found.
    return found.empty() ? platform::Object() : found.front().object;
  }
  std::size_t Count(std::string_view name) { return player.Find(name).size(); }

  // Has to come before the two members below, which are initialised from it.
  support::Player player{support::Newcomer()};
  platform::Group field = player.Platform().display.Stage().AddGroup();
  gameVFX& vfx = player.Game().Get<gameVFX>();
};

TEST_F(Effects, EveryOneShotPlaysAndLeavesNothingAtEachPreloadLevel) {
  // Pairs a preload level with the number of modules expected right after loading. The boss
  // entrance gives one back, so level 3 goes from 15 to 14 and level 0 from 1 to 0.
  for (const auto& [level, preloaded] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 15}}) {
    player.Local().preload_option = level;
    vfx.load();
    EXPECT_EQ(vfx.PreloadedModules(), preloaded);
    for (int code = 1; code <= kColourCount; ++code) {
      vfx.showProjectile({100, 500}, {300, code * 150.0}, static_cast<Element>(code), true);
      vfx.showProjectile({100, 500}, {300, 900 - code * 150.0}, static_cast<Element>(code), false);
      vfx.showExplode({300, 200}, static_cast<Element>(code), field);
    }
    vfx.showCombo(Point{250, 650}, Special::Square);
    vfx.showCombo(Point{250, 650}, Special::Cross);
    for (int combo = 1; combo <= 8; ++combo) vfx.showComboBG({480, 830}, combo);
    vfx.hideComboBG();
    vfx.showComboBurst({480, 830});
    vfx.showDeath({300, 200}, {}, field);
    vfx.showBossEnter({300, 135}, field);
    vfx.showBossEnterMulti({300, 135}, field);
    vfx.showMonsterSkill({.at = {300, 200}}, field, "毒霧");
    vfx.showPetAttack({.at = {50, 320}});
    vfx.showPetSkill({.id = TUT_ID::LOMIYA});
    // Outlasts the one-shots above, so that whatever is still in the field was left behind.
    player.Wait(2400);

    EXPECT_THAT(field.Children(), IsEmpty());
    // The modules themselves stay in place; a width of 0 shows that they are empty.
    for (const auto& module : vfx.getDisplayObjects().Children()) EXPECT_EQ(module.Width(), 0);
    EXPECT_EQ(vfx.PreloadedModules(), preloaded - 1) << "the boss entrance lets go of its sheet";
  }
}

TEST_F(Effects, ACaptionWithoutANameShowsTheMonstersOwnSkillIfItHasOne) {
  player.Services().globals.Instance_ID = "normal_001";
  vfx.load();
  vfx.showMonsterSkill({.monsterSkillID = 1, .at = {300, 200}}, field, "");
  // Neither a name nor a skill: this call must add nothing, which is why the field ends with a
  // single child.
  vfx.showMonsterSkill({.monsterSkillID = 0, .at = {300, 400}}, field, "");
  player.Wait(300);
  EXPECT_EQ(Only("連環刺").Position(), (Point{300, 200}));
  EXPECT_EQ(field.Children().size(), 1u);
}

TEST_F(Effects, BallsBreakInTheirBaseColourAndSpecialBallsOnlyWithAKind) {
  const ShownBall plusFire = AddBall({50, 450}, 12), square = AddBall({150, 450}, 8), dead = AddBall({250, 450}, 7);
  vfx.showBallBreakVFX(plusFire, BreakKind::Plain);
  vfx.showBallBreakVFX(square, BreakKind::Plain);
  vfx.showBallBreakVFX(dead, BreakKind::Ulti);
  // The burst does not come at once; it is looked for 250 ms later.
  EXPECT_EQ(Count("ballbreak_red.png"), 0u);
  player.Wait(250);
  EXPECT_EQ(Only("ballbreak_red.png").Position(), plusFire.sprite.Position());
  EXPECT_EQ(Only("ballbreak_combo.png").Position(), dead.sprite.Position());
  // Broken balls turn invisible. The square one was given the plain kind and so stays as it was.
  EXPECT_THAT((std::array{plusFire.sprite.Alpha(), square.sprite.Alpha(), dead.sprite.Alpha()}), ElementsAre(0, 1, 0));
}

TEST_F(Effects, TheColourChainLinksEachPairAndBreaksInnerBallsTwice) {
  // The special ball is listed twice below to make a pair of no length. The other pair is 300
  // apart across and 400 down, so 500 in a straight line.
  const ShownBall special = AddBall({50, 450}, 10), far = AddBall({350, 850}, 2);
  vfx.showCombo({special, special, far}, 2);
  player.Wait(1270);
  EXPECT_EQ(special.sprite.Frame(), 2);
  const auto bolts = player.Find("combo_lightning.png");
  ASSERT_EQ(bolts.size(), 2u);
  // The pair of no length still gets a bolt, at a scale of 0.1 rather than 0.
  EXPECT_DOUBLE_EQ(bolts[0].object.YScale(), 0.1);
  EXPECT_DOUBLE_EQ(bolts[1].object.YScale() * bolts[1].object.Height(), 500);
  // Halfway between (50, 450) and (350, 850).
  EXPECT_EQ(bolts[1].object.Position(), (Point{200, 650}));
  player.Wait(1250);
  // Three balls give four bursts: one for either end and two for the inner ball.
  EXPECT_EQ(Count("ballbreak_combo.png"), 4u);
  EXPECT_EQ(far.sprite.Alpha(), 0);
}

TEST_F(Effects, ProjectilesSpanTheirWayAndFlipWhenTheyFall) {
  // The way is 200 across and 400 up, so its middle is (200, 300), its length 447.2 and its slant
  // from the vertical 26.57 degrees. The sprite is a tenth longer than the way, hence 492. Heart
  // borrows the fire image.
  vfx.showProjectile({100, 500}, {300, 100}, Element::Heart, false);
  const auto rising = Only("projectile_fire.png");
  EXPECT_EQ(rising.Position(), (Point{200, 300}));
  EXPECT_NEAR(rising.Width() * rising.XScale(), 492, 0.5);
  EXPECT_NEAR(rising.Rotation(), 26.57, 0.01);

  vfx.showProjectile({300, 100}, {300, 400}, Element::Dark, false);
  EXPECT_LT(Only("projectile_dark_flip.png").YScale(), 0);
}

TEST_F(Effects, LastingOnesStaySingleUntilHidden) {
  const ShownPet hero{.index = 2, .at = {150, 320}};
  vfx.showPetReady(hero);
  vfx.showPetReady(hero);
  // Names another pet, so the frame of pet 2 has to stay.
  vfx.hidePetReady({.index = 1});
  vfx.showTarget(true, {100, 200}, field);
  // Moves the one target mark from 100 to 400 instead of adding a second.
  vfx.showTarget(true, {400, 200}, field);
  vfx.showDeath({100, 200}, LootDrop{"petplus", TUT_ID::LOMIYA}, field);
  vfx.showDeath({400, 200}, LootDrop{"coin", 5}, field);
  vfx.showDeath({500, 200}, LootDrop{"gem", 5}, field);
  player.Wait(3000);
  EXPECT_EQ(Count("petportrait_frame.png"), 1u);
  EXPECT_EQ(Only("target.png").X(), 400);
  EXPECT_EQ(Only("loot_coin.png").Position(), (Point{400, 230}));
  // Three drops, but two sparkles.
  EXPECT_EQ(Count("sparkles.png"), 2u);

  vfx.hidePetReady(hero);
  vfx.showTarget(false, {}, field);
  vfx.hideLoot();
  for (const char* gone : {"petportrait_frame.png", "target.png", "loot_coin.png", "sparkles.png"}) {
    EXPECT_EQ(Count(gone), 0u) << gone;
  }
}

TEST_F(Effects, ARollThatIsRestartedKeepsItsFormAndReturnsHome) {
  const platform::Text text = field.AddText("", {200, 300});
  vfx.showTextExpand(text, {0, 1000, "+", "%"});
  player.Wait(200);
  EXPECT_EQ(text.Get(), "+318%");
  EXPECT_NEAR(text.Y(), 235, 0.5);

  // Starts while the first roll is under way and asks for a minus sign and no suffix; the plus and
  // the percent sign of the first are kept.
  vfx.showTextExpand(text, {100, 0, "-"});
  player.Wait(200);
  // The first roll was about 31.8 percent through after 200 ms. The same share of the way from 100
  // to 0 leaves 68.2, shown as 68.
  EXPECT_EQ(text.Get(), "+68%") << "counting down rounds down";
  player.Wait(340);
  EXPECT_EQ(text.Get(), "+0%");
  // Home is where the text stood before the first roll, not the raised place where the second one
  // found it.
  EXPECT_EQ(text.Position(), (Point{200, 300}));
}

TEST_F(Effects, BouncingNumbersReachTheirValueAndDoNotOutliveTheBattle) {
  vfx.showTextExpandBounce(900, 450, {300, 200}, platform::kWhite);
  // Held from the start, because the same text object later reads 450 and could no longer be found
  // as 900.
  const auto number = Only("900");
  player.WaitFor("450", 1700);
  EXPECT_GT(number.Y(), 190);
  player.Wait(800);
  EXPECT_FALSE(number);

  vfx.showTextExpandBounce(777, 777, {300, 200}, platform::kWhite);
  // Comes while the number is still up, so destroy itself has to take it away.
  vfx.destroy();
  EXPECT_FALSE(player.Sees("777"));
}

}  // namespace
}  // namespace game
