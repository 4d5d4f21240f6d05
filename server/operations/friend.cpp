// friend/: finding players, and the requests that make and end a friendship.

#include "server/Friendship.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

Account& OtherPlayer(World& world, const Account& account, int uid) {
  Account* other = world.store.Find(uid);
  Require(other && other != &account);
  return *other;
}

Json SearchFriend(World& world, Account& account, const Request& request) {
  return Json::Object({{"data", OtherPlayer(world, account, request.Int("searchid")).Entry()}});
}

Json NewRequest(World& world, Account& account, const Request& request) {
  Account& other = OtherPlayer(world, account, request.Int("friendid"));
  Require(!account.friends.contains(other.uid) && !other.requests.contains(account.uid));
  AskForFriendship(world, account, other);
  return {};
}

Json AcceptRequest(World& world, Account& account, const Request& request) {
  const int uid = request.Int("friendid");
  Require(account.requests.erase(uid) > 0 && HasRoomForFriend(world, account));
  Account* requester = world.store.Find(uid);
  // A success, so that the client drops the request of an account that has been deleted since.
  if (!requester) return Json::Object({{"result", "deleted"}});
  if (!HasRoomForFriend(world, *requester)) return Json::Object({{"result", "max_friend"}});
  Befriend(account, *requester);
  return Json::Object({{"result", "added"}});
}

Json RejectRequest(World&, Account& account, const Request& request) {
  Require(account.requests.erase(request.Int("friendid")) > 0);
  return {};
}

Json DeleteFriend(World& world, Account& account, const Request& request) {
  const int uid = request.Int("friendid");
  Require(account.friends.erase(uid) > 0);
  if (Account* other = world.store.Find(uid)) other->friends.erase(account.uid);
  return {};
}

}  // namespace

void AddFriend(Routes& routes) {
  Answer(routes, "friend/searchfriend.php", SearchFriend);
  Answer(routes, "friend/newrequest.php", NewRequest);
  Answer(routes, "friend/acceptrequest.php", AcceptRequest);
  Answer(routes, "friend/rejectrequest.php", RejectRequest);
  Answer(routes, "friend/deletefriend.php", DeleteFriend);
}

}  // namespace server
