// A page that feeds up to five heroes or cards to a target. The foods keep their slots, gaps included, and outlast
// visits to the lists.
#pragma once

#include "ui/screen2/GrowthPage.hpp"

namespace ui::screen2 {

class FeedingPage : public GrowthPage {
 public:
  explicit FeedingPage(App& app) : GrowthPage(app) { EmptySlots(); }

 protected:
  static constexpr double kFoodRowY = 468;

  virtual Object DrawFood(const Group& row, int uid, Point at) const = 0;
  /// Makes a slot, counted from 1, open the choice of its food.
  virtual void ListenToSlot(const Object& slot, int index) = 0;

  /// The uids in the order of the slots, without gaps.
  std::vector<int> Foods() const;
  void SetFoods(const std::vector<int>& uids);
  void EmptySlots() { slots_.fill(kNone); }
  /// Drops the other foods, and all that another player chose.
  void KeepFoods(const std::function<bool(int uid)>& usable);

  /// The box and the two buttons; in the tutorial's step, the spotlight goes on the one to press next.
  void AddControls(const Group& page, int step, Callback onQuickSelect, Callback onFeed);
  /// Draws the row anew, and answers the slots that hold a food.
  std::vector<Object> DrawSlots(std::optional<utils::Amount> cost, std::uint8_t emptyAlpha);

  std::array<int, utils::kFoodSlots> slots_{};
  Object feedButton_;

 private:
  Group row_;
  int generation_ = 0;
};

}  // namespace ui::screen2
