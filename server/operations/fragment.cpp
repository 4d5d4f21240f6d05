// fragment/: heroes into ash, ash into all-fit fragments, and fragments into heroes and cards.

#include "rules/utils/GrowthUtils.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using utils::FragmentUtils;
using utils::Side;

Json Grant(World& world, Account& account, Side side, int id) {
  if (side == Side::Pet) {
    Existing(world.data.Pets(), id);
    return Json::Object({{"pet", Json::Array({account.AddPet(id).ToRecord()})}, {"petid", id}});
  }
  Existing(world.data.Fates(), id);
  return Json::Object({{"fate", Json::Array({account.AddFate(id).ToRecord()})}, {"fateid", id}});
}

Json CombineFragment(World& world, Account& account, const Request& request) {
  const FragmentUtils rules(world.data);
  const auto kind = utils::DecodeFragmentIdFromDBString(request.Text("type"));
  Require(kind && kind->id);
  int& own = Existing(account.fragments, request.Text("type"));
  int& allFit = account.fragments[utils::get_fragement_allfit_name(kind->side)];
  const bool preferAllFit = request.Has("use_allfit") && request.Text("use_allfit") == "true";
  const auto plan = utils::GrowthUtils::PlanCombination(rules.getFragmentAmountRequired(kind->side, *kind->id), own,
                                                        allFit, preferAllFit);
  Require(plan.has_value());
  Pay(account.player.gold, rules.getFragmentGoldRequired(kind->side, *kind->id));
  own -= static_cast<int>(plan->normal_touse);
  allFit -= static_cast<int>(plan->allfit_touse);
  return Grant(world, account, kind->side, *kind->id)
      .Set("type_used", plan->normal_touse)
      .Set("allfit_used", plan->allfit_touse)
      .Set("new_gold", account.player.gold);
}

Json CombineAsh(World&, Account& account, const Request& request) {
  const std::string& type = request.Text("type");
  Require(type == "pet" || type == "fate");
  const Side side = type == "pet" ? Side::Pet : Side::Fate;
  int& ash = account.fragments[utils::get_fragement_allfitash_name(side)];
  int& allFit = account.fragments[utils::get_fragement_allfit_name(side)];
  Require(ash >= FragmentUtils::kAshPerAllFit);
  ash -= FragmentUtils::kAshPerAllFit;
  ++allFit;
  return Json::Object({{"new_fragment", allFit}, {"new_ash", ash}});
}

// A lock does not protect the hero here.
Json DecomposePet(World& world, Account& account, const Request& request) {
  const FragmentUtils rules(world.data);
  const int uid = request.Int("pet_uid");
  const int petid = Existing(account.pets, uid).petid;
  Require(rules.CanDecompose(Side::Pet, petid) && !account.InTeam(uid));
  account.pets.erase(uid);
  int& ash = account.fragments[utils::get_fragement_allfitash_name(Side::Pet)];
  ash += rules.DecomposeCount(Side::Pet, petid);
  return Json::Object({{"pet_uid", uid}, {"new_ash", ash}});
}

}  // namespace

void AddFragments(Routes& routes) {
  Answer(routes, "fragment/combine_fragment.php", CombineFragment);
  Answer(routes, "fragment/combine_ash.php", CombineAsh);
  Answer(routes, "fragment/decompose_pet.php", DecomposePet);
}

}  // namespace server
