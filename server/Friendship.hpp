// What makes two players friends. A friendship is always mutual.
#pragma once

#include "server/World.hpp"

namespace server {

bool HasRoomForFriend(const World& world, const Account& account);
void AskForFriendship(World& world, const Account& account, Account& other);
/// Also settles the requests between the two.
void Befriend(Account& one, Account& other);

/// Each computer player whom the account has asked accepts, once both have room. They answer when the friend list is
/// fetched, since that is the only way for the game to learn of it, and not before the end of the tutorial, which
/// expects a player without friends.
void HearComputerPlayers(World& world, Account& account);

}  // namespace server
