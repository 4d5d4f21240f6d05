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

 private:
  void Build(const Group& dialog) override;
  void Close();
};

/// The run's one notice is known as `noticeFrame`, its module as `PanelNoticeSmall`; both given names are kept, so
/// that either can be searched for.
using noticeFrame = PanelNoticeSmall;

}  // namespace ui
