// The result of a request to lock or unlock. Confirming it rebuilds the list, so that the new mark shows.
#pragma once

#include "ui/Frame.hpp"

namespace ui {

/// Its option is the message.
class PanelLockNotice : public WithOptions<std::string, Dialog> {
 public:
  explicit PanelLockNotice(App& app) : WithOptions(app, {.in = 300, .out = 300}) {}

  /// Takes the place of the page that sent the request. `locked` is the state after the reply.
  void Report(Frame& page, bool succeeded, bool locked);

 private:
  void Build(const Group& dialog) override;
};

}  // namespace ui
