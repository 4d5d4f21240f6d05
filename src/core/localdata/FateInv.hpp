// The fate cards that the player owns and no hero wears.
#pragma once

#include "core/localdata/Store.hpp"

namespace core {

class FateInv : public Store<FateInstance> {
 public:
  explicit FateInv(const utils::GameData& data) : data_(data) {}

  void InitInventory(const platform::Json& list);
  /// A card without a uid or a kind is skipped.
  void AddFate(const FateInstance& card);
  void AddFateFromLoot(const utils::Loot& loot);
  void RemoveFateByUID(int uid) { Erase(uid); }

  FateInstance* GetFateByUID(int uid) { return utils::Find(records_, uid); }
  const FateInstance* GetFateByUID(int uid) const { return utils::Find(records_, uid); }
  const FateInstance* GetFateByFateID(int fateid, const std::vector<int>& skip = {}, bool unlocked = false) const;
  /// The experience that these cards give when fed to another.
  int GetFoodSupplyExp(const std::vector<int>& uids) const;
  /// The uids, in the order of a sort key.
  std::vector<int> GetSortedFateList(std::string_view key);
  int GetFateCount() const { return Count(); }

 private:
  const utils::GameData& data_;
};

}  // namespace core
