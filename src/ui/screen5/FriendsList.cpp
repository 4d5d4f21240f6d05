/*
 * Shows the friends as a sorted list whose rows open a friend's card. Sorting is the one place
 * that fills both the records and the rows, at first display and at each change of key, so that
 * row numbers and records agree.
 */
#include "ui/screen5/FriendsList.hpp"

#include "core/localdata/LocalData.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/PanelHeroSummary.hpp"
#include "ui/common/heroSortFrame.hpp"
#include "ui/screen5/Rows.hpp"

namespace ui::screen5 {
namespace {

constexpr double kRowHeight = 128;

}  // namespace

void FriendsList::Build(const Group& page) {
  // Rows are counted from 1 and the records from 0, so row 1 shows friends_[0].
  AddHeader(page);
  list_ = kit.List(
      page, {.box = kListBox, .onRowRender = [this](const Group& row, int i) { RenderRow(row, friends_[i - 1]); }});
  // Needs the caption and the list made above. The key is the one chosen last, as CleanUp keeps
  // it.
  onSortType(sortKey_);
  AddCountLabel(page, Local().FriendsInv.GetFriendsCount(), Player().GetMaxFriendBag());
}

void FriendsList::AddHeader(const Group& page) {
  kit.ReturnButton(page, [this] { CloseAndRefresh(); });
  const Group plate = kit.TitlePlate(page, Text("friendlist"));
  SpringIn(plate, {0, -100}, 1000);
  sortCaption_ = AddSortCaption(plate);
  // Turns a position on the page into one relative to the plate: a caption at y = 130 on a plate
  // at y = 100 ends up at 30.
  sortCaption_.MoveTo(sortCaption_.Position() - plate.Position());
  const Object sort = heroSortFrame::AddSortButton(
      *this, {{"attr", "lock", "lvl", "hp", "atk", "reg"}, [this](const std::string& key) { onSortType(key); }});
  SpringInFromRight(sort);
}

void FriendsList::onSortType(const std::string& key) {
  sortKey_ = key;
  sortCaption_.Set(Text("sort_" + key));
  // The old rows go before the records are replaced, because drawing a row reads the records by
  // its number.
  list_.DeleteAllRows();
  friends_ = Local().FriendsInv.GetList(key);
  // Friends whose hero has no entry in the pet data move to the end; being stable, the partition
  // keeps the chosen order within both groups.
  std::stable_partition(friends_.begin(), friends_.end(),
                        [this](const AllyRecord& ally) { return Pets().GetPetData(ally.hero.petid) != nullptr; });
  list_.InsertRows(static_cast<int>(friends_.size()), kRowHeight);
}

void FriendsList::RenderRow(const Group& row, const AllyRecord& ally) {
  const AllyCardParts card = kit.AllyCard(row, ally, RowCentre(kRowHeight));
  LinkPortrait(*this, card.portrait, ally.hero);
  // The record is copied, since re-sorting replaces the one that the reference points to.
  uiUtils().AddButtonAnimationCallback(card.group, [this, ally] {
    Forward<PanelHeroSummary>({.petinst = ally.hero, .isfriendlist = true, .friendid = ally.uid});
  });
}

void FriendsList::CleanUp() {
  DropDisplay();
  friends_.clear();
}

}  // namespace ui::screen5
