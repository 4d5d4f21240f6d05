// tut/: the tutorial's progress.

#include "server/Routes.hpp"

namespace server {
namespace {

// Reports may skip a step or come twice, so the step only rises.
Json StepComplete(World&, Account& account, const Request& request) {
  const int step = request.Int("step");
  Require(step >= TUT_STEP::WELCOME1 && step <= TUT_STEP::BIND_ACC + 1);
  account.tutstep = std::max(account.tutstep, step);
  return {};
}

// Only once, and only before the tutorial has begun: the chosen hero takes the lead of the first team.
Json ChooseHero(World&, Account& account, const Request& request) {
  const int petid = request.Int("petid");
  Require(account.tutstep == TUT_STEP::WELCOME1 && (petid == 1 || petid == 5 || petid == 9));
  account.tutstep = TUT_STEP::LEAD_BATTLE_1;
  const utils::PetInstance& chosen = account.AddPet(petid);
  utils::Team& team = account.player.teams.front();
  team.resize(utils::kTeamSize, utils::kNone);
  team.front() = chosen.uid;
  return Json::Object({{"pets", Json::Array({chosen.ToRecord()})}});
}

}  // namespace

void AddTutorial(Routes& routes) {
  Answer(routes, "tut/step_complete.php", StepComplete);
  Answer(routes, "tut/choose_hero.php", ChooseHero);
}

}  // namespace server
