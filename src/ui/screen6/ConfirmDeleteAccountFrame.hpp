// The second question before an account is deleted. It stands higher than the first and has its buttons the other way
// round, so that a double tap cannot answer both.
#pragma once

#include "ui/Frame.hpp"

namespace ui::screen6 {

struct DeleteQuestion {
  std::string title, msg;
};

class ConfirmDeleteAccountFrame : public WithOptions<DeleteQuestion, Dialog> {
 public:
  explicit ConfirmDeleteAccountFrame(App& app) : WithOptions(app, {.in = 400, .atInit = true}) {}

  void SetConfirmCallBack(Callback onConfirm) { onConfirm_ = std::move(onConfirm); }
  void OnLeaveTransition() override { CleanUp(); }

 private:
  void Build(const Group& dialog) override;

  Callback onConfirm_;
};

}  // namespace ui::screen6
