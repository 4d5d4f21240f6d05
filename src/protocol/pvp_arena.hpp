// The operations of the arena.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using ArenaOperations = OperationList<>;

}  // namespace protocol
