// Ranking up a fate whose experience is full.
#pragma once

#include "protocol/growth.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/screen2/EvolutionPage.hpp"
#include "ui/screen2/FateTarget.hpp"

namespace ui::screen2 {

// The target may be a card or a hero's fate. The base class owns the row of materials and calls
// back for finding and drawing each one.
class FateLvlUpFrame : public WithOptions<FateTarget, EvolutionPage>, public Dialogs<FateLvlUpFrame> {
 public:
  // Public and named as in FateEnhanceFrame, the other page that is a template argument of
  // OpenFateTargets.
  static constexpr FateListMode kCardMode = FateListMode::fatelvlup;
  static constexpr HeroListMode kHeroMode = HeroListMode::fatelvlup;

  using WithOptions::WithOptions;

 private:
  void Build(const Group& page) override;
  std::optional<int> FindMaterial(int kind, const std::vector<int>& taken) const override;
  Object DrawMaterial(int kind, Point at, bool missing) override;
  void GenerateFateUpdateInfo();
  void GenerateMaterialInfo(int fateid);
  void DrawFate(int fateid, Point at) const;
  void reselectTarget();
  void RankUp();
  // Takes the target and materials of the request, as the page's own may have changed by then.
  void OnReply(const protocol::AnswerOf<protocol::RankUpFate>& answer, FateTarget target,
               const std::vector<int>& materials);
};

}  // namespace ui::screen2
