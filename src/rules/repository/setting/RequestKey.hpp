// The header by which a server can tell a request that is posted again from a new one with the same fields.
#pragma once

namespace repository {

constexpr const char* kRequestKeyHeader = "Idempotency-Key";

}  // namespace repository
