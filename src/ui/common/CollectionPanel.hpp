// What the hero list and the fate list share: the scrolling grid with its sort key, taps and long presses, the
// selection with its controls, and the sale. Only the rows in view have cells, so the selection is kept by uid.
#pragma once

#include <map>

#include "platform/Widgets.hpp"
#include "rules/utils/GrowthUtils.hpp"
#include "ui/Frame.hpp"
#include "ui/Layout.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui {

class CollectionPanel : public Frame,
                        public Requests<CollectionPanel>,
                        public Dialogs<CollectionPanel>,
                        public Bars<CollectionPanel>,
                        public Tutorial<CollectionPanel>,
                        public Records<CollectionPanel> {
 public:
  void OnEnterTransition() override;

  /// The hooks that an opener sets before Init. The page that was showing has left by the time one is called.
  std::function<void(int uid)> SelectCallBack;
  std::function<void(const std::vector<int>& uids)> SelectManyCallBack;

 protected:
  struct Layout {
    int perRow = 1;
    /// A release later than this counts as a long press.
    double longReleaseMs = 0;
    std::vector<std::string> sortKeys;
  };

  /// A hero or card in view. Its id is its uid, or in a gallery its kind.
  struct Cell {
    int id = kNone;
    Object icon;
    /// Dimmed along with the icon.
    std::vector<Object> trim;
    Image mark;
    bool enabled = true;
  };

  struct Sale {
    /// Heroes, or else fate cards.
    bool heroes = true;
    std::string_view question;
  };

  static constexpr int kSaleLimit = 999;
  static constexpr int kFoodLimit = utils::kFoodSlots;
  static constexpr double kRowHeight = PORTRAIT_SIZE + 13;

  CollectionPanel(App& app, Layout layout, std::string sortKey)
      : Frame(app), sortKey_(std::move(sortKey)), layout_(std::move(layout)) {}

  /// Reads the store in the order of the sort key, and answers the number of cells.
  virtual int ReadList() = 0;
  /// Cells count from 0.
  virtual void RenderCell(const Group& row, int index) = 0;
  /// Applies the mode's rule and marks.
  virtual void RefreshCell(Cell& cell) = 0;
  virtual void OnCellTap(int id) = 0;
  virtual void OnCellLongPress(int id) = 0;
  virtual void OnSelectionChanged() = 0;
  virtual bool IsSelling() const = 0;
  virtual void ShowBag() = 0;
  virtual void RemoveSold(int uid) = 0;

  /// The title strip and the grid.
  void BuildList(const Group& page, std::string_view titleKey, bool sortable);
  /// Makes a drawn cell answer touches, and refreshes it.
  void AddCell(Cell cell);
  static void Enable(Cell& cell, bool enabled, double dimmedAlpha = 0.3);
  /// An empty file removes the mark.
  static void SetMark(Cell& cell, std::string_view file);
  static void AddLockMark(const Object& icon);
  void CountLabel(const Group& page, int owned, int bagSize) const;

  /// The clear and select buttons, and with `totals` the plate for ShowTotals.
  void AddSelectionControls(const Group& page, bool totals, Callback onSelect);
  void ShowTotals(std::string_view totalKey, double total, int owned, int bagSize) const;
  void Toggle(int uid);
  bool IsSelected(int uid) const { return std::ranges::count(selection_, uid) > 0; }
  void ClearSelection();
  /// Closes the gaps of a list of slots.
  void SeedSelection(std::vector<int> slots);

  void Choose(int uid) const;
  void HandOverSelection();
  void OfferSale(const Sale& sale, double gold);

  std::string sortKey_;
  std::vector<int> selection_;
  Object selectButton_;

 private:
  void OnLeave() override;
  void OnReturn();
  void onSortType(const std::string& key);
  void InsertRows();
  void RefreshCells();
  void OnRowTouch(platform::RowPhase phase);
  void EndPress();
  void LongPress();
  void ConfirmToSellCallBack(const Sale& sale);

  Layout layout_;
  platform::TableView list_;
  int cellCount_ = 0;
  double savedPosition_ = 0;
  std::map<int, Cell> cells_;
  Label sortCaption_;
  std::array<Label, 3> totals_;
  std::optional<int> pressed_;
  double pressedAt_ = 0;
  Task longPress_;
};

}  // namespace ui
