/*
 * Lists fate cards in nine modes that share their drawing and differ in which cards are enabled
 * and what a tap does. ReadList fills entries_ with uids, RenderCell turns an index into a card,
 * and RefreshCell sets its state from IsEnabled and the selection. Mode gallery walks the
 * catalogue instead, so a cell's id is a fateid there and a uid in the other modes. In the modes
 * that pick several cards, selection_ feeds the totals and whatever the select button starts. The
 * mode has to be set before Init, as Open does, because the build depends on it.
 */
#include "ui/common/PanelFateList.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/collection.hpp"
#include "rules/utils/FateUtils.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelFateDetail.hpp"

namespace ui {
namespace {

using enum FateListMode;

constexpr Point kRowCentre{293, 63};
/// From the row's centre, for the left card; the right one is its mirror image through that centre.
constexpr Point kIconOffset{-229, 0};
constexpr Point kNameOffset{-165, -29};
constexpr double kNameWidth = 300;

/// In the order of the modes.
constexpr std::array<std::string_view, 9> kTitles{"fate_bag",     "fate_sell",    "decompose_fragment",
                                                  "fate_bag",     "fate_bag",     "fate_material",
                                                  "fate_enhance", "fate_upgrade", "fate_bag"};

// The name offset (-165, -29) gives (128, 34) on the left card and (458, 92) on the right one.
Point Mirrored(Point offset, bool left) { return kRowCentre + offset * (left ? 1 : -1); }

}  // namespace

PanelFateList::PanelFateList(App& app)
    : CollectionPanel(app, {2, 1000, {"attr", "type", "lock", "rank", "uid", "fateid"}}, "rank") {}

void PanelFateList::SetMode(FateListMode mode, FateListOptions options) {
  mode_ = mode;
  options_ = std::move(options);
  // Seeded here and not in Build, so building the page does not itself put the selection back to
  // the food list.
  SeedSelection(options_.foodlist);
}

void PanelFateList::Open(FateListMode mode, FateListOptions options, std::function<void(int uid)> onSelect) {
  SetMode(mode, std::move(options));
  SelectCallBack = std::move(onSelect);
  Init();
}

bool PanelFateList::IsMultiSelect() const { return mode_ == sell || mode_ == decompose || mode_ == fatematerial; }

void PanelFateList::Build(const Group& page) {
  BuildList(page, kTitles[static_cast<std::size_t>(mode_)], mode_ != gallery);
  if (IsMultiSelect()) {
    AddSelectionControls(page, mode_ != fatematerial, [this] { OnSelectButton(); });
    // Shows the totals at once, since the selection may already hold seeded cards.
    OnSelectionChanged();
  } else if (mode_ != gallery) {
    CountLabel(page, Local().FateInv.GetFateCount(), Player().GetMaxFateBag());
  }
}

int PanelFateList::ReadList() {
  entries_ = Local().FateInv.GetSortedFateList(sortKey_);
  // In mode gallery the count comes from the catalogue, so an index there must not be used on
  // entries_.
  return mode_ == gallery ? Fates().GetFateCount() : static_cast<int>(entries_.size());
}

void PanelFateList::RenderCell(const Group& row, int index) {
  // Index 0 is the left card of the first row, index 1 the right one.
  const bool left = index % 2 == 0;
  if (mode_ != gallery) {
    const FateInstance* card = Local().FateInv.GetFateByUID(entries_[index]);
    // A card removed since the list was read leaves its place blank.
    if (!card) return;
    Cell cell = DrawCard(row, left, card->fateid);
    cell.id = card->uid;
    if (card->locked) AddLockMark(cell.icon);
    return AddCell(std::move(cell));
  }
  // Catalogue ids start at 1, so index 0 shows fate 1.
  const int fateid = index + 1;
  const bool owned = Local().FateInv.GetFateByFateID(fateid) != nullptr;
  // A fate that is unknown or was never owned gets a blank portrait and no cell. One owned earlier
  // but not now is drawn in full at half opacity.
  if (!Fates().GetFateInfo(fateid) || (!owned && !Local().gallery.OnceOwnedFate(fateid))) {
    kit.Portrait(row, kNone, Mirrored(kIconOffset, left));
    return;
  }
  const Cell cell = DrawCard(row, left, fateid);
  // The icon's parent is the group made in DrawCard, so frame, name and icon fade together.
  if (!owned) cell.icon.Parent().SetAlpha(0.5);
  AddCell(cell);
}

PanelFateList::Cell PanelFateList::DrawCard(const Group& row, bool left, int fateid) const {
  const Group card = row.AddGroup();
  AddUiImage(card, left ? "fate/bg_top.png" : "fate/bg_btm.png", kRowCentre);
  const Image frame = card.AddImage(Fates().GetFateListFrameName(fateid, left), kRowCentre);
  const Group icon = kit.FateIcon(card, fateid, Mirrored(kIconOffset, left));
  card.AddText(Fates().GetFateName(fateid), Mirrored(kNameOffset, left),
               {.ref = left ? Ref::Left : Ref::Right, .embossed = true, .maxWidth = kNameWidth});
  if (sortKey_ == "fateid") {
    // The number ends at x 448 on the left card and starts at x 138 on the right one, 155 from the
    // row's centre either way.
    card.AddText(FateNumber(fateid), Mirrored(kNameOffset + Point{kNameWidth + 20, 0}, left),
                 {.size = 20, .colour = kGold, .ref = left ? Ref::Right : Ref::Left, .embossed = true});
  }
  if (fateid == TUT_ID::HERO_TRANSFER_FATE) AttachMaskTo(TUT_STEP::FATE_TRANSFER, icon);
  if (fateid == TUT_ID::FATE_ENHACE_MATERIAL) AttachMaskTo(TUT_STEP::FATE_ENHACE, icon);
  return {fateid, icon, {frame}};
}

bool PanelFateList::IsEnabled(const FateInstance& card) const {
  const bool food = !card.locked && card.uid != options_.targetid;
  // A selected card stays enabled when the limit is reached, so that it can still be taken out
  // again.
  const bool room = IsSelected(card.uid) || std::ssize(selection_) < (mode_ == fatematerial ? kFoodLimit : kSaleLimit);
  if (IsMultiSelect()) return food && room;
  // The selection was seeded with the food list, so a card that already fills a slot cannot be
  // picked for another.
  if (mode_ == replace) return food && !IsSelected(card.uid);
  if (mode_ == transfer) return !card.locked;
  if (mode_ == fateenhance) return Fates().GetFateReincarID(card.fateid) != 0;
  // Mode camp gets this far and enables every card; fatelvlup needs a fate that can gain levels.
  return mode_ != fatelvlup || Fates().CanFateLvlup(card.fateid);
}

void PanelFateList::RefreshCell(Cell& cell) {
  // Gallery cells carry fateids, which could match the uid of some unrelated card if looked up
  // here.
  const FateInstance* card = mode_ == gallery ? nullptr : Local().FateInv.GetFateByUID(cell.id);
  if (!card) return;
  Enable(cell, IsEnabled(*card));
  SetMark(cell, IsSelected(card->uid) ? "hero_selected.png" : "");
}

void PanelFateList::OnCellTap(int id) {
  if (mode_ == gallery) return Forward<PanelFateDetail>({.fateid = id});
  if (!Local().FateInv.GetFateByUID(id)) return;
  if (IsMultiSelect()) {
    // Does not leave the page: the picks are handed on by the select button.
    Toggle(id);
    AttachMaskTo(TUT_STEP::FATE_ENHACE, selectButton_, {.verticalArrow = true});
  } else if (mode_ == replace) {
    OnLeaveTransition();
    Choose(id);
    // Comes last, because the rebuilt opener has to show what the hook has just changed.
    if (GetPrevious()) GetPrevious()->Init();
  } else if (mode_ == camp) {
    Forward<PanelFateDetail>({.uid = id, .isfrombag = true});
  } else {
    // Modes transfer, fateenhance and fatelvlup choose on the detail page, so the player sees the
    // card before the hook runs.
    Forward<PanelFateDetail>({.uid = id, .onSelectCallBack = [this, id] { Choose(id); }});
  }
}

void PanelFateList::OnCellLongPress(int id) {
  // With neither isfrombag nor a select function, the page opens for viewing only.
  if (mode_ != gallery && Local().FateInv.GetFateByUID(id)) Forward<PanelFateDetail>({.uid = id});
}

void PanelFateList::OnSelectionChanged() {
  ShowTotals(mode_ == sell ? "Total_sell_price" : "Total_ash_count",
             mode_ == sell ? GetTotalSellValue() : GetTotalAshCount(), Local().FateInv.GetFateCount(),
             Player().GetMaxFateBag());
}

void PanelFateList::OnSelectButton() {
  if (mode_ == fatematerial) return HandOverSelection();
  if (mode_ == sell) return OfferSale({false, "confirm_sell_fate_msg"}, GetTotalSellValue());
  // Nothing chosen means no question and no request.
  if (selection_.empty()) return;
  Confirm(Text("confirm_window"),
          Text("confirm_decompose_fate_msg", {{"count", std::ssize(selection_)}, {"ash", GetTotalAshCount()}}),
          [this] { ConfirmToDecomposeCallBack(); });
}

void PanelFateList::RemoveSold(int uid) { Local().FateInv.RemoveFateByUID(uid); }

double PanelFateList::GetTotalSellValue() const {
  double total = 0;
  for (const int uid : selection_) {
    // Cards priced 100 and 250 give 350; a uid whose card is gone adds nothing.
    if (const FateInstance* card = Local().FateInv.GetFateByUID(uid)) total += Fates().GetFatePrice(card->fateid);
  }
  return total;
}

double PanelFateList::GetTotalAshCount() const {
  const utils::FragmentUtils fragments(Data());
  double total = 0;
  for (const int uid : selection_) {
    const FateInstance* card = Local().FateInv.GetFateByUID(uid);
    if (card) total += fragments.DecomposeCount(utils::Side::Fate, card->fateid);
  }
  return total;
}

void PanelFateList::ConfirmToDecomposeCallBack() {
  // The uids are copied into the handler, so the cards removed are those that were sent, even if
  // the selection changes before the answer.
  Post<protocol::DecomposeFates>({.fate_uid = {selection_}},
                                 [this, gone = selection_](const protocol::AnswerOf<protocol::DecomposeFates>& answer) {
                                   if (!answer.Succeeded()) return;
                                   for (const int uid : gone) RemoveSold(uid);
                                   const std::optional<utils::Amount> ash = answer->new_ash;
                                   // Cards and ash are brought up to date before the page closes,
                                   // so that the refresh reads the new state.
                                   if (ash) Local().FragmentInv.UpdateAllFitAshCount(utils::Side::Fate, *ash);
                                   Notice(Text("decompose_fate_success"));
                                   if (IsShown()) CloseAndRefresh();
                                   if (ash) return;
                                   // Without an ash figure in the answer the fragments are fetched
                                   // again. The opener is captured now, and is redrawn only if it
                                   // is still on show when they arrive.
                                   Resynchronize<protocol::FragmentCategory>([opener = GetPrevious()] {
                                     if (opener && opener->IsShown()) opener->Init();
                                   });
                                 });
}

}  // namespace ui
