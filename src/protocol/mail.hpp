// The operations of the mail's attachments.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

using MailOperations = OperationList<>;

}  // namespace protocol
