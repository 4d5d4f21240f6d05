// What makes heroes and fates stronger, and the teams that they stand in. What is used up leaves its bag before the
// target is looked up, so nothing can be fed to itself.

#include "protocol/growth.hpp"

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/GrowthUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"
#include "server/Bags.hpp"
#include "server/GrowthDice.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using utils::FateInstance;
using utils::GrowthUtils;
using utils::PetInstance;

// Spends gold and bag items on a stronger hero or fate, and stores the teams. The growth handlers
// take the used-up items out, look up the target, pay, and then change the target through a
// reference into its bag. Feeding, enhancing and transferring also roll dice, after the payment,
// so the price does not depend on the luck. Enhancing and ranking up share one lookup, which lets
// the same code work on a fate lying in the bag as a card and on one held by a hero.
struct RolledLuck {
  std::string_view name;
  double factor;
};

RolledLuck RollLuck(World& world) {
  const double roll = GrowthDice::Roll(world);
  // One roll settles all three outcomes. The super test comes first, so the big band is only what
  // lies from kSuperBelow up to kBigBelow, and moving kSuperBelow alone also changes the width of
  // the big band.
  if (roll < GrowthDice::kSuperBelow) return {protocol::Luck::kSuper, 2};
  return roll < GrowthDice::kBigBelow ? RolledLuck{protocol::Luck::kBig, 1.5} : RolledLuck{"normal", 1};
}

template <class Item>
std::vector<Item> TakeFoods(std::map<int, Item>& bag, const protocol::Uids& food) {
  // The limit is checked on the uids as sent, before anything leaves the bag.
  Require(std::ssize(food.items) <= utils::kFoodSlots);
  return TakeOutSome(bag, food.items);
}

/// Refuses unless the items are of exactly these kinds, in any order; a 0 asks for nothing.
template <class Item>
void RequireKinds(const std::vector<Item>& items, int Item::*kind, std::vector<int> wanted) {
  // Wanted kinds {12, 0, 12, 7} become {12, 12, 7}. Given {7, 12, 12} then passes, while {7, 12}
  // fails on its length and {7, 7, 12} on its counts. The list is taken by value so that it can be
  // trimmed here.
  std::erase(wanted, 0);
  std::vector<int> given;
  for (const Item& item : items) given.push_back(item.*kind);
  Require(std::ranges::is_permutation(given, wanted));
}

protocol::FeedPet::Reply UpgradePet(World& world, Account& account, const protocol::FeedPet::Request& request) {
  const GrowthUtils growth(world.data);
  const utils::PetUtils pets(world.data);
  const std::vector<PetInstance> foods = TakeFoods(account.pets, request.food);
  for (const PetInstance& food : foods) Require(GrowthUtils::IsFood(food, account.InTeam(food.uid), request.petuid));
  PetInstance& pet = Existing(account.pets, request.petuid);
  // The price is worked out from the hero as it is before the feeding, so this has to stay above
  // the lines that set its level and experience.
  Pay(account.player.gold, growth.FeedCost(pet, foods.size()));

  const RolledLuck luck = RollLuck(world);
  // The luck scales the sum of all foods: 200 experience on a big success counts as 300.
  const utils::LevelAndExp grown = pets.GetPetTargetExpAndLevel(pet, growth.FeedExp(foods) * luck.factor);
  pet.level = grown.level;
  pet.exp = grown.exp;
  // A hero without a maximum skill level counts as having 0, so from skill level 0 upwards it
  // cannot learn.
  const bool canLearn = pet.skilllevel < pets.GetPetMaxSkillLevel(pet.petid).value_or(0);
  // The second die is rolled only for a hero that can still learn, and SkillChance sees the hero
  // with its new level. One feeding raises the skill by one level at most.
  if (canLearn && GrowthDice::Roll(world) < growth.SkillChance(pet, foods)) ++pet.skilllevel;
  return {.luck = std::string(luck.name),
          .newlevel = pet.level,
          .newexp = pet.exp,
          .skilllevel = pet.skilllevel,
          .newgold = account.player.gold};
}

