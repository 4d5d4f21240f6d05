// The player's fate cards, two to a row, for looking at them or for picking one or several.
#pragma once

#include "ui/common/CollectionPanel.hpp"

namespace ui {

enum class FateListMode { camp, sell, decompose, fatematerial, replace, transfer, fateenhance, fatelvlup, gallery };

struct FateListOptions {
  /// The card being enhanced.
  int targetid = kNone;
  /// The materials chosen so far; -1 marks an empty slot.
  std::vector<int> foodlist;
};

/// In mode replace, SelectCallBack is the opener's `OnReplaceFood`, and the opener is rebuilt after it. Mode
/// fatematerial calls SelectManyCallBack.
class PanelFateList : public CollectionPanel {
 public:
  explicit PanelFateList(App& app);

  void SetMode(FateListMode mode, FateListOptions options = {});
  /// SetMode, the hook and Init in one.
  void Open(FateListMode mode, FateListOptions options = {}, std::function<void(int uid)> onSelect = {});

 private:
  void Build(const Group& page) override;
  int ReadList() override;
  void RenderCell(const Group& row, int index) override;
  Cell DrawCard(const Group& row, bool left, int fateid) const;
  void RefreshCell(Cell& cell) override;
  bool IsEnabled(const FateInstance& card) const;
  void OnCellTap(int id) override;
  void OnCellLongPress(int id) override;
  void OnSelectionChanged() override;
  void OnSelectButton();
  bool IsSelling() const override { return mode_ == FateListMode::sell; }
  bool IsMultiSelect() const;
  void ShowBag() override { Open(FateListMode::camp); }
  void RemoveSold(int uid) override;
  double GetTotalSellValue() const;
  double GetTotalAshCount() const;
  void ConfirmToDecomposeCallBack();

  FateListMode mode_ = FateListMode::camp;
  FateListOptions options_;
  /// The uids in the order shown.
  std::vector<int> entries_;
};

}  // namespace ui
