/*
 * Keeps the player's heroes, takes in those that a loot brings, and lists uids in a chosen order.
 * SortKey turns a hero into five numbers that are compared from left to right. The store holds on
 * to the sorted list until its members change or another key is asked for.
 */
#include "core/localdata/PetsInv.hpp"

#include "core/localdata/petGalleryState.hpp"
#include "rules/utils/PetUtils.hpp"

namespace core {
namespace {

constexpr std::array<std::string_view, 5> kTypeOrder{"Human", "Blood", "Illusion", "Hero", "Upgrade"};

/// Lower comes first, and a kind that the data lacks last.
std::array<double, 5> SortKey(const utils::PetUtils& pets, const PetInstance& pet, std::string_view key) {
  // These three keys need no kind data, so they also place a hero whose kind is missing. Level 30
  // becomes -30 and so comes before level 10.
  if (key == "uid") return {static_cast<double>(pet.uid)};
  if (key == "lvl") return {-static_cast<double>(pet.level)};
  if (key == "lock") return {pet.locked ? 0.0 : 1.0};
  const utils::PetKind* kind = pets.GetPetData(pet.petid);
  if (!kind) return {1};
  std::optional<double> first;
  if (key == "attr") first = 0;
  if (key == "type") first = utils::PlaceIn(kTypeOrder, kind->Type);
  if (key == "cost") first = -static_cast<double>(kind->Cost);
  if (const auto stat = pets.StatOf(pet, key)) first = -*stat;
  // An unknown key makes the heroes of known kinds equal, which leaves them in uid order.
  if (!first) return {};
  // The leading 0 comes before the 1 of a missing kind; element, rarity and kind number settle
  // ties.
  return {0, *first, static_cast<double>(utils::PlaceIn(utils::kElements, kind->Attribute)),
          static_cast<double>(kind->Rarity), static_cast<double>(utils::PetIDToInt(kind->PetID))};
}

}  // namespace

void PetsInv::AddPetFromLoot(const utils::Loot& loot) {
  for (const auto* list : {&loot.pet, &loot.petplus}) {
    for (const PetInstance& pet : *list) AddPet(pet);
  }
  // Even a loot without heroes sorts the list anew.
  Erase(kNone);
  gallery_.saveState();
}

std::vector<PetInstance> PetsInv::HeroesOf(const std::vector<int>& uids) const {
  std::vector<PetInstance> heroes;
  heroes.reserve(uids.size());
  // The result matches `uids` place for place, with repeats and unowned heroes included.
  for (const int uid : uids) heroes.push_back(GetPetByUID(uid) ? *GetPetByUID(uid) : PetInstance());
  return heroes;
}

std::vector<int> PetsInv::GetSortedPetsList(std::string_view key) {
  return SortedUids(key, [&](const PetInstance& pet) { return SortKey(utils::PetUtils(data_), pet, key); });
}

int PetsInv::GetDistinctPetsCount() const {
  std::set<int> kinds;
  for (const auto& [uid, pet] : records_) kinds.insert(pet.petid);
  return static_cast<int>(kinds.size());
}

}  // namespace core
