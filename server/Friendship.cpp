/*
 * Keeps both sides of a friendship in step, and remembers requests to computer players in a shared
 * record until HearComputerPlayers answers them.
 */
#include "server/Friendship.hpp"

namespace server {

bool HasRoomForFriend(const World& world, const Account& account) {
  return std::ssize(account.friends) < utils::LimitsOf(world.data, account.player).friendBag;
}

void Befriend(Account& one, Account& other) {
  for (const auto& [own, uid] : {std::pair(&one, other.uid), {&other, one.uid}}) {
    own->friends.insert(uid);
    own->requests.erase(uid);
  }
}

void AskForFriendship(World& world, const Account& account, Account& other) {
  other.requests.insert(account.uid);
  if (other.kind == AccountKind::Computer) world.store.Shared<AskedComputers>().by[account.uid].insert(other.uid);
}

void HearComputerPlayers(World& world, Account& account) {
  auto& asked = world.store.Shared<AskedComputers>().by;
  if (account.tutstep <= TUT_STEP::FINAL || !asked.contains(account.uid)) return;
  // The entry is taken out before the loop because AskForFriendship puts back those that still
  // lack room. A computer player that is gone, or no longer holds the request, is thereby
  // forgotten.
  const auto waiting = asked.extract(account.uid);
  for (const int uid : waiting.mapped()) {
    Account* computer = world.store.Find(uid);
    if (!computer || !computer->requests.contains(account.uid)) continue;
    const bool room = HasRoomForFriend(world, account) && HasRoomForFriend(world, *computer);
    room ? Befriend(account, *computer) : AskForFriendship(world, account, *computer);
  }
}

}  // namespace server
