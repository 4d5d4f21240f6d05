// How accounts begin: a newcomer, the computer's players who serve as helpers, friends and opponents, and a veteran.
#pragma once

#include "server/World.hpp"

namespace server {

/// With what the tutorial needs.
Account& NewPlayer(World& world, AccountKind kind, const std::string& credential);
/// Each has a first team of five different heroes. They are the first accounts, so their uids count from 1.
void AddComputerPlayers(World& world);
/// A device account past the tutorial, with the means for every feature. It has had today's stamp and has no mail, so
/// that its game starts on the battle tab.
Account& NewVeteran(World& world, const std::string& deviceId);
/// Mails of every kind, and friend requests.
void StockInbox(World& world, Account& account);

/// Refuses a name or password that is not 5 to 19 letters and digits, and a name that is taken.
void GiveName(World& world, Account& account, const std::string& user, const std::string& password);

}  // namespace server
