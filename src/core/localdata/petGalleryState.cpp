/*
 * Keeps two growing sets of ids, one for pets and one for fates, in a JSON file per user.
 * loadState must run before saveState: saveState writes the sets whole, so without the earlier
 * record the file would shrink to what is owned now.
 */
#include "core/localdata/petGalleryState.hpp"

#include "core/localdata/LocalData.hpp"
#include "platform/Platform.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"

namespace core {
namespace {

using platform::Json;

std::set<int> ReadIds(const Json& list) {
  std::set<int> ids;
  for (const Json& id : list.Items()) ids.insert(id.Int());
  return ids;
}

/// Follows a chain that ends at 0, and stops should patched data have made it a circle.
template <class Next, class Owned>
bool LaterFormIsOwned(int id, Next next, Owned owned) {
  // The starting id is not tested unless the chain leads back to it: with 5 to 6 to 5, this tests
  // 6, then 5, and stops at the second 6.
  for (std::set<int> seen; (id = next(id)) != 0 && seen.insert(id).second;) {
    if (owned(id)) return true;
  }
  return false;
}

}  // namespace

std::string petGalleryState::FileName() const { return fmt::format("petgallery{}.dat", owner_.UserID); }

void petGalleryState::loadState() {
  const Json history = context_.platform.documents.ReadJson(FileName());
  pets_ = ReadIds(history["pethistory"]);
  fates_ = ReadIds(history["fatehistory"]);
}

void petGalleryState::saveState() {
  const std::size_t before = pets_.size() + fates_.size();
  for (const auto& [uid, card] : owner_.FateInv.GetInv()) fates_.insert(card.fateid);
  for (const auto& [uid, pet] : owner_.PetsInv.GetInv()) pets_.insert(pet.petid);
  // Ids are only ever added above, so an unchanged sum of the two sizes proves that neither set
  // gained one and the write can be skipped.
  if (pets_.size() + fates_.size() == before) return;
  const Json history = Json::Object({{"pethistory", Json::Array({pets_.begin(), pets_.end()})},
                                     {"fatehistory", Json::Array({fates_.begin(), fates_.end()})}});
  context_.platform.documents.Write(FileName(), history.Dump());
}

bool petGalleryState::IsPetUpgradeOwned(int petid) const {
  return LaterFormIsOwned(
      petid, [this](int id) { return utils::PetUtils(context_.data).GetPetReincarID(id).value_or(0); },
      [this](int id) { return owner_.PetsInv.GetPetByPetID(id) != nullptr; });
}

bool petGalleryState::IsFateUpgradeOwned(int fateid) const {
  return LaterFormIsOwned(
      fateid, [this](int id) { return utils::FateUtils(context_.data).GetFateReincarID(id); },
      [this](int id) { return owner_.FateInv.GetFateByFateID(id) != nullptr; });
}

}  // namespace core
