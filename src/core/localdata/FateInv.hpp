// The fate cards that the player owns and no hero wears.
#pragma once

#include "core/localdata/Store.hpp"

namespace core {

class FateInv : public OwnedStore<FateInstance, &FateInstance::fateid> {
 public:
  explicit FateInv(const utils::GameData& data) : data_(data) {}

  /// A card without a uid or a kind is skipped.
  void AddFate(const FateInstance& card) { Add(card); }
  void AddFateFromLoot(const utils::Loot& loot);
  void RemoveFateByUID(int uid) { Erase(uid); }

  FateInstance* GetFateByUID(int uid) { return ByUID(uid); }
  const FateInstance* GetFateByUID(int uid) const { return ByUID(uid); }
  const FateInstance* GetFateByFateID(int fateid, const std::vector<int>& skip = {}, bool unlocked = false) const {
    return FirstOfKind(fateid, skip, unlocked);
  }
  /// The experience that these cards give when fed to another.
  int GetFoodSupplyExp(const std::vector<int>& uids) const;
  /// The uids, in the order of a sort key.
  std::vector<int> GetSortedFateList(std::string_view key);
  int GetFateCount() const { return Count(); }

 private:
  const utils::GameData& data_;
};

}  // namespace core
