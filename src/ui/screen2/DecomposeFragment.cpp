/*
 * Lists the owned heroes that can be broken down, and turns a confirmed one into ash. Build takes
 * a snapshot of the entries; a row's button leads to Offer, which asks, and then to Decompose,
 * which posts the request and changes the inventory once the answer is a success.
 */
#include "ui/screen2/DecomposeFragment.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/fragment.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/screen2/CombineFragment.hpp"

namespace ui::screen2 {
namespace {

using utils::Side;

constexpr double kRowHeight = 160;
/// The badge lies in the top left corner of its image.
constexpr Point kInTeamAt{-47, 86};

}  // namespace

void DecomposeFragment::Build(const Group& page) {
  const std::vector<Entry> entries = GetDecomposableList();
  // The row count is the size of the copied list, so an index below it is in range even if the
  // inventory changes later.
  AddList(page, {TOP_CONTROL_HEIGHT, kRowHeight, static_cast<int>(entries.size()),
                 [this, entries](const Group& card, int index) { DrawRow(card, entries[index]); }});
  AddHeader(page, Text("decompose_fragment"), Text("combine"),
            [this] { LeaveInFavourOf<CombineFragment>(*this).Init(options_); });
}

std::vector<DecomposeFragment::Entry> DecomposeFragment::GetDecomposableList() const {
  std::vector<Entry> entries;
  for (const auto& [uid, pet] : Local().PetsInv.GetInv()) {
    if (!Rules().CanDecompose(Side::Pet, pet.petid)) continue;
    // An entry stands for one owned hero, not for a kind: two heroes with the same petid make two
    // rows, and one may be in a team while the other is not.
    entries.push_back({Rules().DecomposeCount(Side::Pet, pet.petid), pet.petid, uid, Player().IsInTeam(uid)});
  }
  return entries;
}

void DecomposeFragment::DrawRow(const Group& card, const Entry& entry) {
  DrawCard(card, Pets().GetPetName(entry.petid), Text("decompose"),
           Rules().CanDecomposeHero(entry.petid, entry.inteam) ? Callback([this, entry] { Offer(entry); }) : nullptr);
  kit.Portrait(card, entry.petid, kRowIconAt);
  // The badge takes the place of the ash line, so a hero in a team shows no amount.
  if (entry.inteam) return AddUiImage(card, "heroList/in_team.png", kInTeamAt).SetScale(2);
  AddLine(card, 1, Text("decompose_get_ash") + std::to_string(entry.decompose_count));
}

void DecomposeFragment::Offer(const Entry& entry) {
  Confirm(
      Text("confirm_to_decompose"),
      Text("confirm_to_decompose_msg", {{"name", Pets().GetPetName(entry.petid)}, {"amount", entry.decompose_count}}),
      [this, uid = entry.uid] { Decompose(uid); });
}

void DecomposeFragment::Decompose(int uid) {
  Post<protocol::DecomposePet>({.pet_uid = uid}, [this, uid](const protocol::AnswerOf<protocol::DecomposePet>& answer) {
    if (!answer.Succeeded()) return;
    // The uid that was asked for stands in if the reply names none.
    Local().PetsInv.RemovePetByUID(answer->pet_uid.value_or(uid));
    if (const auto ash = answer->new_ash) Fragments().UpdateAllFitAshCount(Side::Pet, *ash);
    Report(Text("decompose_pet_success"));
  });
}

}  // namespace ui::screen2
