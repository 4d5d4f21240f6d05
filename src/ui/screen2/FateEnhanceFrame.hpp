// Enhancing a fate: cards are fed to it, and its bar previews and then shows the experience that they bring.
#pragma once

#include "protocol/growth.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/screen2/FateTarget.hpp"
#include "ui/screen2/FeedingPage.hpp"

namespace ui::screen2 {

class FateEnhanceFrame : public WithOptions<FateTarget, FeedingPage>, public SceneChanges<FateEnhanceFrame> {
 public:
  static constexpr FateListMode kCardMode = FateListMode::fateenhance;
  static constexpr HeroListMode kHeroMode = HeroListMode::fateenhance;

  using WithOptions::WithOptions;

 private:
  void Build(const Group& page) override;
  void OnLeave() override;
  Object DrawFood(const Group& row, int uid, Point at) const override;
  void ListenToSlot(const Object& slot, int index) override;
  void DrawExperience(const Group& page, const HeldFate& fate);
  void AfterExpBlink();
  void UpdateFoodList();
  utils::Amount Cost() const;

  FateListOptions ListOptions() const;
  void QuickSelect();
  void OnReplaceFood(int uid, int index);
  void reselectTarget();

  void Enhance();
  void OnEnhanced(const protocol::EnhanceFate::Reply& reply, FateTarget target, const std::vector<int>& foods);
  void PrepareMoving();
  void MovingStarAnimation();
  void AfterStartAnimationEffect();

  /// Whom the foods were chosen for.
  FateTarget fed_;
  /// From a reply until the bar has reached it.
  std::optional<double> barGoal_;
  std::vector<Object> filledSlots_;
  Object picture_;
  Image currentBar_, previewBar_;
  Label experience_;
};

}  // namespace ui::screen2
