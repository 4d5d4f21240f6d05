// Putting a fate on a hero. Its source, a card or another hero, is used up whatever the outcome.
#pragma once

#include "protocol/growth.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/screen2/FateTarget.hpp"
#include "ui/screen2/GrowthPage.hpp"

namespace ui::screen2 {

struct FateTransferOptions {
  int targetid = kNone;
};

class FateTransferFrame : public WithOptions<FateTransferOptions, GrowthPage>,
                          public Dialogs<FateTransferFrame>,
                          public SceneChanges<FateTransferFrame> {
 public:
  using WithOptions::WithOptions;

  void OnEnterTransition() override;

 private:
  void Build(const Group& page) override;
  void OnLeave() override;
  FateTarget Target() const { return {options_.targetid, false}; }
  void GenerateTargetInfo();
  void RefreshTargetFate() const;
  void GenerateMaterialInfo();
  void ClearMaterialInfo(double slotAlpha = 0.01);

  void reselectTarget();
  void ChangeTarget();
  void ChooseSource();
  void TakeSource(FateTarget source);

  void OnTransferPress();
  void Send(FateTarget source);
  void OnTransferred(const protocol::Transferred& reply, FateTarget source, FateTarget target);
  void PrepareMoving();
  void MovingStarAnimation();
  void TransferCompleteAnimation();
  void ShowOutcome();

  std::optional<FateTarget> source_;
  /// The reply's `result`, while its show is running.
  std::optional<std::string> result_;
  Group sourceBlock_;
  Object sourcePicture_, portrait_, transferButton_;
  Label targetFate_;
};

}  // namespace ui::screen2
