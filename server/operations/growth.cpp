// What makes heroes and fates stronger, and the teams that they stand in. What is used up leaves its bag before the
// target is looked up, so nothing can be fed to itself.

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

struct Luck {
  std::string_view name;
  double factor;
};

Luck RollLuck(World& world) {
  const double roll = GrowthDice::Roll(world);
  if (roll < GrowthDice::kSuperBelow) return {"super", 2};
  return roll < GrowthDice::kBigBelow ? Luck{"big", 1.5} : Luck{"normal", 1};
}

template <class Item>
std::vector<Item> TakeFoods(std::map<int, Item>& bag, const Request& request) {
  const std::vector<int> uids = request.Uids("food");
  Require(std::ssize(uids) <= utils::kFoodSlots);
  return TakeOutSome(bag, uids);
}

/// Refuses unless the items are of exactly these kinds, in any order; a 0 asks for nothing.
template <class Item>
void RequireKinds(const std::vector<Item>& items, int Item::*kind, std::vector<int> wanted) {
  std::erase(wanted, 0);
  std::vector<int> given;
  for (const Item& item : items) given.push_back(item.*kind);
  Require(std::ranges::is_permutation(given, wanted));
}

Json UpgradePet(World& world, Account& account, const Request& request) {
  const GrowthUtils growth(world.data);
  const utils::PetUtils pets(world.data);
  const std::vector<PetInstance> foods = TakeFoods(account.pets, request);
  for (const PetInstance& food : foods) Require(!account.InTeam(food.uid));
  PetInstance& pet = Existing(account.pets, request.Int("petuid"));
  Pay(account.player.gold, growth.FeedCost(pet, foods.size()));

  const Luck luck = RollLuck(world);
  const utils::LevelAndExp grown = pets.GetPetTargetExpAndLevel(pet, growth.FeedExp(foods) * luck.factor);
  pet.level = grown.level;
  pet.exp = grown.exp;
  const bool canLearn = pet.skilllevel < pets.GetPetMaxSkillLevel(pet.petid).value_or(0);
  if (canLearn && GrowthDice::Roll(world) < growth.SkillChance(pet, foods)) ++pet.skilllevel;
  return Json::Object({{"luck", luck.name},
                       {"newlevel", pet.level},
                       {"newexp", pet.exp},
                       {"skilllevel", pet.skilllevel},
                       {"newgold", account.player.gold}});
}

Json ReincarPet(World& world, Account& account, const Request& request) {
  const GrowthUtils growth(world.data);
  const utils::PetUtils pets(world.data);
  const std::vector<PetInstance> materials = TakeOut(account.pets, request.Uids("material"));
  PetInstance& pet = Existing(account.pets, request.Int("petuid"));
  Require(pets.CanPetReincar(pet) && pet.level >= pets.GetPetMaxLevel(pet.petid));
  RequireKinds(materials, &PetInstance::petid, growth.ReincarnationMaterials(pet.petid));
  Pay(account.player.gold, growth.ReincarnationCost(pet));
  pet = growth.Reincarnated(pet);
  return Json::Object({{"petid", pet.petid}, {"newgold", account.player.gold}});
}

/// The fate of a card or of a hero.
struct HeldFate {
  int &fateid, &exp;
};

/// Refuses a fate without a next rank.
HeldFate GrowingFate(World& world, Account& account, const Request& request) {
  const auto held = [&]() -> HeldFate {
    if (request.Has("fateuid")) {
      FateInstance& card = Existing(account.fates, request.Int("fateuid"));
      return {card.fateid, card.exp};
    }
    PetInstance& pet = Existing(account.pets, request.Int("petuid"));
    return {pet.fateid, pet.fateexp};
  }();
  Require(utils::FateUtils(world.data).CanFateLvlup(held.fateid));
  return held;
}

