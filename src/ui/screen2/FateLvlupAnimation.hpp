// The show of a rank-up, over the whole screen. The player's copy of the fate changes in the middle of it, or when it
// is left before that.
#pragma once

#include "ui/module/Bars.hpp"
#include "ui/module/Records.hpp"
#include "ui/screen2/FateTarget.hpp"

namespace ui::screen2 {

class FateLvlupAnimation : public Frame, public Bars<FateLvlupAnimation>, public Records<FateLvlupAnimation> {
 public:
  using Frame::Frame;
  using Frame::Init;

  void Init(bool isfate, int uid);

 private:
  void Build(const Group& page) override;
  void OnLeave() override;
  void GenerateFateUpdateInfo(int fateid);
  void Transform();
  void ApplyRankUp() const;
  void ShowNewRank();
  void AwaitTouch();

  FateTarget target_;
  HeldFate before_;
  /// Holds the frame and the picture, under the effect.
  Group stand_;
  Object picture_;
  Label name_, description_;
};

}  // namespace ui::screen2
