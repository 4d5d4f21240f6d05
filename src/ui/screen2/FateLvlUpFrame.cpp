/*
 * Shows a fate beside its next rank and trades materials and gold for the step up. Build draws
 * both ranks and lets the base class pick the materials; RankUp checks experience and gold and
 * posts the request. OnReply removes what was spent, then either hands over to the animation,
 * which stores the new rank, or stores it itself if the page is no longer shown.
 */
#include "ui/screen2/FateLvlUpFrame.hpp"

#include "core/localdata/LocalData.hpp"
#include "rules/utils/FateUtils.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/PanelFateDetail.hpp"
#include "ui/screen2/FateLvlupAnimation.hpp"

namespace ui::screen2 {

void FateLvlUpFrame::Build(const Group& page) {
  TitleStrip(page, Text("fate_upgrade"), [this] { reselectTarget(); });
  AddPanels(page, options_.isfate ? "screen2/pa_bef_upgrade_fate.png" : "screen2/pa_bef_upgrade_pet.png");
  GenerateFateUpdateInfo();
}

void FateLvlUpFrame::GenerateFateUpdateInfo() {
  const int fateid = options_.Read(Local()).fateid;
  // For an unknown fate the panels stay empty, with no materials and no button.
  if (!Fates().GetFateInfo(fateid)) return;
  DrawFate(fateid, kBeforeAt);
  // A fate that cannot rise further leaves the second panel without a picture or text.
  if (Fates().CanFateLvlup(fateid)) DrawFate(Fates().GetFateReincarID(fateid), kAfterAt);
  GenerateMaterialInfo(fateid);
}

void FateLvlUpFrame::DrawFate(int fateid, Point at) const {
  constexpr Point kNameOffset{kTextOffset, -42}, kDescriptionOffset{kTextOffset, -22};
  constexpr double kWidth = 300;
  options_.AddPicture(kit, GetGroup(), fateid, at);
  GetGroup().AddText(Fates().GetFateName(fateid), at + kNameOffset,
                     {.size = 26, .colour = kBlack, .ref = Ref::Left, .maxWidth = kWidth});
  GetGroup().AddText(Fates().GetFateDesc(fateid), at + kDescriptionOffset,
                     {.size = 19, .colour = kBlack, .ref = Ref::TopLeft, .wrapWidth = kWidth});
}

void FateLvlUpFrame::GenerateMaterialInfo(int fateid) {
  AddMaterials(Growth().RankUpMaterials(fateid), Growth().RankUpCost(fateid), [this] { RankUp(); });
}

std::optional<int> FateLvlUpFrame::FindMaterial(int kind, const std::vector<int>& taken) const {
  std::vector<int> skip = taken;
  // The target may be of the same kind as a material; without this the card could be picked as
  // food for itself.
  if (options_.isfate) skip.push_back(options_.targetid);
  const FateInstance* card = Local().FateInv.GetFateByFateID(kind, skip, true);
  return card ? std::optional(card->uid) : std::nullopt;
}

Object FateLvlUpFrame::DrawMaterial(int kind, Point at, bool missing) {
  const Group icon = kit.FramedFate(GetGroup(), kind, at);
  // A missing material is blended additively, besides the alpha that AddMaterials sets, and can
  // still be tapped for its details.
  icon.SetAdditive(missing);
  OnTapped(icon, [this, kind] { Forward<PanelFateDetail>({.fateid = kind}); });
  return icon;
}

void FateLvlUpFrame::reselectTarget() {
  OnLeaveTransition();
  OpenFateTargets<FateLvlUpFrame>(*GetPrevious(), options_.isfate);
}

// Whether the materials are complete is not tested here, as the button is usable only with all of
// them. The experience comes before the gold, so a fate that is not ready gets its own notice.
void FateLvlUpFrame::RankUp() {
  const HeldFate fate = options_.Read(Local());
  if (!Growth().ReadyToRankUp(fate.fateid, fate.exp)) return Notice(Text("fate_exp_not_max"));
  if (!Player().CheckGold(Growth().RankUpCost(fate.fateid))) return;
  Post<protocol::RankUpFate>(
      options_.Naming(protocol::RankUpFate::Request{.food = {materials_}}),
      [this, target = options_, used = materials_](const protocol::AnswerOf<protocol::RankUpFate>& answer) {
        OnReply(answer, target, used);
      });
}

void FateLvlUpFrame::OnReply(const protocol::AnswerOf<protocol::RankUpFate>& answer, FateTarget target,
                             const std::vector<int>& materials) {
  // A lost answer does not tell whether the fate rose, so nothing is changed here.
  if (answer.Lost()) return;
  if (!answer.Succeeded()) {
    Resynchronize<protocol::FateCategory>();
    if (IsShown()) reselectTarget();
    return;
  }
  for (const int uid : materials) Local().FateInv.RemoveFateByUID(uid);
  TakeGold(answer->newgold);
  // The new rank must not be written before this: the animation reads the stored fate as the old
  // rank, and would otherwise start from the new one and show the rank after it.
  if (IsShown()) return LeaveInFavourOf<FateLvlupAnimation>(*this).Init(target.isfate, target.targetid);
  // With no animation to do it, the new rank is stored here, and its experience starts from 0.
  target.Write(Local(), Fates().GetFateReincarID(target.Read(Local()).fateid), 0);
}

}  // namespace ui::screen2
