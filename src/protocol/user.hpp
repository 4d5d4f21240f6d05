// The operations of the account, the nickname, helpers and the PvP data.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using UserOperations = OperationList<>;

}  // namespace protocol
