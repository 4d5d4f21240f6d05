// The box that tells how the content patches are coming along.
#pragma once

#include "ui/Frame.hpp"

namespace ui {

class PatchingWaitingFrame : public Dialog {
 public:
  explicit PatchingWaitingFrame(App& app) : Dialog(app) {}

  void OnEnterTransition() override {}
  /// Deletes the box.
  void OnLeaveTransition() override { CleanUp(); }

  void PatchChecking() const { status_.Set(Text("patch_checking")); }
  void PatchFound() const { status_.Set(Text("patch_found")); }
  void PatchDownloading(std::string_view progress) const { status_.Set(Text("patch_downloading").append(progress)); }
  void PatchFail() const { status_.Set(Text("patch_fail")); }

 private:
  void Build(const Group& dialog) override;

  Label status_;
};

/// The run's one patch status is known as `patchingFrame`, its module as `PatchingWaitingFrame`; both given names are
/// kept, so that either can be searched for.
using patchingFrame = PatchingWaitingFrame;

}  // namespace ui
