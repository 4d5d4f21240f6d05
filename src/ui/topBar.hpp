// The status bar: level, name, currencies, experience and stamina. It also counts the stamina back up, shown or not.
#pragma once

#include "ui/Module.hpp"

namespace ui {

class topBar : public Module {
 public:
  explicit topBar(App& app);

  void Show(bool shown);
  /// Reads the player record again, and restarts the stamina countdown from it.
  void RefreshStats();
  Group GetGroup() const { return group_; }

 private:
  void ShowExperience() const;
  void ShowStamina() const;
  void StartCountdown();
  void EnergyTimer();
  /// Counts the record up to now by the stamina's rule, and shows the stamina and the time to its next point.
  void EnergyRegen();

  Scope tick_;
  Group group_;
  Image expBar_, energyBar_;
  Label level_, nickname_, premium_, gold_, exp_, energy_, countdown_;
  platform::EpochSeconds remaining_ = 0;
};

/// The run's one status bar is known as `topWidgetGroup`, its module as `topBar`; both given names are kept, so
/// that either can be searched for.
using topWidgetGroup = topBar;

}  // namespace ui
