// The operations of the device's registration for notifications.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using NotificationOperations = OperationList<>;

}  // namespace protocol
