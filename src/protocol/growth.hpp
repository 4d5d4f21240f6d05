// The operations of feeding, reincarnation, the fates' growth and the teams.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using GrowthOperations = OperationList<>;

}  // namespace protocol
