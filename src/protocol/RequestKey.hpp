// The header by which a server can tell a request that is posted again from a new one with the same fields, and what
// of a request's form tells one operation from another.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "protocol/Fields.hpp"
#include "protocol/Values.hpp"
#include "protocol/login.hpp"

namespace repository {

constexpr const char* kRequestKeyHeader = "Idempotency-Key";
/// The game's keys are this many lowercase hexadecimal digits: 128 bits, so that a server may tell requests apart by
/// the key alone and no two devices ever send the same one.
constexpr std::size_t kRequestKeyDigits = 32;

/// A key of the game's digits, and no longer than the game's own.
inline bool IsRequestKey(std::string_view key) {
  const auto digit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return !key.empty() && key.size() <= kRequestKeyDigits && std::ranges::all_of(key, digit);
}

/// What tells one operation from another: a form's body without the fields named `pwd`. In a signed request that is
/// the session hash, which a new login in between changes although the player asks for the same thing again. In the
/// form of login/new_account_user.php it is the password itself, so the game gives two registrations of one name that
/// differ only in the password one key while the first is unanswered; the server, which asks for no session there,
/// answers such a request again only when it is the very same post, and so registers or refuses the second afresh.
inline std::string WithoutSessionHash(std::string_view body) {
  static const std::array kLeftOut{protocol::FieldName(&protocol::Signed::pwd),
                                   protocol::FieldName(&protocol::NewAccountUser::Request::pwd)};
  std::string kept;
  while (!body.empty()) {
    const std::string_view item = body.substr(0, body.find('&'));
    body.remove_prefix(std::min(body.size(), item.size() + 1));
    const std::string_view name = item.substr(0, item.find('='));
    if (item.find('=') != item.npos && std::ranges::find(kLeftOut, name) != kLeftOut.end()) continue;
    kept += kept.empty() ? "" : "&";
    kept += item;
  }
  return kept;
}

}  // namespace repository
