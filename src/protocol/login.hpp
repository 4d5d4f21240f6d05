// The operations of patches, registration and logging in.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using LoginOperations = OperationList<>;

}  // namespace protocol
