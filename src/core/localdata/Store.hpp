// The pattern of the player's stores: records by uid, and a sorted list that is kept until the members change.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/gameConfig.hpp"
#include "rules/utils/GameData.hpp"
#include "rules/utils/Instances.hpp"

namespace platform {
class Platform;
}

namespace core {

class HttpHandler;
class Localization;
class Shell;
class SoundManager;

using utils::AllyRecord;
using utils::FateInstance;
using utils::kNone;
using utils::PetInstance;

/// The services that the player's data is kept with.
struct Context {
  platform::Platform& platform;
  const GameConfig& config;
  Globals& globals;
  const utils::GameData& data;
  const Localization& texts;
  const SoundManager& sounds;
  HttpHandler& http;
  Shell& shell;
};

/// Sorts by a key that is worked out once for each item; equal items keep their order.
template <class Item, class KeyOf>
void SortBy(std::vector<Item>& items, KeyOf keyOf) {
  std::multimap<decltype(keyOf(items.front())), Item> ordered;
  for (const Item& item : items) ordered.emplace(keyOf(item), item);
  items.clear();
  for (const auto& [key, item] : ordered) items.push_back(item);
}

/// A pointer to a record is for use at once: the next synchronisation replaces them all. Pages keep uids.
template <class Record>
class Store {
 public:
  const std::map<int, Record>& GetInv() const { return records_; }
  void ClearInventory() {
    records_.clear();
    changed_ = true;
  }

 protected:
  int Count() const { return static_cast<int>(records_.size()); }
  void Put(const Record& record) {
    if (record.uid == kNone) return;
    records_[record.uid] = record;
    changed_ = true;
  }
  void Erase(int uid) {
    records_.erase(uid);
    changed_ = true;
  }
  std::vector<Record> All() const {
    std::vector<Record> all;
    for (const auto& [uid, record] : records_) all.push_back(record);
    return all;
  }

  /// A change to a record's field, such as a lock, does not sort the list again.
  template <class KeyOf>
  std::vector<int> SortedUids(std::string_view key, KeyOf keyOf) {
    if (!changed_ && key == sortKey_) return sorted_;
    sorted_.clear();
    for (const auto& [uid, record] : records_) sorted_.push_back(uid);
    SortBy(sorted_, [&](int uid) { return keyOf(records_.at(uid)); });
    sortKey_ = key;
    changed_ = false;
    return sorted_;
  }

  std::map<int, Record> records_;

 private:
  std::vector<int> sorted_;
  std::string sortKey_;
  bool changed_ = true;
};

/// A store of what the player owns of a kind in the repositories: heroes or fate cards. `kKind` is the member that
/// names the kind, and a record without a uid or a kind is not kept.
template <class Record, int Record::*kKind>
class OwnedStore : public Store<Record> {
 public:
  /// Takes over a list of the records' texts; a text that does not read is skipped.
  void InitInventory(const std::vector<std::string>& texts) {
    this->ClearInventory();
    for (const std::string& text : texts) Add(Record::FromText(text).value_or(Record()));
  }

 protected:
  void Add(const Record& record) {
    if (record.*kKind != kNone) this->Put(record);
  }
  Record* ByUID(int uid) { return utils::Find(this->records_, uid); }
  const Record* ByUID(int uid) const { return utils::Find(this->records_, uid); }
  /// The first of the kind, leaving out the uids skipped and, when asked, the locked ones.
  const Record* FirstOfKind(int kind, const std::vector<int>& skip, bool unlocked) const {
    for (const auto& [uid, record] : this->records_) {
      if (record.*kKind == kind && !(unlocked && record.locked) && std::ranges::count(skip, uid) == 0) return &record;
    }
    return nullptr;
  }
};

}  // namespace core
