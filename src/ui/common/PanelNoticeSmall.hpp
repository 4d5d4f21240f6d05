// The game's one notice: a message with a single button. A later notice replaces one that is still open.
#pragma once

#include "ui/Frame.hpp"

namespace ui {

struct NoticeOptions {
  std::string msg = "Nothing To Say";
  double yOffset = 0;
  Callback callback;
};

/// Pages with text fields show the notice this much lower, below their fields.
constexpr double kBelowFields = 150;

class PanelNoticeSmall : public WithOptions<NoticeOptions, Prompt> {
 public:
  explicit PanelNoticeSmall(App& app) : WithOptions(app, {.in = 300, .out = 50}) {}

  /// The action runs once the notice shown now is closed, after its own; a later notice that replaces it runs it in its
  /// place, since the player still has one to close. Nothing is kept when none is shown.
  void AfterItCloses(Callback action);

 private:
  void Build(const Group& dialog) override;
  /// Closed without its actions, as at the return to the title.
  void OnLeave() override { afterClose_.clear(); }
  void Close();

  std::vector<Callback> afterClose_;
};

/// The run's one notice is known as `noticeFrame`, its module as `PanelNoticeSmall`; both given names are kept, so
/// that either can be searched for.
using noticeFrame = PanelNoticeSmall;

}  // namespace ui
