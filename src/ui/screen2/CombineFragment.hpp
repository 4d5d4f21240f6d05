// Combining fragments into a hero or a card, and ash into an all-fit fragment.
#pragma once

#include "core/localdata/FragmentInv.hpp"
#include "protocol/fragment.hpp"
#include "ui/screen2/FragmentPage.hpp"

namespace ui::screen2 {

// Serves both sides; options_.type decides which inventory, names and pictures are used.
class CombineFragment : public FragmentPage {
 public:
  using FragmentPage::FragmentPage;

 private:
  void Build(const Group& page) override;
  bool IsForHeroes() const { return options_.type == utils::Side::Pet; }
  void AddAllFitSwitch(const Group& page);
  void DrawAshRow(const Group& card);
  void DrawFragmentRow(const Group& card, const core::FragmentRecord& record);
  void ShowDetail(int id);
  void SwitchToDecomposition();

  void ConvertAsh();
  void OfferCombination(const core::FragmentRecord& record, utils::Combination plan);
  // Takes the side and id of the request, as the reply may leave the id out.
  void OnCombined(const protocol::CombineFragment::Reply& reply, utils::Side side, int id);

  // Read for the rows' plans and again when the request is made. It lives in the object so that it
  // survives a rebuild.
  bool useAllFit_ = false;
};

}  // namespace ui::screen2
