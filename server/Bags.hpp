// Using up what a player's bags hold.
#pragma once

#include "server/Request.hpp"

namespace server {

/// Takes the items out of a bag; all of them must be there and unlocked.
template <class Item>
std::vector<Item> TakeOut(std::map<int, Item>& bag, const std::vector<int>& uids) {
  std::vector<Item> taken;
  for (const int uid : uids) {
    taken.push_back(Existing(bag, uid));
    Require(!taken.back().locked);
    bag.erase(uid);
  }
  return taken;
}

/// The same for at least one item.
template <class Item>
std::vector<Item> TakeOutSome(std::map<int, Item>& bag, const std::vector<int>& uids) {
  Require(!uids.empty());
  return TakeOut(bag, uids);
}

}  // namespace server
