/*
 * Runs a grid for derived lists, which supply the data, draw the cells and decide what a tap
 * means. BuildList sets up the table; as rows are rendered, RenderCell draws cells and AddCell
 * records them in cells_, and RefreshCells later updates those whose icons still exist. A press is
 * noted by the icon and resolved by the row, as a tap, a long press or nothing. The selection
 * outlives the cells, feeds the totals, and goes either to an opener's hook or into a sale.
 */
#include "ui/common/CollectionPanel.hpp"

#include "core/localdata/PlayerInv.hpp"
#include "protocol/collection.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/heroSortFrame.hpp"

namespace ui {
namespace {

constexpr double kListTop = TOP_CONTROL_HEIGHT + LIST_START_OFFSET;
constexpr Box kGridBox{0, kListTop, APP_WIDTH - 20, kListTop + CENTER_VIEWPORT_HEIGHT - TOP_CONTROL_HEIGHT};
constexpr double kLongPressMs = 700;
constexpr double kRestoreMs = 50;
constexpr Point kClearAt{95, 570};
constexpr Point kSelectAt{495, 570};
constexpr Point kTotalsAt{295, 558};
constexpr double kTotalsLineHeight = 27;
constexpr double kTotalsWidth = 196;

}  // namespace

void CollectionPanel::BuildList(const Group& page, std::string_view titleKey, bool sortable) {
  cells_.clear();
  EndPress();
  platform::TableOptions options{.box = kGridBox, .friction = 0.95};
  options.onRowRender = [this](const Group& row, int number) {
    // Rows count from 1 and cells from 0: with 5 per row, row 2 holds cells 5 to 9. Of 12 cells,
    // row 3 draws 10 and 11, and row 4 none.
    const int first = (number - 1) * layout_.perRow;
    for (int index = first; index < std::min(cellCount_, first + layout_.perRow); ++index) RenderCell(row, index);
  };
  options.onRowTouch = [this](const Group&, int, platform::RowPhase phase) { OnRowTouch(phase); };
  options.onScroll = [this](platform::ScrollPhase phase) {
    if (phase != platform::ScrollPhase::Began) longPress_.Cancel();
  };
  list_ = kit.List(page, std::move(options));
  list_.SetLocked(TutorialStep() < TUT_STEP::FINAL);

  TitleStrip(page, Text(titleKey), [this] { OnReturn(); });
  if (sortable) {
    sortCaption_ = AddSortCaption(page);
    const Object button =
        heroSortFrame::AddSortButton(*this, {layout_.sortKeys, [this](const std::string& key) { onSortType(key); }});
    SpringIn(button, {RETURN_BTN_WIDTH + 20, 0}, 500, 350);
  }
  InsertRows();
}

void CollectionPanel::InsertRows() {
  cellCount_ = ReadList();
  sortCaption_.Set(Text("sort_" + sortKey_));
  // Rounds up and adds an empty row at the end: 12 cells at 5 per row give 16 / 5 = 3, plus 1, so
  // 4 rows. An empty list still gets one.
  list_.InsertRows((cellCount_ + layout_.perRow - 1) / layout_.perRow + 1, kRowHeight);
}

void CollectionPanel::onSortType(const std::string& key) {
  sortKey_ = key;
  list_.DeleteAllRows();
  InsertRows();
}

void CollectionPanel::OnEnterTransition() {
  Frame::OnEnterTransition();
  // The tutorial's spotlights are measured at the top of the list.
  list_.ScrollTo(TutorialStep() < TUT_STEP::FINAL ? 0 : savedPosition_, kRestoreMs);
}

void CollectionPanel::OnLeave() {
  if (IsShown()) savedPosition_ = list_.ContentPosition();
  EndPress();
  RemoveMaskOf({TUT_STEP::TEAM_FORMATION, TUT_STEP::HERO_UPGRADE, TUT_STEP::FATE_TRANSFER, TUT_STEP::FATE_ENHACE});
}

void CollectionPanel::OnReturn() {
  ClearSelection();
  if (!IsSelling()) return Back();
  OnLeaveTransition();
  ShowBag();
}

void CollectionPanel::AddCell(Cell cell) {
  // Entries whose icons went with their rows are dropped here, so the map does not keep growing as
  // the list scrolls.
  std::erase_if(cells_, [](const auto& entry) { return !entry.second.icon; });
  cell.icon.OnTouch([this, id = cell.id](const Touch& touch) {
    if (touch.phase != Phase::Began || !cells_[id].enabled) return false;
    EndPress();
    pressed_ = id;
    pressedAt_ = scope_.Milliseconds();
    longPress_ = scope_.After(kLongPressMs, [this] { LongPress(); });
    // The touch must pass on: the row scrolls the list and reports the release to OnRowTouch.
    return false;
  });
  // The stored copy is refreshed, not the argument, because Enable and SetMark keep their state in
  // the cell.
  RefreshCell(cells_[cell.id] = cell);
}

void CollectionPanel::RefreshCells() {
  for (auto& [id, cell] : cells_) {
    if (cell.icon) RefreshCell(cell);
  }
}

void CollectionPanel::Enable(Cell& cell, bool enabled, double dimmedAlpha) {
  if (std::exchange(cell.enabled, enabled) == enabled) return;
  cell.icon.SetAlpha(enabled ? 1 : dimmedAlpha);
  for (const Object& part : cell.trim) part.SetAlpha(enabled ? 1 : 0.5);
}

void CollectionPanel::SetMark(Cell& cell, std::string_view file) {
  // A mark already showing is left alone, so refreshing the cells redraws only what changed.
  if (cell.mark.Path() == UI_ASSETS_PATH + file) return;
  cell.mark.Remove();
  if (!file.empty()) cell.mark = AddUiImage(cell.icon.Parent(), file, cell.icon.Position());
}

void CollectionPanel::AddLockMark(const Object& icon) {
  AddUiImage(icon.Parent(), "locked.png", icon.Position() + Point{PORTRAIT_SIZE / 2, -PORTRAIT_SIZE / 2},
             Ref::TopRight);
}

void CollectionPanel::OnRowTouch(platform::RowPhase phase) {
  using platform::RowPhase;
  // Without a noted press, as after a touch on a dimmed cell or a gap, the row has nothing to do.
  if (phase == RowPhase::Press || !pressed_) return;
  const int id = *pressed_;
  const bool lifted = phase != RowPhase::Cancelled;
  // Scrolling stopped the timer, so a late release after a scroll is still a long press; an early one is no tap.
  const bool held = scope_.Milliseconds() - pressedAt_ > layout_.longReleaseMs;
  if (lifted && held) LongPress();
  EndPress();
  if (lifted && !held && phase != RowPhase::Scrolled) OnCellTap(id);
}

void CollectionPanel::EndPress() {
  pressed_.reset();
  longPress_.Cancel();
}

void CollectionPanel::LongPress() {
  // Strictly later than FINAL, while BuildList unlocks the list at FINAL: during that step the
  // list scrolls but a long press does nothing.
  if (pressed_ && TutorialStep() > TUT_STEP::FINAL) OnCellLongPress(*pressed_);
}

void CollectionPanel::CountLabel(const Group& page, int owned, int bagSize) const {
  AddCountLabel(page, owned, bagSize);
}

void CollectionPanel::AddSelectionControls(const Group& page, bool totals, Callback onSelect) {
  kit.StyleButton(
      page, Text("btn_clear"), kClearAt, [this] { ClearSelection(); }, ButtonSize::Small, 1.1);
  selectButton_ = kit.StyleButton(page, Text("btn_select"), kSelectAt, std::move(onSelect), ButtonSize::Small, 1.1);
  if (!totals) return;
  AddUiImage(page, "screen2/selectInfo.png", kTotalsAt).SwallowTouches();
  // The first line sits one line height above the plate's centre, which puts the three at y 531,
  // 558 and 585.
  Point at = kTotalsAt + Point{-kTotalsWidth / 2, -kTotalsLineHeight};
  for (Label& line : totals_) {
    line = page.AddText("", at, {.size = 20, .ref = Ref::Left, .maxWidth = kTotalsWidth});
    at.y += kTotalsLineHeight;
  }
}

void CollectionPanel::ShowTotals(std::string_view totalKey, double total, int owned, int bagSize) const {
  totals_[0].Set(fmt::format("{}{}", Text(totalKey), total));
  totals_[1].Set(fmt::format("{}{}", Text("Count"), selection_.size()));
  // The bag as it will be once the selection is gone: 48 owned and 3 selected in a bag of 50 show
  // 45/50.
  totals_[2].Set(fmt::format("{}{}/{}", Text("Count_bag"), owned - std::ssize(selection_), bagSize));
}

void CollectionPanel::Toggle(int uid) {
  if (std::erase(selection_, uid) == 0) selection_.push_back(uid);
  RefreshCells();
  OnSelectionChanged();
}

void CollectionPanel::ClearSelection() {
  selection_.clear();
  EndPress();
  RefreshCells();
  OnSelectionChanged();
}

// {7, kNone, 9} becomes {7, 9}. No cell is refreshed, so this belongs before the list is drawn.
void CollectionPanel::SeedSelection(std::vector<int> slots) {
  std::erase(slots, kNone);
  selection_ = std::move(slots);
}

void CollectionPanel::Choose(int uid) const {
  // Runs a copy, so that a hook may replace SelectCallBack while it runs.
  if (const auto hook = SelectCallBack) hook(uid);
}

void CollectionPanel::HandOverSelection() {
  OnLeaveTransition();
  // The hook gets its own copy of the uids, as it may lead back here and change selection_.
  if (const auto hook = SelectManyCallBack) hook(std::vector(selection_));
}

void CollectionPanel::OfferSale(const Sale& sale, double gold) {
  if (selection_.empty()) return;
  Confirm(Text("confirm_window"), Text(sale.question, {{"count", std::ssize(selection_)}, {"gold", gold}}),
          [this, sale] { ConfirmToSellCallBack(sale); });
}

void CollectionPanel::ConfirmToSellCallBack(const Sale& sale) {
  // The uids in sold are fixed when the request is sent; the selection may change before the
  // answer comes.
  const auto onSold = [this, sale, sold = selection_](const protocol::AnswerOf<protocol::SellPets>& answer) {
    if (answer.Lost()) return;
    const bool stillShown = IsShown();
    if (answer.Succeeded()) {
      Play("sellsuccess");
      for (const int uid : sold) RemoveSold(uid);
      const std::optional<double> gold = answer->goldgain;
      if (gold) Player().gold += utils::SaleGold(*gold);
      RefreshStats();
      // Without a gain in the answer the new gold is unknown here, so the player's record is
      // synchronized instead.
      if (!gold) Resynchronize<protocol::PlayerCategory>();
    }
    if (stillShown) ShowBag();
    if (answer.Succeeded()) return;
    // The bag was drawn from the store that the server has just found out of date.
    const Callback redraw = scope_.Guard([this] {
      if (IsShown()) Init();
    });
    sale.heroes ? Resynchronize<protocol::PetCategory>(redraw) : Resynchronize<protocol::FateCategory>(redraw);
  };
  if (sale.heroes) {
    Post<protocol::SellPets>({.pets = {selection_}}, onSold);
  } else {
    Post<protocol::SellFates>({.fate = {selection_}}, onSold);
  }
}

}  // namespace ui
