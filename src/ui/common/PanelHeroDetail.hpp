// The full, read-only page of one hero. The tab bar is hidden while it shows.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui {

struct HeroDetailOptions {
  /// An owned hero shows its own and its fate's experience; a record without a uid does not.
  PetInstance petinst;
  /// Shows the hero's experience also for a record without a uid.
  bool withExp = false;
};

class PanelHeroDetail : public WithOptions<HeroDetailOptions>,
                        public Bars<PanelHeroDetail>,
                        public Tutorial<PanelHeroDetail>,
                        public Records<PanelHeroDetail>,
                        public SceneChanges<PanelHeroDetail> {
 public:
  using WithOptions::WithOptions;

  void OnEnterTransition() override;

 private:
  void Build(const Group& page) override;
  void OnLeave() override;
  void AddStar();

  int stars_ = 0;
};

}  // namespace ui
