// What lies behind the monsters and the board: the background with its zoom and shake, the board's frame, and the
// banner or the alert that announces a round.
#pragma once

#include "ui/Module.hpp"

namespace ui::battle {

class Scenery : public Module {
 public:
  explicit Scenery(App& app) : Module(app), scope_(Scheduler()) {}

  void Build(const Group& view, std::string_view bgImage);
  /// Callbacks that are still due never run.
  void Clear();

  void ShowRoundBanner(int round, int roundCount, Callback then);
  void ShowFinalAlert(Callback then);
  void Shake();

 private:
  void Zoom() const;
  void RunTicker(double y, bool rightwards) const;

  Scope scope_;
  Group group_, banner_;
  Image background_, zoomCopy_;
};

}  // namespace ui::battle
