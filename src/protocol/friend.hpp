// The operations of friends and friend requests.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using FriendOperations = OperationList<>;

}  // namespace protocol
