// The ladder's root page, with the tabs for today, this week, last week and the legends, and its scene.
#pragma once

#include "ui/HostScene.hpp"
#include "ui/pvp/TabHost.hpp"

namespace ui::ladder {

class laddermain : public pvp::TabHost {
 public:
  using TabHost::TabHost;

 private:
  void Build(const Group& page) override;
};

class screen_ladder : public HostOf<laddermain> {
 public:
  using HostOf::HostOf;

  void OnExit() override;
};

}  // namespace ui::ladder
