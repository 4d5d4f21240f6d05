// fragment/: heroes into ash, ash into all-fit fragments, and fragments into heroes and cards.

#include "protocol/fragment.hpp"

#include "rules/utils/GrowthUtils.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using utils::FragmentUtils;
using utils::Side;

// Turns fragments and ash into other things by moving amounts between entries of the account's
// fragments, which are found by name. Combining fragments checks a plan, takes gold and fragments
// and ends here, where the hero or card is added. The two ash operations work in opposite
// directions: one spends ash on an all-fit fragment, the other gives up a hero for ash.
protocol::CombineFragment::Reply Grant(World& world, Account& account, Side side, int id) {
  if (side == Side::Pet) {
    // The result is dropped, as the lookup only has to refuse an id that the game data does not
    // hold before anything is added.
    Existing(world.data.Pets(), id);
    return {.pet = std::vector{account.AddPet(id)}, .petid = id};
  }
  Existing(world.data.Fates(), id);
  return {.fate = std::vector{account.AddFate(id)}, .fateid = id};
}

protocol::CombineFragment::Reply CombineFragment(World& world, Account& account,
                                                 const protocol::CombineFragment::Request& request) {
  const FragmentUtils rules(world.data);
  const auto kind = utils::DecodeFragmentIdFromDBString(request.type);
  // Both levels are optional: a name may fail to decode, or decode to a side without an id, and
  // neither can be combined.
  Require(kind && kind->id);
  // This reference is used again after the operator[] below, which may insert an entry, so the
  // container has to keep references valid on insertion, as std::map does.
  utils::Amount& own = Existing(account.fragments, request.type);
  utils::Amount& allFit = account.fragments[utils::get_fragement_allfit_name(kind->side)];
  const bool preferAllFit = request.use_allfit == protocol::Token::True();
  const auto plan = utils::GrowthUtils::PlanCombination(rules.getFragmentAmountRequired(kind->side, *kind->id), own,
                                                        allFit, preferAllFit);
  Require(plan.has_value());
  Pay(account.player.gold, rules.getFragmentGoldRequired(kind->side, *kind->id));
  own -= plan->normal_touse;
  allFit -= plan->allfit_touse;
  protocol::CombineFragment::Reply reply = Grant(world, account, kind->side, *kind->id);
  reply.type_used = plan->normal_touse;
  reply.allfit_used = plan->allfit_touse;
  reply.new_gold = account.player.gold;
  return reply;
}

protocol::CombineAsh::Reply CombineAsh(World&, Account& account, const protocol::CombineAsh::Request& request) {
  const std::string& type = request.type.text;
  using protocol::CombineAsh;
  Require(type == CombineAsh::kPets || type == CombineAsh::kFates);
  // Only two values pass the check above, so whatever is not kPets is kFates here.
  const Side side = type == CombineAsh::kPets ? Side::Pet : Side::Fate;
  utils::Amount& ash = account.fragments[utils::get_fragement_allfitash_name(side)];
  utils::Amount& allFit = account.fragments[utils::get_fragement_allfit_name(side)];
  Require(FragmentUtils::CanCombineAsh(ash));
  ash -= FragmentUtils::kAshPerAllFit;
  ++allFit;
  return {.new_fragment = allFit, .new_ash = ash};
}

// A lock does not protect the hero here.
protocol::DecomposePet::Reply DecomposePet(World& world, Account& account,
                                           const protocol::DecomposePet::Request& request) {
  const FragmentUtils rules(world.data);
  const int uid = request.pet_uid;
  // The kind is copied out before the erase, because the entry is gone by the time the ash is
  // worked out from it.
  const int petid = Existing(account.pets, uid).petid;
  Require(rules.CanDecomposeHero(petid, account.InTeam(uid)));
  account.pets.erase(uid);
  utils::Amount& ash = account.fragments[utils::get_fragement_allfitash_name(Side::Pet)];
  ash += rules.DecomposeCount(Side::Pet, petid);
  return {.pet_uid = uid, .new_ash = ash};
}

}  // namespace

void AddFragments(Routes& routes) {
  Serve<protocol::CombineFragment>(routes, CombineFragment);
  Serve<protocol::CombineAsh>(routes, CombineAsh);
  Serve<protocol::DecomposePet>(routes, DecomposePet);
}

}  // namespace server
