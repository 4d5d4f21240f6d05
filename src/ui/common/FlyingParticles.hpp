// The petals that fall over the draw wheel.
#pragma once

#include "ui/Module.hpp"

namespace ui {

class FlyingParticles : public Module {
 public:
  explicit FlyingParticles(App& app) : Module(app), scope_(Scheduler()) {}

  /// Petals fall in this group, whose space is taken as the screen's.
  void Start(const Group& parent);
  /// Those already falling finish their fall.
  void Stop() { scope_.Cancel(); }

 private:
  void AddPetal(const Group& parent) const;

  Scope scope_;
  int frames_ = 0;
};

}  // namespace ui
