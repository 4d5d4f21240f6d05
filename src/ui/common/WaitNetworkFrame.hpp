// The cover that takes every touch while a request runs: a walking cat and a tip.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"

namespace ui {

class WaitNetworkFrame : public Dialog, public Dialogs<WaitNetworkFrame>, public Records<WaitNetworkFrame> {
 public:
  explicit WaitNetworkFrame(App& app) : Dialog(app) {}

  /// Builds the cover hidden.
  void Init() override;
  void OnEnterTransition() override { ShowAtOnce(); }
  void OnTryConnection();
  /// Hides the cover and shows the network notice.
  void ErrorConnection();
  void DisplayRandomTip();

 private:
  void Build(const Group& dialog) override;
  void OnLeave() override { cat_.Pause(); }

  Sprite cat_;
  Group tip_;
  double tipChangedAt_ = 0;
};

/// The run's one network wait is known as `waitNetworkFrame`, its module as `WaitNetworkFrame`; both given names are
/// kept, so that either can be searched for.
using waitNetworkFrame = WaitNetworkFrame;

}  // namespace ui
