// The greeting after a login.
#pragma once

#include "ui/Frame.hpp"

namespace ui {

struct WelcomeOptions {
  std::string msg = "Nothing To Say";
};

class WelcomeWindow : public WithOptions<WelcomeOptions, Dialog> {
 public:
  explicit WelcomeWindow(App& app) : WithOptions(app, {.out = 300}) {}

  void SetOkCallBack(Callback onOk) { onOk_ = std::move(onOk); }

 private:
  void Build(const Group& dialog) override;

  Callback onOk_;
};

/// The run's one welcome window is known as `welcomeWindow`, its module as `WelcomeWindow`; both given names are kept,
/// so that either can be searched for.
using welcomeWindow = WelcomeWindow;

}  // namespace ui
