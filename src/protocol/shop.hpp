// The operations of the draws, the stamina refill and the larger bags.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using ShopOperations = OperationList<>;

}  // namespace protocol
