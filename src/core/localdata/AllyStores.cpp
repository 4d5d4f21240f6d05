/*
 * Turns the server's ally entries into stored records for friends, battle helpers and friend
 * requests, and hands out filtered or sorted copies. Friends and requests are replaced by each new
 * list, while helpers accumulate. Helpers are checked against the friends only as they come in, so
 * the friends must be loaded first. Marking a friend's use writes a stamp into the owner's
 * UsedFriends, which later helps decide whether that friend can be used again.
 */
#include "core/localdata/AllyStores.hpp"

#include "core/Shell.hpp"
#include "core/localdata/LocalData.hpp"
#include "platform/Platform.hpp"
#include "protocol/synchronize.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"

namespace core {

using platform::Json;

// Entries that a return leaves out are zero. Negating puts higher values first: levels 30 and 20
// give -30 and -20, so level 30 leads, and equal levels fall back to the type's place. A key not
// named here is taken as a stat, and an ally without it counts as 0.
std::array<double, 2> AllySortKey(const utils::GameData& data, const AllyRecord& ally, std::string_view key) {
  constexpr std::array<std::string_view, 4> kTypeOrder{"Human", "Illusion", "Hero", "Blood"};
  const utils::PetUtils pets(data);
  const double type = utils::PlaceIn(kTypeOrder, pets.GetPetType(ally.hero.petid));
  if (key == "uid") return {static_cast<double>(ally.uid)};
  if (key == "attr") return {type};
  if (key == "lvl") return {-static_cast<double>(ally.hero.level), type};
  return {-pets.StatOf(ally.hero, key).value_or(0)};
}

void FriendsInv::InitInventory(const protocol::FriendList& payload) {
  const std::vector<int> used = utils::splitToInt(payload.used, ";");
  ClearInventory();
  for (const protocol::AllyEntry& entry : payload.list) {
    AllyRecord record = entry.ToAlly();
    record.used = std::ranges::count(used, record.uid) > 0;
    if (!entry.deleted) {
      AddFriend(record);
    } else if (!IsFriend(record.uid)) {
      // Keeps just the uid and the mark. IsFriend is still true for it, so HelperInv does not take
      // this player as a helper.
      Put({.uid = record.uid, .deleted = true});
    }
  }
}

void FriendsInv::AddFriend(AllyRecord record) {
  record.isfriend = true;
  if (!IsFriend(record.uid)) Put(record);
}

bool FriendsInv::CanUseFriend(const AllyRecord& record, platform::EpochSeconds now) const {
  const platform::EpochSeconds* stamp = utils::Find(owner_.UsedFriends, record.uid);
  return !record.used || !stamp || utils::MayHelpAgain(context_.data, *stamp, now);
}

std::vector<AllyRecord> FriendsInv::GetAllyList() const {
  std::vector<AllyRecord> allies = All();
  // Read once, so that all friends are judged at the same moment.
  const platform::EpochSeconds now = context_.platform.clock.Now();
  std::erase_if(allies, [&](const AllyRecord& ally) { return !ally.HasHero() || !CanUseFriend(ally, now); });
  return allies;
}

void FriendsInv::SetFriendUseStatus(int uid, bool used) {
  if (!IsFriend(uid)) return;
  records_[uid].used = used;
  owner_.UsedFriends[uid] = context_.platform.clock.Now();
  owner_.SaveIndividualAccunt();
}

std::vector<AllyRecord> FriendsInv::GetList(std::string_view key) {
  std::vector<AllyRecord> list;
  for (const int uid : SortedUids(key, [&](const AllyRecord& ally) { return AllySortKey(context_.data, ally, key); })) {
    list.push_back(records_.at(uid));
  }
  return list;
}

void HelperInv::InitInventory(const std::vector<protocol::AllyEntry>& offered) {
  for (const protocol::AllyEntry& entry : offered) {
    AllyRecord helper = entry.ToAlly();
    if (owner_.FriendsInv.IsFriend(helper.uid) || helper.uid == owner_.UserID || IsInHelper(helper.uid)) continue;
    if (helper.nickname.empty()) helper.nickname = "我愛星弦客";
    Put(helper);
  }
}

std::vector<AllyRecord> HelperInv::GetAllyList() const {
  std::vector<AllyRecord> allies = All();
  std::erase_if(allies, [](const AllyRecord& ally) { return !ally.HasHero(); });
  return allies;
}

void FriendRequestInv::InitInventory(const protocol::FriendRequestList& payload) {
  ClearInventory();
  for (const protocol::AllyEntry& entry : payload.list) {
    AllyRecord request = entry.ToAlly();
    // Whatever else the hero fields held is dropped when there is no lead hero.
    if (!request.HasHero()) request.hero = {};
    request.isfriend = true;
    if (!records_.contains(request.uid)) Put(request);
  }
  shell_.OnMailboxChanged();
}

void FriendRequestInv::RemoveRequestByUID(int uid) {
  Erase(uid);
  shell_.OnMailboxChanged();
}

}  // namespace core
