/*
 * Hosts the arena's pages under one tab bar and keeps a bouncing badge on two of the tabs. The
 * badges are images of this page's own, so the overrides of HideTabs and ShowTabs have to carry
 * them along; showing asks the local records anew. The rank and reward pages also update their
 * badge whenever they are built.
 */
#include "ui/pvp/pvpmain.hpp"

#include "core/localdata/LocalData.hpp"
#include "ui/common/Kit.hpp"
#include "ui/pvp/pvpFrame.hpp"
#include "ui/pvp/rankUpgradeFrame.hpp"
#include "ui/pvp/rewardFrame.hpp"

namespace ui::pvp {

void pvpmain::Build(const Group& page) {
  BuildTabs(page,
            {{"pvp_arena", &Get<pvpFrame>()}, {"pvp_rank", &Get<rankUpgradeFrame>()}, {"award", &Get<rewardFrame>()}},
            {.tabWidth = 125, .tabAreaTop = 33.5, .reloadsSelected = true});
  // The badges must exist before ShowTabs and before the rank or reward page is built, since these
  // cue them.
  rankBadge_ = AddBadge(page, 2);
  rewardBadge_ = AddBadge(page, 3);
  ShowTabs();
  ReloadFrame();
}

Image pvpmain::AddBadge(const Group& page, int tab) const {
  constexpr Point kOffset{38, -20};
  const Image badge = AddUiImage(page, "battle/lbl_new.png", TabCentre(tab) + kOffset);
  badge.SetScale(0.6);
  return badge;
}

void pvpmain::HideTabs() {
  TabHost::HideTabs();
  Cue(rankBadge_, false);
  Cue(rewardBadge_, false);
}

void pvpmain::ShowTabs() {
  TabHost::ShowTabs();
  UpdateNewRewardCue();
  UpdateRankUpgradableCue();
}

void pvpmain::UpdateRankUpgradableCue() const { Cue(rankBadge_, Local().PvPInv.CanRankUpgrade()); }

void pvpmain::UpdateNewRewardCue() const { Cue(rewardBadge_, Local().PvPInv.HasNewPVPReward()); }

void pvpmain::Cue(const Image& badge, bool shown) const {
  // Stopping first keeps repeated cues from piling up animations, and a hidden badge from bouncing
  // on unseen.
  uiUtils().StopAnimationOnTarget(badge);
  badge.SetAlpha(shown ? 1 : 0);
  if (!shown) return;
  uiUtils().PlayAnimationOnTarget(
      badge, {.type = "bounce", .duration = 500, .speed = 3, .auto_repeat = true, .repeat_interval = 2500});
}

}  // namespace ui::pvp
