// Stops a battle while a bag holds more than its size, and offers the ways out: grow, sell, or buy more room.
#pragma once

#include "rules/utils/FragmentUtils.hpp"
#include "ui/Frame.hpp"

namespace ui {

/// Its option is the bag that is too full.
class BagFullHandlingFrame : public WithOptions<utils::Side, Dialog> {
 public:
  explicit BagFullHandlingFrame(App& app) : WithOptions(app, {.in = 200, .atInit = true}) {}

 private:
  void Build(const Group& dialog) override;
  bool IsHeroBag() const { return options_ == utils::Side::Pet; }
  void Close();
  /// Closes the dialog, and leaves the page under it for a list.
  template <class List>
  List& LeaveForList();
  void Grow();
  void Sell();
};

}  // namespace ui
