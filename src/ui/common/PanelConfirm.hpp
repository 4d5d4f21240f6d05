// The game's one question with a confirm and a cancel button.
#pragma once

#include "ui/Frame.hpp"

namespace ui {

struct ConfirmOptions {
  std::string title = "Confirm Window";
  std::string msg = "Nothing To Say";
  double yOffset = 0;
};

class PanelConfirm : public WithOptions<ConfirmOptions, Prompt> {
 public:
  explicit PanelConfirm(App& app) : WithOptions(app, {.in = 400, .out = 10}) {}

  /// Stays set for later questions, and clears the cancel function.
  void SetConfirmCallBack(Callback onConfirm);
  /// Runs at most once.
  void SetCancelCallBack(Callback onCancel) { onCancel_ = std::move(onCancel); }

 private:
  void Build(const Group& dialog) override;
  void Close(std::string_view sound, const Callback& then);

  Callback onConfirm_, onCancel_;
};

/// The run's one confirmation is known as `confirmToBuy`, its module as `PanelConfirm`; both given names are kept, so
/// that either can be searched for.
using confirmToBuy = PanelConfirm;

}  // namespace ui
