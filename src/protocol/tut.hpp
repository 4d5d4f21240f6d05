// The operations of the tutorial's steps.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using TutorialOperations = OperationList<>;

}  // namespace protocol
