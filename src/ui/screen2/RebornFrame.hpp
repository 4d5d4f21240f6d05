// Reincarnating a hero that has reached its highest level into its next form.
#pragma once

#include "protocol/growth.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/screen2/EvolutionPage.hpp"

namespace ui::screen2 {

struct RebornOptions {
  // The uid of the owned hero. With kNone, or a uid no longer owned, the page stays without
  // figures.
  int targetid = kNone;
};

class RebornFrame : public WithOptions<RebornOptions, EvolutionPage>, public Dialogs<RebornFrame> {
 public:
  using WithOptions::WithOptions;

 private:
  void Build(const Group& page) override;
  // Returns the uid of an owned hero of this kind that is not in taken, or nothing if there is
  // none.
  std::optional<int> FindMaterial(int kind, const std::vector<int>& taken) const override;
  Object DrawMaterial(int kind, Point at, bool missing) override;
  void GenerateBefTargetInfo(const PetInstance& pet);
  void GenerateMaterialInfo(const PetInstance& pet);
  void GenerateAftTargetInfo(const PetInstance& pet);
  /// A portrait that opens the hero's page.
  Object AddPortrait(const PetInstance& pet, Point at);
  // The colour applies to the level line, the other five being black.
  void DrawFigures(const PetInstance& pet, Point at, Colour levelColour) const;
  bool IsAtMaxLevel(const PetInstance& pet) const { return Growth().AtTopLevel(pet); }
  void reselectTarget();
  void Submit(const PetInstance& pet);
  // The uid and materials are those sent with the request, not the page's present ones.
  void OnReply(const protocol::AnswerOf<protocol::ReincarnatePet>& answer, int uid, const std::vector<int>& materials);
};

}  // namespace ui::screen2
