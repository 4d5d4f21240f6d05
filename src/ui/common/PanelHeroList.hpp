// The player's heroes as a grid of portraits, for looking at them or for picking one or several.
#pragma once

#include "ui/common/CollectionPanel.hpp"

namespace ui {

enum class HeroListMode {
  team,
  upgrade,
  reborn,
  material,
  replace,
  sell,
  camp,
  gallery,
  fatetransfer,
  fatematerial,
  fateenhance,
  fatelvlup
};

struct HeroListOptions {
  /// The team being edited, and the highest cost that may still join it.
  std::vector<int> teamTable;
  int costallowed = 0;
  /// The hero being fed, or the one that will receive a fate.
  int targetid = kNone;
  /// The foods chosen so far; -1 marks an empty slot.
  std::vector<int> selectedList;
  /// The hero that gives its fate, which cannot also receive it.
  int neguid = kNone;
};

/// In mode replace, SelectCallBack is the opener's `OnReplaceFood`, and the opener is rebuilt after it. In mode team,
/// the uid -1 empties the slot. Mode material calls SelectManyCallBack.
class PanelHeroList : public CollectionPanel {
 public:
  explicit PanelHeroList(App& app);

  void SetMode(HeroListMode mode, HeroListOptions options = {});
  /// SetMode, the hook and Init in one.
  void Open(HeroListMode mode, HeroListOptions options = {}, std::function<void(int uid)> onSelect = {});

 private:
  void Build(const Group& page) override;
  int ReadList() override;
  void RenderCell(const Group& row, int index) override;
  void RenderGalleryCell(const Group& row, Point at, int petid);
  void RenderHero(const Group& row, Point at, const PetInstance& pet);
  void RefreshCell(Cell& cell) override;
  bool IsEnabled(const PetInstance& pet) const;
  void OnCellTap(int id) override;
  void OnCellLongPress(int id) override;
  void OnSelectionChanged() override;
  bool IsSelling() const override { return mode_ == HeroListMode::sell; }
  void ShowBag() override { Open(HeroListMode::camp); }
  void RemoveSold(int uid) override;
  bool IsAnyOf(std::initializer_list<HeroListMode> modes) const { return std::ranges::count(modes, mode_) > 0; }
  double GetTotalSellValue() const;
  double GetTotalExp() const;

  HeroListMode mode_ = HeroListMode::team;
  HeroListOptions options_;
  /// The uids in the order shown.
  std::vector<int> entries_;
};

}  // namespace ui
