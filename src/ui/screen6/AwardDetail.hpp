// The pop-up that names a day's currency award while the finger rests on its icon.
#pragma once

#include "core/localdata/CountdownInv.hpp"
#include "ui/Frame.hpp"

namespace ui::screen6 {

struct AwardOptions {
  core::DayAward theAward;
  /// The icon's place on the page.
  Point at;
};

class AwardDetail : public WithOptions<AwardOptions> {
 public:
  using WithOptions::WithOptions;

  void OnEnterTransition() override;
  /// Fades out; harmless when there is nothing to close.
  void OnLeaveTransition() override;

 private:
  void Build(const Group& page) override;
};

}  // namespace ui::screen6
