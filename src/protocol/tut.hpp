// The operations of the tutorial's steps.
#pragma once

#include "protocol/Operation.hpp"
#include "rules/utils/Instances.hpp"

namespace protocol {

struct StepComplete {
  static constexpr std::string_view kPath = "tut/step_complete.php";
  struct Request {
    Signed session;
    /// The step that has just begun.
    int step = 0;

    ORBFATE_FIELDS(session, step)
  };
  using Reply = Nothing;
  using Refusal = Reason;
};

struct ChoosePet {
  static constexpr std::string_view kPath = "tut/choose_hero.php";
  struct Request {
    Signed session;
    int petid = 0;

    ORBFATE_FIELDS(session, petid)
  };
  struct Reply {
    /// The chosen hero, who leads the first team.
    std::vector<utils::PetInstance> pets;

    ORBFATE_FIELDS(pets)
  };
  using Refusal = Reason;
};

using TutorialOperations = OperationList<StepComplete, ChoosePet>;

}  // namespace protocol
