// The count of a move's combos and the bonus that they give, in the lower right corner.
#pragma once

#include "game/BattleContext.hpp"
#include "game/BattleEffects.hpp"

namespace game::view {

class ComboCounter {
 public:
  explicit ComboCounter(const BattleContext& context);
  ~ComboCounter() { group_.Remove(); }
  ComboCounter(const ComboCounter&) = delete;
  ComboCounter& operator=(const ComboCounter&) = delete;

  const platform::Group& GetGroup() const { return group_; }
  /// A count of 0 fades the counter out.
  void Show(int combo, double multiplier);
  /// A clear cover of the whole screen that takes every touch. The counter is the top of the battle's groups, so the
  /// cover lies over all of the battle, under the scene's dialogues.
  platform::Object AddCover() const;

 private:
  void SlideIn(double bonus) const;
  void Pop(int combo);
  void FadeOut() const;

  BattleEffects& effects_;
  const core::SoundManager& sounds_;
  platform::Group group_;
  platform::Text comboCounterTitle_Text, comboCounterPercent_Text, comboCounterHits_Text;
};

}  // namespace game::view
