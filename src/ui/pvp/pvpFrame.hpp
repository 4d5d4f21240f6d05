// The arena's first tab: the player's standing and PvP team, and the way to a fight.
#pragma once

#include "ui/module/Records.hpp"
#include "ui/pvp/TabHost.hpp"

namespace ui::pvp {

class pvpFrame : public TabFrame, public Records<pvpFrame> {
 public:
  using TabFrame::TabFrame;

 private:
  void Build(const Group& page) override;
  void AddStanding(const Group& panel) const;
  void OpenPreparation();
};

}  // namespace ui::pvp
