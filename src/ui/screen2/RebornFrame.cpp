/*
 * Shows a hero beside its next form, with the heroes to be used up between them, and sends the
 * request for the change. Build draws as much as the hero allows, FindMaterial fills the material
 * slots, and Submit checks level and gold before posting. OnReply then books the result in the
 * local data. The form itself is changed in one of two places: by PetEvolveFrame if this page is
 * still shown, otherwise here.
 */
#include "ui/screen2/RebornFrame.hpp"

#include "core/localdata/LocalData.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/common/PanelHeroList.hpp"
#include "ui/screen2/PetEvolveFrame.hpp"

namespace ui::screen2 {
namespace {

constexpr Colour kTooLow{210, 0, 0};
constexpr double kColumnPitch = 210, kLineHeight = 34;

}  // namespace

// Draws in stages. An unknown uid leaves just the title and the panels, and a hero that cannot be
// reincarnated gets its own side but no materials, no button and no next form.
void RebornFrame::Build(const Group& page) {
  TitleStrip(page, Text("hero_reincar"), [this] { reselectTarget(); });
  AddPanels(page, "screen2/pa_bef_upgrade_pet.png");
  const PetInstance* pet = Local().PetsInv.GetPetByUID(options_.targetid);
  if (!pet) return;
  GenerateBefTargetInfo(*pet);
  if (!Pets().CanPetReincar(*pet)) return;
  GenerateMaterialInfo(*pet);
  GenerateAftTargetInfo(*pet);
}

void RebornFrame::GenerateBefTargetInfo(const PetInstance& pet) {
  AddPortrait(pet, kBeforeAt);
  // Red marks the level that makes Submit refuse, since both use IsAtMaxLevel.
  DrawFigures(pet, kBeforeAt, IsAtMaxLevel(pet) ? kBlack : kTooLow);
}

void RebornFrame::GenerateMaterialInfo(const PetInstance& pet) {
  AddMaterials(Growth().ReincarnationMaterials(pet.petid), Growth().ReincarnationCost(pet),
               [this, pet] { Submit(pet); });
}

void RebornFrame::GenerateAftTargetInfo(const PetInstance& pet) {
  const PetInstance next = Growth().Reincarnated(pet);
  AddPortrait({.petid = next.petid, .fateid = next.fateid, .skilllevel = next.skilllevel}, kAfterAt);
  DrawFigures(next, kAfterAt, kBlack);
}

Object RebornFrame::AddPortrait(const PetInstance& pet, Point at) {
  const Image portrait = kit.Portrait(GetGroup(), pet.petid, at);
  OnTapped(portrait, [this, pet] { Forward<PanelHeroDetail>({pet}); });
  return portrait;
}

void RebornFrame::DrawFigures(const PetInstance& pet, Point at, Colour levelColour) const {
  const std::array<std::pair<std::string, double>, 6> figures{{{Text("Lvl"), pet.level},
                                                               {Text("Skill_lvl"), pet.skilllevel},
                                                               {Text("Cost"), Pets().GetPetCost(pet.petid)},
                                                               {Text("HP"), Pets().HitPoints(pet)},
                                                               {Text("Atk"), Pets().Attack(pet)},
                                                               {Text("Reg"), Pets().Recovery(pet)}}};
  for (int i = 0; i < std::ssize(figures); ++i) {
    // Two columns of three lines, centred on the middle line: figure 0 is at y -34 on the left,
    // figure 4 at y 0 and 210 further right.
    const Point offset{kTextOffset + (i < 3 ? 0 : kColumnPitch), (i % 3 - 1) * kLineHeight};
    GetGroup().AddText(fmt::format("{}{}", figures[i].first, figures[i].second), at + offset,
                       {.size = 23, .colour = i == 0 ? levelColour : kBlack, .ref = Ref::Left});
  }
}

// Any unlocked copy will do, so the one that will be missed least is taken.
std::optional<int> RebornFrame::FindMaterial(int kind, const std::vector<int>& taken) const {
  // Tuples compare from left to right and false sorts before true. A level 30 hero outside the
  // team is thus taken before a level 1 hero in it, and level decides just between heroes equal in
  // team and fate.
  const auto worth = [this](const PetInstance& pet) {
    return std::tuple(Player().IsInTeam(pet.uid), pet.HaveFate(), pet.level);
  };
  // The target and the heroes already taken are passed over, so one hero cannot fill two slots.
  std::vector<int> skip = taken;
  skip.push_back(options_.targetid);
  const PetInstance* least = nullptr;
  while (const PetInstance* pet = Local().PetsInv.GetPetByPetID(kind, skip, true)) {
    if (!least || worth(*pet) < worth(*least)) least = pet;
    // Each hero found joins the skip list, which makes the next search return another one and lets
    // the loop end.
    skip.push_back(pet->uid);
  }
  return least ? std::optional(least->uid) : std::nullopt;
}

// The portrait stands for the kind, not for the copy that FindMaterial picked, so its detail page
// shows default values.
Object RebornFrame::DrawMaterial(int kind, Point at, bool /*missing*/) { return AddPortrait({.petid = kind}, at); }

void RebornFrame::reselectTarget() {
  LeaveInFavourOf<PanelHeroList>(*this).Open(HeroListMode::reborn, {}, [this](int uid) { Init({uid}); });
}

void RebornFrame::Submit(const PetInstance& pet) {
  if (!IsAtMaxLevel(pet)) {
    Notice(Text("pet_lvl_not_max"));
    return Play("uiCancel");
  }
  if (!Player().CheckGold(Growth().ReincarnationCost(pet))) return;
  Post<protocol::ReincarnatePet>(
      {.petuid = pet.uid, .material = {materials_}},
      [this, uid = pet.uid, used = materials_](const protocol::AnswerOf<protocol::ReincarnatePet>& answer) {
        OnReply(answer, uid, used);
      });
  Play("uiOK");
}

void RebornFrame::OnReply(const protocol::AnswerOf<protocol::ReincarnatePet>& answer, int uid,
                          const std::vector<int>& materials) {
  if (answer.Lost()) return;
  if (!answer.Succeeded()) {
    // A refusal means the local heroes may differ from the server's, so they are fetched again and
    // the target has to be chosen anew.
    Resynchronize<protocol::PetCategory>();
    if (IsShown()) reselectTarget();
    return;
  }
  TakeGold(answer->newgold);
  for (const int material : materials) Local().PetsInv.RemovePetByUID(material);
  PetInstance* pet = Local().PetsInv.GetPetByUID(uid);
  if (!pet) return;
  // The hero is handed over in its old form. Changing it first would make PetEvolveFrame start
  // from the new form.
  if (IsShown()) return LeaveInFavourOf<PetEvolveFrame>(*this).Init({*pet});
  *pet = Growth().Reincarnated(*pet);
}

}  // namespace ui::screen2
