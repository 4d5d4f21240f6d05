/*
 * Looks the uid up in the local inventories anew on each call, among the cards when `isfate` and
 * among the heroes otherwise, so a target is a plain value that may outlive its holder.
 */
#include "ui/screen2/FateTarget.hpp"

#include "core/localdata/LocalData.hpp"
#include "ui/common/Kit.hpp"
#include "ui/module/Records.hpp"

namespace ui::screen2 {

HeldFate FateTarget::Read(const core::LocalData& local) const {
  if (isfate) {
    const FateInstance* card = local.FateInv.GetFateByUID(targetid);
    return card ? HeldFate{card->fateid, card->exp} : HeldFate{};
  }
  const PetInstance* pet = local.PetsInv.GetPetByUID(targetid);
  return pet ? HeldFate{pet->fateid, pet->fateexp, pet->petid} : HeldFate{};
}

void FateTarget::Write(core::LocalData& local, int fateid, int exp) const {
  if (FateInstance* card = isfate ? local.FateInv.GetFateByUID(targetid) : nullptr) {
    card->fateid = fateid;
    card->exp = exp;
  } else if (PetInstance* pet = isfate ? nullptr : local.PetsInv.GetPetByUID(targetid)) {
    pet->fateid = fateid;
    pet->fateexp = exp;
  }
}

Object FateTarget::AddPicture(const Kit& kit, const Group& parent, int fateid, Point at) const {
  if (isfate) return kit.FramedFate(parent, fateid, at);
  // A portrait goes by the hero's kind, so `fateid` has no effect here; it counts only for a
  // card's icon.
  return kit.Portrait(parent, Read(records::Local(kit.app())).petid, at);
}

}  // namespace ui::screen2
