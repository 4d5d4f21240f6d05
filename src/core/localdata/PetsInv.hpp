// The heroes that the player owns.
#pragma once

#include "core/localdata/Store.hpp"

namespace core {

class petGalleryState;

class PetsInv : public OwnedStore<PetInstance, &PetInstance::petid> {
 public:
  PetsInv(const utils::GameData& data, petGalleryState& gallery) : data_(data), gallery_(gallery) {}

  /// A hero without a uid or a kind is skipped.
  void AddPet(const PetInstance& pet) { Add(pet); }
  /// Also records what is owned in the gallery's history.
  void AddPetFromLoot(const utils::Loot& loot);
  void RemovePetByUID(int uid) { Erase(uid); }

  PetInstance* GetPetByUID(int uid) { return ByUID(uid); }
  const PetInstance* GetPetByUID(int uid) const { return ByUID(uid); }
  const PetInstance* GetPetByPetID(int petid, const std::vector<int>& skip = {}, bool unlocked = false) const {
    return FirstOfKind(petid, skip, unlocked);
  }
  /// One entry for each uid; a hero that is not owned has the `petid` -1.
  std::vector<PetInstance> HeroesOf(const std::vector<int>& uids) const;
  /// The uids, in the order of a sort key.
  std::vector<int> GetSortedPetsList(std::string_view key);
  int GetPetsCount() const { return Count(); }
  int GetDistinctPetsCount() const;

 private:
  const utils::GameData& data_;
  petGalleryState& gallery_;
};

}  // namespace core