protocol::ReincarnatePet::Reply ReincarPet(World& world, Account& account,
                                           const protocol::ReincarnatePet::Request& request) {
  const GrowthUtils growth(world.data);
  const std::vector<PetInstance> materials = TakeOut(account.pets, request.material.items);
  PetInstance& pet = Existing(account.pets, request.petuid);
  Require(utils::PetUtils(world.data).CanPetReincar(pet) && growth.AtTopLevel(pet));
  RequireKinds(materials, &PetInstance::petid, growth.ReincarnationMaterials(pet.petid));
  Pay(account.player.gold, growth.ReincarnationCost(pet));
  // This replaces the whole record, including petid. The materials and the cost belong to the old
  // kind, so both have to be settled before it.
  pet = growth.Reincarnated(pet);
  return {.petid = pet.petid, .newgold = account.player.gold};
}

/// The fate of a card or of a hero.
struct HeldFate {
  // Both are references into the bag entry, so writing through them changes the account even where
  // the HeldFate itself is const. They must not be used after that card or hero is erased.
  int &fateid, &exp;
};

/// Refuses a fate without a next rank.
HeldFate GrowingFate(World& world, Account& account, std::optional<int> fateuid, std::optional<int> petuid) {
  const auto held = [&]() -> HeldFate {
    // The card wins when both uids are given, and a request with neither is refused below. The
    // lambda lets the references be bound once, in whichever branch applies.
    if (fateuid) {
      FateInstance& card = Existing(account.fates, *fateuid);
      return {card.fateid, card.exp};
    }
    Require(petuid.has_value());
    PetInstance& pet = Existing(account.pets, *petuid);
    return {pet.fateid, pet.fateexp};
  }();
  Require(utils::FateUtils(world.data).CanFateLvlup(held.fateid));
  return held;
}

protocol::EnhanceFate::Reply FateEnhance(World& world, Account& account,
                                         const protocol::EnhanceFate::Request& request) {
  const utils::FateUtils fates(world.data);
  const std::vector<FateInstance> foods = TakeFoods(account.fates, request.food);
  const HeldFate fate = GrowingFate(world, account, request.fateuid, request.petuid);
  Pay(account.player.gold, GrowthUtils(world.data).EnhanceCost(fate.fateid, foods.size()));

  const RolledLuck luck = RollLuck(world);
  // The sum is kept as a double and rounded down once at the end. A fate with 10 experience, fed
  // two cards worth 5 each at factor 1.5, reaches 10 + 7.5 + 7.5 = 25, where rounding each card
  // would give 24.
  double exp = fate.exp;
  for (const FateInstance& food : foods) exp += fates.GetFeedExp(food.fateid) * luck.factor;
  // Experience beyond the rank's limit is lost. The rank itself does not change here; that takes
  // UpgradeFate and its materials.
  fate.exp = std::min(utils::FloorToInt(exp), fates.GetRankExp(fate.fateid));
  return {.luck = std::string(luck.name), .newexp = fate.exp, .newgold = account.player.gold};
}

protocol::RankUpFate::Reply UpgradeFate(World& world, Account& account, const protocol::RankUpFate::Request& request) {
  const GrowthUtils growth(world.data);
  const std::vector<FateInstance> materials = TakeOut(account.fates, request.food.items);
  const HeldFate fate = GrowingFate(world, account, request.fateuid, request.petuid);
  Require(growth.ReadyToRankUp(fate.fateid, fate.exp));
  RequireKinds(materials, &FateInstance::fateid, growth.RankUpMaterials(fate.fateid));
  Pay(account.player.gold, growth.RankUpCost(fate.fateid));
  // Readiness, materials and cost above are all looked up by the old id, so the id may change only
  // now. The new rank starts from 0 experience.
  fate.fateid = utils::FateUtils(world.data).GetFateReincarID(fate.fateid);
  fate.exp = 0;
  return {.newgold = account.player.gold};
}

