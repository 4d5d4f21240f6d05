/*
 * Draws one hero's sheet and title, fades the page in with the tab bar hidden, and then slides in
 * one star for each point of rarity. AddStar chains itself: the arrival of one star starts the
 * next, until stars_ reaches the rarity.
 */
#include "ui/common/PanelHeroDetail.hpp"

#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/Scenes.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/HeroSheet.hpp"
#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr double kStarsY = 130;
constexpr double kStarsAfterMs = 700;
constexpr double kStarSlideMs = 150;
constexpr double kFadeMs = 400;

}  // namespace

void PanelHeroDetail::Build(const Group& page) {
  AttachAvatar(TUT_STEP::DRAW_HERO, {"獲得夥伴！你可以將他加入隊伍來幫助戰鬥！"},
               [this] { GotoScene(scenes::HeroTab); });
  SaveStep(TUT_STEP::DRAW_HERO);
  RefreshStats();
  // A rebuilt page has no stars yet, so the count must start over with it.
  stars_ = 0;

  Get<HeroSheet>().Draw(page, options_.petinst, {.withExp = options_.withExp});
  TitleStrip(page, Pets().GetPetName(options_.petinst.petid), [this] { Back(); });
}

void PanelHeroDetail::OnEnterTransition() {
  ShowAtOnce();
  Get<btmOverlay>().Show(false);
  GetGroup().SetAlpha(0);
  transition_.Animate(GetGroup(), {.time = kFadeMs, .alpha = 1});
  // The first star starts 300 ms after the fade has ended.
  transition_.After(kStarsAfterMs, [this] { AddStar(); });
}

void PanelHeroDetail::AddStar() {
  if (stars_ >= Pets().GetPetRarity(options_.petinst.petid)) return;
  const Image star = AddUiImage(GetGroup(), "star.png", {0, kStarsY});
  // The count rises before it is used: stars 40 wide stop 50, 90 and 130 from the right edge.
  const double x = APP_WIDTH - 10 - ++stars_ * star.Width();
  star.Animate({.time = kStarSlideMs, .x = x, .onComplete = transition_.Guard([this] { AddStar(); })});
}

void PanelHeroDetail::OnLeave() { Get<btmOverlay>().Show(true); }

}  // namespace ui
