// The operations of the login stamps.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using CountdownOperations = OperationList<>;

}  // namespace protocol
