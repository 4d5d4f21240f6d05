// The operations of a battle's start, end, surrender and continue.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using BattleOperations = OperationList<>;

}  // namespace protocol
