// The header by which a server can tell a request that is posted again from a new one with the same fields.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace repository {

constexpr const char* kRequestKeyHeader = "Idempotency-Key";

/// What tells one operation from another: a form's body without its session hash `pwd`, which a new login in between
/// changes although the player asks for the same thing again.
inline std::string WithoutSessionHash(std::string_view body) {
  std::string kept;
  while (!body.empty()) {
    const std::string_view item = body.substr(0, body.find('&'));
    body.remove_prefix(std::min(body.size(), item.size() + 1));
    if (item.starts_with("pwd=")) continue;
    kept += kept.empty() ? "" : "&";
    kept += item;
  }
  return kept;
}

}  // namespace repository
