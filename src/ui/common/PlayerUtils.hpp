// The check that a battle may start: enough stamina, and neither bag over its size.
#pragma once

#include "rules/utils/FragmentUtils.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"

namespace ui {

class PlayerUtils : public Module, public Dialogs<PlayerUtils>, public Records<PlayerUtils> {
 public:
  using Module::Module;

  /// Shows why not. With a page, a full bag opens the dialog that offers the ways out; without one, a notice.
  bool ValidateBattleRequirement(Frame* page, utils::Amount staminaCost) const;

 private:
  bool ValidateBag(Frame* page, utils::Side side, int held, int size, int largestSize) const;
};

}  // namespace ui
