// The operations of the other edition's account and its points.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using PointExchangeOperations = OperationList<>;

}  // namespace protocol
