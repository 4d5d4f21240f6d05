// What the bags themselves do: selling, locking and decomposing.

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/FragmentUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"
#include "server/Bags.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

Json Earn(Account& account, double gold) {
  account.player.gold += utils::FloorToInt(gold);
  return Json::Object({{"goldgain", gold}});
}

Json SellPet(World& world, Account& account, const Request& request) {
  double gold = 0;
  for (const utils::PetInstance& pet : TakeOutSome(account.pets, request.Uids("pets"))) {
    Require(!account.InTeam(pet.uid));
    gold += utils::PetUtils(world.data).SellPrice(pet);
  }
  return Earn(account, gold);
}

Json SellFate(World& world, Account& account, const Request& request) {
  double gold = 0;
  for (const utils::FateInstance& card : TakeOutSome(account.fates, request.Uids("fate"))) {
    gold += utils::FateUtils(world.data).GetFatePrice(card.fateid);
  }
  return Earn(account, gold);
}

Json DecomposeFate(World& world, Account& account, const Request& request) {
  int& ash = account.fragments[utils::get_fragement_allfitash_name(utils::Side::Fate)];
  for (const utils::FateInstance& card : TakeOutSome(account.fates, request.Uids("fate_uid"))) {
    ash += utils::FragmentUtils(world.data).DecomposeCount(utils::Side::Fate, card.fateid);
  }
  return Json::Object({{"new_ash", ash}});
}

Json Toggle(bool& locked) {
  locked = !locked;
  return {};
}

Json LockPet(World&, Account& account, const Request& request) {
  return Toggle(Existing(account.pets, request.Int("petuid")).locked);
}

Json LockFate(World&, Account& account, const Request& request) {
  return Toggle(Existing(account.fates, request.Int("fateuid")).locked);
}

}  // namespace

void AddCollection(Routes& routes) {
  routes["pets/sell_pet.php"] = SellPet;
  routes["pets/lock_pet.php"] = LockPet;
  routes["fate/sell_fate.php"] = SellFate;
  routes["fate/lock_fate.php"] = LockFate;
  routes["fragment/new_decompose_fate.php"] = DecomposeFate;
}

}  // namespace server
