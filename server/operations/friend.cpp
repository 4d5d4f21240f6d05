// friend/: finding players, and the requests that make and end a friendship.

#include "protocol/friend.hpp"

#include <limits>

#include "server/Friendship.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

// Looks up other players and changes the friends and requests that accounts hold as sets of uids.
// Searching and asking go through this lookup, which refuses an unknown uid and the player's own.
// Accepting and deleting look the other account up themselves, because they must also cope with
// one that no longer exists. A friendship stands in both accounts, so ending it touches both.
Account& OtherPlayer(World& world, const Account& account, std::int64_t uid) {
  // The range is checked before the cast: with a 32-bit int, 4294967297 would otherwise turn into
  // 1 and find a different player.
  Require(uid >= std::numeric_limits<int>::min() && uid <= std::numeric_limits<int>::max());
  Account* other = world.store.Find(static_cast<int>(uid));
  Require(other && other != &account);
  return *other;
}

protocol::SearchFriend::Reply SearchFriend(World& world, Account& account,
                                           const protocol::SearchFriend::Request& request) {
  return {.data = OtherPlayer(world, account, request.searchid).Ally()};
}

protocol::Nothing NewRequest(World& world, Account& account, const protocol::FriendRequest& request) {
  Account& other = OtherPlayer(world, account, request.friendid);
  // A second request is refused while the first still waits with the other player, and so is one
  // to a friend.
  Require(!account.friends.contains(other.uid) && !other.requests.contains(account.uid));
  AskForFriendship(world, account, other);
  return {};
}

protocol::AcceptRequest::Reply AcceptRequest(World& world, Account& account, const protocol::FriendRequest& request) {
  const int uid = request.friendid;
  // The erase also proves that the request existed, as it returns the number of entries removed.
  Require(account.requests.erase(uid) > 0 && HasRoomForFriend(world, account));
  Account* requester = world.store.Find(uid);
  // A success, so that the client drops the request of an account that has been deleted since.
  if (!requester) return {.result = std::string(protocol::AcceptRequest::kRequesterGone)};
  // The request is used up here too, although no friendship comes of it; the requester would have
  // to ask again.
  if (!HasRoomForFriend(world, *requester)) return {.result = std::string(protocol::AcceptRequest::kRequesterFull)};
  Befriend(account, *requester);
  return {.result = std::string(protocol::AcceptRequest::kAdded)};
}

protocol::Nothing RejectRequest(World&, Account& account, const protocol::FriendRequest& request) {
  Require(account.requests.erase(request.friendid) > 0);
  return {};
}

protocol::Nothing DeleteFriend(World& world, Account& account, const protocol::FriendRequest& request) {
  const int uid = request.friendid;
  Require(account.friends.erase(uid) > 0);
  // The player's own side is removed even if the other account is gone.
  if (Account* other = world.store.Find(uid)) other->friends.erase(account.uid);
  return {};
}

}  // namespace

void AddFriend(Routes& routes) {
  Serve<protocol::SearchFriend>(routes, SearchFriend);
  Serve<protocol::NewRequest>(routes, NewRequest);
  Serve<protocol::AcceptRequest>(routes, AcceptRequest);
  Serve<protocol::RejectRequest>(routes, RejectRequest);
  Serve<protocol::DeleteFriend>(routes, DeleteFriend);
}

}  // namespace server
