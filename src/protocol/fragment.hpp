// The operations of combining and decomposing fragments.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using FragmentOperations = OperationList<>;

}  // namespace protocol
