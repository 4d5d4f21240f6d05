/*
 * Keeps the chosen foods in a fixed array in which kNone marks an empty slot. SetFoods and
 * KeepFoods change only that array, so DrawSlots has to run afterwards for the row to show it.
 * DrawSlots in turn needs the group that AddControls makes.
 */
#include "ui/screen2/FeedingPage.hpp"

#include "core/localdata/LocalData.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui::screen2 {

std::vector<int> FeedingPage::Foods() const {
  std::vector<int> uids(slots_.begin(), slots_.end());
  std::erase(uids, kNone);
  return uids;
}

void FeedingPage::SetFoods(const std::vector<int>& uids) {
  EmptySlots();
  // Extra uids are dropped and missing ones leave gaps at the end: with five slots, seven uids
  // fill all five, and two fill the first two.
  std::copy_n(uids.begin(), std::min(uids.size(), slots_.size()), slots_.begin());
}

void FeedingPage::KeepFoods(const std::function<bool(int uid)>& usable) {
  if (std::exchange(generation_, Local().Generation()) != Local().Generation()) EmptySlots();
  // `usable` is asked about empty slots too, with kNone, and either answer leaves them empty.
  std::ranges::replace_if(slots_, std::not_fn(usable), kNone);
}

void FeedingPage::AddControls(const Group& page, int step, Callback onQuickSelect, Callback onFeed) {
  constexpr double kButtonOffset = 120;
  AddMaterialBox(page, kFoodRowY);
  row_ = page.AddGroup();
  const Group quick = ActionButton(page, "btn_quick_select", kPageCentreX - kButtonOffset, std::move(onQuickSelect));
  feedButton_ = ActionButton(page, "btn_lvlup", kPageCentreX + kButtonOffset, std::move(onFeed));
  // The foods must be settled before this call, as they decide which button gets the spotlight.
  Foods().empty() ? AttachMaskTo(step, quick) : AttachMaskTo(step, feedButton_, {.verticalArrow = true});
}

std::vector<Object> FeedingPage::DrawSlots(std::optional<utils::Amount> cost, std::uint8_t emptyAlpha) {
  constexpr double kHalf = PORTRAIT_SIZE / 2;
  row_.RemoveChildren();
  if (cost) AddCost(row_, *cost, kFoodRowY);
  std::vector<Object> filled;
  for (int i = 0; i < utils::kFoodSlots; ++i) {
    const Point at = PlaceInRow(i, kFoodRowY);
    if (slots_[i] == kNone) {
      ListenToSlot(row_.AddRect({at.x - kHalf, at.y - kHalf, at.x + kHalf, at.y + kHalf}, {0, 0, 0, emptyAlpha}),
                   i + 1);
    } else {
      ListenToSlot(filled.emplace_back(DrawFood(row_, slots_[i], at)), i + 1);
    }
  }
  return filled;
}

}  // namespace ui::screen2
