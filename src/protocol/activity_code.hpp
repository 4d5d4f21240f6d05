// The operations of the activity and invitation codes.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using ActivityCodeOperations = OperationList<>;

}  // namespace protocol
