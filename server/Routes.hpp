// The table of operations. Each folder of paths has a file under operations/ that adds its own.
#pragma once

#include <variant>

#include "server/Request.hpp"

namespace server {

/// Both kinds answer the fields of a successful reply. One that takes an account runs only after the session hash has
/// been checked, with the account's stamina and daily counters brought up to date.
using OpenOperation = Json (*)(World&, const Request&);
using SignedOperation = Json (*)(World&, Account&, const Request&);
using Routes = std::map<std::string, std::variant<OpenOperation, SignedOperation>>;

void AddBattle(Routes& routes);
void AddCollection(Routes& routes);
void AddArena(Routes& routes);
void AddFragments(Routes& routes);
void AddGrowth(Routes& routes);
void AddActivityCode(Routes& routes);
void AddCountdown(Routes& routes);
void AddFriend(Routes& routes);
void AddLadder(Routes& routes);
void AddLogin(Routes& routes);
void AddMail(Routes& routes);
void AddNotification(Routes& routes);
void AddPointExchange(Routes& routes);
void AddShop(Routes& routes);
void AddSynchronization(Routes& routes);
void AddTutorial(Routes& routes);
void AddUser(Routes& routes);

inline Routes AllRoutes() {
  Routes routes;
  AddBattle(routes);
  AddCollection(routes);
  AddArena(routes);
  AddFragments(routes);
  AddGrowth(routes);
  AddActivityCode(routes);
  AddCountdown(routes);
  AddFriend(routes);
  AddLadder(routes);
  AddLogin(routes);
  AddMail(routes);
  AddNotification(routes);
  AddPointExchange(routes);
  AddShop(routes);
  AddSynchronization(routes);
  AddTutorial(routes);
  AddUser(routes);
  return routes;
}

}  // namespace server
