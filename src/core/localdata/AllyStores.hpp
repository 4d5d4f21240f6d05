// Other players: friends, helpers offered for a battle, and friend requests.
#pragma once

#include "core/localdata/Store.hpp"
#include "platform/Clock.hpp"

namespace protocol {
struct AllyEntry;
struct FriendList;
struct FriendRequestList;
}  // namespace protocol

namespace core {

class LocalData;

/// Lower comes first under one of the sort keys of the ally and friend lists.
std::array<double, 2> AllySortKey(const utils::GameData& data, const AllyRecord& ally, std::string_view key);

class FriendsInv : public Store<AllyRecord> {
 public:
  FriendsInv(const Context& context, LocalData& owner) : context_(context), owner_(owner) {}

  void InitInventory(const protocol::FriendList& payload);
  /// A friend who is already stored stays as they are.
  void AddFriend(AllyRecord record);
  void RemoveFriendByUID(int uid) { Erase(uid); }
  bool IsFriend(int uid) const { return records_.contains(uid); }
  /// A friend who is marked as used but has no local stamp can be used.
  bool CanUseFriend(const AllyRecord& record, platform::EpochSeconds now) const;
  /// Those who can be used now and have a lead hero.
  std::vector<AllyRecord> GetAllyList() const;
  void SetFriendUseStatus(int uid, bool used);
  /// Deleted friends included.
  std::vector<AllyRecord> GetList(std::string_view key);
  int GetFriendsCount() const { return Count(); }

 private:
  const Context& context_;
  LocalData& owner_;
};

class HelperInv : public Store<AllyRecord> {
 public:
  explicit HelperInv(const LocalData& owner) : owner_(owner) {}

  /// Adds to the helpers already held.
  void InitInventory(const std::vector<protocol::AllyEntry>& offered);
  void RemoveHelperByUID(int uid) { Erase(uid); }
  bool IsInHelper(int uid) const { return records_.contains(uid); }
  std::vector<AllyRecord> GetAllyList() const;

 private:
  const LocalData& owner_;
};

class FriendRequestInv : public Store<AllyRecord> {
 public:
  explicit FriendRequestInv(Shell& shell) : shell_(shell) {}

  void InitInventory(const protocol::FriendRequestList& payload);
  void RemoveRequestByUID(int uid);
  std::vector<AllyRecord> GetList() const { return All(); }
  int GetRequestCount() const { return Count(); }

 private:
  Shell& shell_;
};

}  // namespace core
