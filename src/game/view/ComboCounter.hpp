// The count of a move's combos and the bonus that they give, in the lower right corner.
#pragma once

#include "game/BattleEffects.hpp"
#include "ui/Module.hpp"

namespace game::view {

class ComboCounter : ui::Module {
 public:
  ComboCounter(App& app, BattleEffects& effects);

  const ui::Group& GetGroup() const { return group_; }
  /// A count of 0 fades the counter out.
  void Show(int combo, double multiplier);

 private:
  void SlideIn(double bonus) const;
  void Pop(int combo);
  void FadeOut() const;

  BattleEffects& effects_;
  ui::Group group_;
  ui::Label comboCounterTitle_Text, comboCounterPercent_Text, comboCounterHits_Text;
};

}  // namespace game::view
