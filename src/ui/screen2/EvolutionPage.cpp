/*
 * Draws the panels, the row of materials, the cost and the button for an evolution. The derived
 * page decides how a material is found and drawn, and gets the chosen uids in materials_.
 */
#include "ui/screen2/EvolutionPage.hpp"

#include "ui/common/Kit.hpp"

namespace ui::screen2 {
namespace {

constexpr double kRowY = 319;
constexpr double kMissingAlpha = 0.3;

}  // namespace

void EvolutionPage::AddPanels(const Group& page, std::string_view beforeImage) {
  AddUiImage(page, beforeImage, {kPageCentreX, kBeforeAt.y});
  AddMaterialBox(page, kRowY);
  AddUiImage(page, "screen2/pa_aft_upgrade.png", {kPageCentreX, kAfterAt.y});
}

void EvolutionPage::AddMaterials(const std::vector<int>& kinds, utils::Amount cost, Callback onEvolve) {
  materials_.clear();
  bool complete = true;
  for (int i = 0; i < std::ssize(kinds); ++i) {
    if (kinds[i] == 0) continue;
    // The uids found so far are passed along, so one item cannot fill two places. With kinds 5, 0,
    // 5 and one item of kind 5, the first place is filled, the second stays empty, the third is
    // faint and the button is unusable.
    const std::optional<int> uid = FindMaterial(kinds[i], materials_);
    DrawMaterial(kinds[i], PlaceInRow(i, kRowY), !uid).SetAlpha(uid ? 1 : kMissingAlpha);
    if (uid) materials_.push_back(*uid);
    complete = complete && uid;
  }
  AddCost(GetGroup(), cost, kRowY);
  SetUsable(ActionButton(GetGroup(), "btn_evolve", kPageCentreX, std::move(onEvolve)), complete);
}

}  // namespace ui::screen2
