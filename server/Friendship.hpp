// What makes two players friends. A friendship is always mutual.
#pragma once

#include "server/World.hpp"

namespace server {

/// The computer players whom each player has asked for friendship.
struct AskedComputers {
  static constexpr std::string_view kName = "askedComputers";

  /// By the uid of the player who asked.
  std::map<int, std::set<int>> by;

  ORBFATE_FIELDS(by)
};

bool HasRoomForFriend(const World& world, const Account& account);
void AskForFriendship(World& world, const Account& account, Account& other);
/// Also settles the requests between the two.
void Befriend(Account& one, Account& other);

/// Each computer player whom the account has asked accepts, once both have room. They answer when the friend list is
/// fetched, since that is the only way for the game to learn of it, and not before the end of the tutorial, which
/// expects a player without friends.
void HearComputerPlayers(World& world, Account& account);

}  // namespace server
