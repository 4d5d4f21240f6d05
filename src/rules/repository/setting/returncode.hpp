// The codes that a reply's `ret` stands for.
#pragma once

namespace repository {

enum class ReturnCode { success = 1, no_net_work, db_busy, user_auth_fail, user_input_error, version_old };

}  // namespace repository
