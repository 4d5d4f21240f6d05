// What the bags themselves do: selling, locking and decomposing.

#include "protocol/collection.hpp"

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/FragmentUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"
#include "server/Bags.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

// Takes heroes or fate cards out of an account's bags and turns them into gold or ash, or flips
// the lock of one that stays. Both sales add up a price per item taken out and end here, where the
// player is credited with what SaleGold makes of the sum, while the reply carries the sum itself.
// Decomposing follows the same path but adds to the ash among the account's fragments.
protocol::Sold Earn(Account& account, double gold) {
  account.player.gold += utils::SaleGold(gold);
  return {.goldgain = gold};
}

protocol::Sold SellPet(World& world, Account& account, const protocol::SellPets::Request& request) {
  double gold = 0;
  for (const utils::PetInstance& pet : TakeOutSome(account.pets, request.pets.items)) {
    // One hero that stands in a team refuses the whole sale.
    Require(!account.InTeam(pet.uid));
    gold += utils::PetUtils(world.data).SellPrice(pet);
  }
  return Earn(account, gold);
}

protocol::Sold SellFate(World& world, Account& account, const protocol::SellFates::Request& request) {
  double gold = 0;
  for (const utils::FateInstance& card : TakeOutSome(account.fates, request.fate.items)) {
    gold += utils::FateUtils(world.data).GetFatePrice(card.fateid);
  }
  return Earn(account, gold);
}

protocol::DecomposeFates::Reply DecomposeFate(World& world, Account& account,
                                              const protocol::DecomposeFates::Request& request) {
  utils::Amount& ash = account.fragments[utils::get_fragement_allfitash_name(utils::Side::Fate)];
  for (const utils::FateInstance& card : TakeOutSome(account.fates, request.fate_uid.items)) {
    ash += utils::FragmentUtils(world.data).DecomposeCount(utils::Side::Fate, card.fateid);
  }
  // The reply carries the new total of ash, not the gain.
  return {.new_ash = ash};
}

/// A hero's lock, which goes as 1 or 0, or a card's.
template <class Lock>
protocol::Nothing Toggle(Lock& locked) {
  // The wanted state is not read from the request, so the same request sent twice brings back the
  // old state: 0 becomes 1, then 0 again.
  locked = !locked;
  return {};
}

protocol::Nothing LockPet(World&, Account& account, const protocol::LockPet::Request& request) {
  return Toggle(Existing(account.pets, request.petuid).locked);
}

protocol::Nothing LockFate(World&, Account& account, const protocol::LockFate::Request& request) {
  return Toggle(Existing(account.fates, request.fateuid).locked);
}

}  // namespace

void AddCollection(Routes& routes) {
  Serve<protocol::SellPets>(routes, SellPet);
  Serve<protocol::LockPet>(routes, LockPet);
  Serve<protocol::SellFates>(routes, SellFate);
  Serve<protocol::LockFate>(routes, LockFate);
  Serve<protocol::DecomposeFates>(routes, DecomposeFate);
}

}  // namespace server