/// The fate itself when it is the first of its line.
int RankBelow(const utils::GameData& data, int fateid) {
  // The data links each fate only to the rank above, so the rank below is found by searching for
  // the link: if fate 11 names 12 as its next rank, then 12 gives 11.
  for (const auto& [id, fate] : data.Fates()) {
    if (fate.nexRankID == fateid) return id;
  }
  return fateid;
}

protocol::Transferred Transfer(World& world, Account& account, int topet, int fateid, int exp) {
  PetInstance& pet = Existing(account.pets, topet);
  // A giver without a fate has nothing to pass on, and a hero cannot receive the fate it already
  // has.
  Require(fateid != utils::kNone && fateid != pet.fateid);
  Pay(account.player.gold, GrowthUtils(world.data).TransferCost());
  const bool whole = GrowthDice::Roll(world) < GrowthUtils(world.data).TransferChance(fateid);
  // A miss costs one rank, not the whole fate: the hero gets the rank below, or the same fate if
  // nothing leads to it. The experience is carried over unchanged either way, and the hero's
  // former fate is overwritten.
  pet.fateid = whole ? fateid : RankBelow(world.data, fateid);
  pet.fateexp = exp;
  return {.result = std::string(whole ? protocol::Luck::kBig : "small"),
          .fateid = pet.fateid,
          .newgold = account.player.gold};
}

protocol::Transferred TransferFromCard(World& world, Account& account,
                                       const protocol::TransferFateFromCard::Request& request) {
  // Calling front() relies on TakeOut either returning the one item asked for or refusing.
  const FateInstance card = TakeOut(account.fates, {request.fateuid}).front();
  return Transfer(world, account, request.topet, card.fateid, card.exp);
}

protocol::Transferred TransferFromPet(World& world, Account& account,
                                      const protocol::TransferFateFromPet::Request& request) {
  // The giving hero is used up as a whole; only its fate and the fate's experience live on in the
  // other hero.
  const PetInstance giver = TakeOut(account.pets, {request.frompet}).front();
  Require(!account.InTeam(giver.uid));
  return Transfer(world, account, request.topet, giver.fateid, giver.fateexp);
}

// A team holds only the player's own heroes, but may keep one that is gone: a reincarnation takes its materials also
// out of teams, and the game sends the team as it holds it.
protocol::Nothing SetTeamAll(World&, Account& account, const protocol::SetTeam::Request& request) {
  const int number = request.teamid;
  const utils::Team team = request.teamlist;
  // Teams are numbered from 1 in the request and from 0 in the array. The list must have its full
  // length, with kNone in the empty places.
  Require(number >= 1 && number <= utils::kTeamCount && std::ssize(team) == utils::kTeamSize);
  const utils::Team& held = account.player.teams[number - 1];
  for (const int uid : team) {
    const bool own = account.pets.contains(uid) || std::ranges::count(held, uid) > 0;
    // Only kNone may repeat: a team that names hero 5 twice is refused, as its count is 2.
    Require(uid == utils::kNone || (own && std::ranges::count(team, uid) == 1));
    // The report of this step of the tutorial is always dropped behind this very request.
    const PetInstance* pet = utils::Find(account.pets, uid);
    // The test for the current step keeps later changes to the first team from setting the
    // tutorial back. The pointer may be null, for an empty place or a hero that is gone.
    if (number == 1 && account.tutstep == TUT_STEP::TEAM_FORMATION && pet && pet->petid == TUT_ID::TEAM_FORMATION) {
      account.tutstep = TUT_STEP::HERO_UPGRADE;
    }
  }
  account.player.teams[number - 1] = team;
  return {};
}

}  // namespace

void AddGrowth(Routes& routes) {
  Serve<protocol::FeedPet>(routes, UpgradePet);
  Serve<protocol::ReincarnatePet>(routes, ReincarPet);
  Serve<protocol::EnhanceFate>(routes, FateEnhance);
  Serve<protocol::RankUpFate>(routes, UpgradeFate);
  Serve<protocol::TransferFateFromCard>(routes, TransferFromCard);
  Serve<protocol::TransferFateFromPet>(routes, TransferFromPet);
  Serve<protocol::SetTeam>(routes, SetTeamAll);
}

}  // namespace server
