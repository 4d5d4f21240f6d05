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

}  // namespace

void AddTutorial(Routes& routes) { routes["tut/step_complete.php"] = StepComplete; }

}  // namespace server
