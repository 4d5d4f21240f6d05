// The operations of fetching a category of the player's data.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using SynchronizationOperations = OperationList<>;

}  // namespace protocol
