// The arena's hub: the tabs for fighting, the rank and the rewards, the last two with a "new" badge.
#pragma once

#include "ui/module/Records.hpp"
#include "ui/pvp/TabHost.hpp"

namespace ui::pvp {

class pvpmain : public TabHost, public Records<pvpmain> {
 public:
  using TabHost::TabHost;

  void HideTabs() override;
  void ShowTabs() override;
  void UpdateRankUpgradableCue() const;
  void UpdateNewRewardCue() const;

 private:
  void Build(const Group& page) override;
  Image AddBadge(const Group& page, int tab) const;
  void Cue(const Image& badge, bool shown) const;

  Image rankBadge_, rewardBadge_;
};

}  // namespace ui::pvp
