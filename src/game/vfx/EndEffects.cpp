/*
 * Plays the two endings of a battle as timed sequences and then passes control to Battle. In both,
 * a cat slides in first and cannot be touched until the last animation has run, so the sequence
 * cannot be skipped. A victory then asks for the loot, and a defeat offers the choice between
 * resuming and losing.
 */
#include "game/vfx/EndEffects.hpp"

#include "game/Battle.hpp"
#include "game/gameEndConfirm.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"

namespace game::vfx {
namespace {

constexpr Animation kClaw{"gamelost_claw.png", {400, 400}, 5, 250};
constexpr double kCatSlideMs = 500;
constexpr double kBannerSlideMs = 700;
constexpr double kHaloGrowthMs = 1000;
constexpr double kHaloTurnMs = 10;
constexpr double kClawPauseMs = 500;

Image SlideInCat(const Group& parent, std::string_view file) {
  const Image cat = parent.AddImage(RESOURCE_UI_PATH + file, {APP_WIDTH, kScreenCentre.y});
  cat.Animate({.time = kCatSlideMs, .x = kScreenCentre.x, .easing = easing::OutQuad});
  return cat;
}

void OnRelease(const Object& object, Callback action) {
  object.OnTouch([action = std::move(action)](const platform::Touch& touch) {
    // Each phase is answered with true, but the action waits until the finger is lifted.
    if (touch.phase == platform::Phase::Ended) action();
    return true;
  });
}

}  // namespace

std::vector<std::string> vfxGameWon::Images() const {
  return {RESOURCE_VFX_PATH + "halo.png", RESOURCE_UI_PATH + "gamewon_cat.png",
          RESOURCE_UI_PATH + "gamewon_victory.png"};
}

// The halo waits 700 ms for the banner to arrive and then grows for 1000 ms, so goOn runs about
// 1700 ms after the start.
void vfxGameWon::Start(bool entrust) {
  const Image halo = group_.AddImage(RESOURCE_VFX_PATH + "halo.png", kScreenCentre);
  halo.SetVisible(false);
  halo.SetScale(0.1);
  const Image cat = SlideInCat(group_, "gamewon_cat.png");
  const Image banner = group_.AddImage(RESOURCE_UI_PATH + "gamewon_victory.png", {0, kScreenCentre.y + 150});
  banner.Animate({.time = kBannerSlideMs, .x = kScreenCentre.x, .easing = easing::OutQuad});
  Play("gameWon");

  const Callback shine = [this, halo] {
    halo.SetVisible(true);
    // One degree every 10 ms makes a full turn in 3.6 seconds. The timer belongs to the scope, so
    // it runs until destroy cancels it.
    scope_.Every(kHaloTurnMs, [halo] { halo.SetRotation(halo.Rotation() + 1); });
  };
  const Callback goOn = [this, cat, entrust] { entrust ? Get<Battle>().game_EntrustRequestLoot() : AwaitTouch(cat); };
  halo.Animate({.time = kHaloGrowthMs, .delay = kBannerSlideMs, .scale = 2, .onStart = shine, .onComplete = goOn});
}

void vfxGameWon::AwaitTouch(const Image& cat) {
  OnRelease(cat, [this] {
    RemoveMask();
    Get<Battle>().game_RequestLoot();
  });
  AttachMaskTo({TUT_STEP::LEAD_BATTLE_1, TUT_STEP::LEAD_BATTLE_2, TUT_STEP::LEAD_BATTLE_3}, cat, {.noDim = true});
}

void vfxGameWon::hide() {
  destroy();
  Get<Battle>().game_GotoLootScene();
}

std::vector<std::string> vfxGameLost::Images() const { return {RESOURCE_UI_PATH + "gamelost_cat.png", PathOf(kClaw)}; }

void vfxGameLost::show() {
  const Image cat = SlideInCat(group_, "gamelost_cat.png");
  const Sprite claw = AddSprite(group_, kClaw, kScreenCentre, 1);
  claw.SetVisible(false);
  // The claw starts after 500 + 500 ms and plays for 250 ms, so the cat takes touches from about
  // 1250 ms on.
  claw.OnEnd([this, cat] { OnRelease(cat, [this] { OfferToContinue(); }); });
  Play("gameLost");
  scope_.After(kCatSlideMs + kClawPauseMs, [claw] {
    claw.SetVisible(true);
    claw.Play();
  });
}

void vfxGameLost::OfferToContinue() {
  const auto resume = [this] {
    // Clears the children but keeps the group, so that a later defeat in the same battle can be
    // shown in it again.
    group_.RemoveChildren();
    Resume(Get<Battle>());
  };
  Get<gameEndConfirm>().Init({scope_.Guard(resume), scope_.Guard([this] { Get<Battle>().game_RequestLose(); })});
}

// Cooldowns go back to their maximum and the hit points to their total before the labels, the bar
// and the saved state are brought up to date. Input comes back last, when the state is complete.
void vfxGameLost::Resume(Battle& battle) {
  for (BattleMonster& monster : battle.game_GetMonsters()) monster.currentCD = monster.maxCD;
  battle.game_UpdateMonstersCDLabel();
  battle.game_RemoveSealsOnGameLostResume();
  battle.game_RemovePetHealOnGameLostResume();
  battle.game_RemovePetCDBuffAtkOnGameLostResume();
  battle.game_RemovePetRegBuffAtkOnGameLostResume();
  battle.game_SetPlayerCurrentHP(battle.game_GetPlayerHPData().totalHP);
  battle.game_UpdateHPBar();
  battle.game_SaveStateOnGameLostResume();
  battle.game_TurnOnInput(InputMode::resumeGameLost);
}

void vfxGameLost::hide() {
  group_.RemoveChildren();
  Get<Battle>().game_GotoMainScene();
}

}  // namespace game::vfx