Json FateEnhance(World& world, Account& account, const Request& request) {
  const utils::FateUtils fates(world.data);
  const std::vector<FateInstance> foods = TakeFoods(account.fates, request);
  const HeldFate fate = GrowingFate(world, account, request);
  Pay(account.player.gold, GrowthUtils(world.data).EnhanceCost(fate.fateid, foods.size()));

  const Luck luck = RollLuck(world);
  double exp = fate.exp;
  for (const FateInstance& food : foods) exp += fates.GetFeedExp(food.fateid) * luck.factor;
  fate.exp = std::min(utils::FloorToInt(exp), fates.GetRankExp(fate.fateid));
  return Json::Object({{"luck", luck.name}, {"newexp", fate.exp}, {"newgold", account.player.gold}});
}

Json UpgradeFate(World& world, Account& account, const Request& request) {
  const utils::FateUtils fates(world.data);
  const std::vector<FateInstance> materials = TakeOut(account.fates, request.Uids("food"));
  const HeldFate fate = GrowingFate(world, account, request);
  Require(fate.exp >= fates.GetRankExp(fate.fateid));
  RequireKinds(materials, &FateInstance::fateid, fates.GetFateInfo(fate.fateid)->materials);
  Pay(account.player.gold, GrowthUtils(world.data).RankUpCost(fate.fateid));
  fate.fateid = fates.GetFateReincarID(fate.fateid);
  fate.exp = 0;
  return Json::Object({{"newgold", account.player.gold}});
}

/// The fate itself when it is the first of its line.
int RankBelow(const utils::GameData& data, int fateid) {
  for (const auto& [id, fate] : data.Fates()) {
    if (fate.nexRankID == fateid) return id;
  }
  return fateid;
}

Json Transfer(World& world, Account& account, const Request& request, int fateid, int exp) {
  PetInstance& pet = Existing(account.pets, request.Int("topet"));
  Require(fateid != utils::kNone && fateid != pet.fateid);
  Pay(account.player.gold, world.data.Constant("FATE_TRANSFER_GOLD"));
  const bool whole = GrowthDice::Roll(world) < GrowthUtils(world.data).TransferChance(fateid);
  pet.fateid = whole ? fateid : RankBelow(world.data, fateid);
  pet.fateexp = exp;
  return Json::Object({{"result", whole ? "big" : "small"}, {"fateid", pet.fateid}, {"newgold", account.player.gold}});
}

Json TransferFromCard(World& world, Account& account, const Request& request) {
  const FateInstance card = TakeOut(account.fates, {request.Int("fateuid")}).front();
  return Transfer(world, account, request, card.fateid, card.exp);
}

Json TransferFromPet(World& world, Account& account, const Request& request) {
  const PetInstance giver = TakeOut(account.pets, {request.Int("frompet")}).front();
  Require(!account.InTeam(giver.uid));
  return Transfer(world, account, request, giver.fateid, giver.fateexp);
}

// A team may name a hero that is gone: a reincarnation takes its materials also out of teams.
Json SetTeamAll(World&, Account& account, const Request& request) {
  const int number = request.Int("teamid");
  const utils::Team team = request.Ints("teamlist");
  Require(number >= 1 && number <= utils::kTeamCount && std::ssize(team) == utils::kTeamSize);
  for (const int uid : team) {
    Require(uid == utils::kNone || (uid >= 0 && std::ranges::count(team, uid) == 1));
    // The report of this step of the tutorial is always dropped behind this very request.
    const PetInstance* pet = utils::Find(account.pets, uid);
    if (number == 1 && account.tutstep == TUT_STEP::TEAM_FORMATION && pet && pet->petid == TUT_ID::TEAM_FORMATION) {
      account.tutstep = TUT_STEP::HERO_UPGRADE;
    }
  }
  account.player.teams[number - 1] = team;
  return {};
}

}  // namespace

void AddGrowth(Routes& routes) {
  Answer(routes, "pets/upgrade_pet.php", UpgradePet);
  Answer(routes, "pets/reincar_pet.php", ReincarPet);
  Answer(routes, "fate/fateenhance.php", FateEnhance);
  Answer(routes, "fate/upgrade_fate.php", UpgradeFate);
  Answer(routes, "fate/transfer_fate_from_card.php", TransferFromCard);
  Answer(routes, "fate/transfer_fate_from_pet.php", TransferFromPet);
  Answer(routes, "user/set_team_all.php", SetTeamAll);
}

}  // namespace server
