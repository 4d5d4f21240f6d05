// tut/: the tutorial's progress.

#include "protocol/tut.hpp"

#include "rules/utils/Accounts.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

// Reports may skip a step or come twice, so the step only rises.
protocol::Nothing StepComplete(World&, Account& account, const protocol::StepComplete::Request& request) {
  const int step = request.step;
  Require(step >= TUT_STEP::WELCOME1 && step <= TUT_STEP::BIND_ACC + 1);
  account.tutstep = std::max(account.tutstep, step);
  return {};
}

// Only once, and only before the tutorial has begun: the chosen hero takes the lead of the first team.
protocol::ChoosePet::Reply ChoosePet(World&, Account& account, const protocol::ChoosePet::Request& request) {
  const int petid = request.petid;
  Require(account.tutstep == TUT_STEP::WELCOME1 && std::ranges::count(utils::kFirstHeroes, petid) > 0);
  account.tutstep = TUT_STEP::LEAD_BATTLE_1;
  const utils::PetInstance& chosen = account.AddPet(petid);
  utils::Team& team = account.player.teams.front();
  team.resize(utils::kTeamSize, utils::kNone);
  team.front() = chosen.uid;
  return {.pets = {chosen}};
}

}  // namespace

void AddTutorial(Routes& routes) {
  Serve<protocol::StepComplete>(routes, StepComplete);
  Serve<protocol::ChoosePet>(routes, ChoosePet);
}

}  // namespace server
