// The operations of the ladder.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using LadderOperations = OperationList<>;

}  // namespace protocol
