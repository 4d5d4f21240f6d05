// The page of a reincarnation or a rank-up: what is there now, the materials that the page picks, and what will be.
#pragma once

#include "ui/screen2/GrowthPage.hpp"

namespace ui::screen2 {

class EvolutionPage : public GrowthPage {
 public:
  using GrowthPage::GrowthPage;

 protected:
  /// Where the two panels' pictures go; their texts stand to the right.
  static constexpr Point kBeforeAt{88, 148}, kAfterAt{88, 460};
  static constexpr double kTextOffset = 75;

  /// The uid of an owned item of the kind that is not among the taken ones.
  virtual std::optional<int> FindMaterial(int kind, const std::vector<int>& taken) const = 0;
  virtual Object DrawMaterial(int kind, Point at, bool missing) = 0;

  static void AddPanels(const Group& page, std::string_view beforeImage);
  /// The row of materials, where a 0 leaves its place empty, then the cost, and the button, which needs them all.
  void AddMaterials(const std::vector<int>& kinds, utils::Amount cost, Callback onEvolve);

  /// The uids found, in the order of the row.
  std::vector<int> materials_;
};

}  // namespace ui::screen2
