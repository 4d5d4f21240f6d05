// The publisher's news page, shown after a login and from the settings.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Records.hpp"

namespace ui {

/// Its option is what to run once it has been closed.
class AnnouncementFrame : public WithOptions<Callback, Prompt>, public Records<AnnouncementFrame> {
 public:
  explicit AnnouncementFrame(App& app) : WithOptions(app, {.out = 400}) {}

  void OnEnterTransition() override;

 private:
  void Build(const Group& dialog) override;
  void OnLeave() override;
  void Close();

  Object webView_;
};

}  // namespace ui
