// Every hero and fate that an account has owned on this device, for the galleries.
#pragma once

#include <set>
#include <string>

#include "core/localdata/Store.hpp"

namespace core {

class LocalData;

class petGalleryState {
 public:
  petGalleryState(const Context& context, const LocalData& owner) : context_(context), owner_(owner) {}

  void loadState();
  /// Adds whatever is owned now, and writes the file when that was anything new.
  void saveState();
  /// Recorded, or a later form of it is owned now.
  bool OnceOwnedPet(int petid) const { return pets_.contains(petid) || IsPetUpgradeOwned(petid); }
  bool OnceOwnedFate(int fateid) const { return fates_.contains(fateid) || IsFateUpgradeOwned(fateid); }

 private:
  bool IsPetUpgradeOwned(int petid) const;
  bool IsFateUpgradeOwned(int fateid) const;
  std::string FileName() const;

  const Context& context_;
  const LocalData& owner_;
  std::set<int> pets_, fates_;
};

}  // namespace core
