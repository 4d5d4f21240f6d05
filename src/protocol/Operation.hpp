// What makes an operation: its path under the server's folder, its request, its reply and its refusal. Each folder of
// paths declares its operations in a header of this folder, and Operations.hpp lists them all.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "protocol/Form.hpp"
#include "protocol/Replies.hpp"
#include "protocol/Values.hpp"

namespace protocol {

template <class Op>
concept Operation = requires {
  { Op::kPath } -> std::convertible_to<std::string_view>;
  requires Declared<typename Op::Request>;
  requires Declared<typename Op::Reply>;
  requires Declared<typename Op::Refusal>;
};

/// A request that carries the user id and the session hash, which the client fills in and the server checks.
template <class Request>
concept SignedRequest = requires(Request& request) {
  requires std::derived_from<std::remove_cvref_t<decltype(request.session)>, Signed>;
};

/// An operation whose request goes as a JSON object, written and read as a reply is, instead of a form.
template <class Op>
concept JsonRequest = Operation<Op> && requires {
  requires Op::kJsonRequest;
};

/// An operation that fetches what the server holds, and at most settles what time has brought, which asking again
/// does not do twice. It is never a repeat: asked for again after a reply that the game did not read, it goes with a
/// new key and is answered afresh, since the first answer may be out of date by then.
template <class Op>
concept Fetch = Operation<Op> && requires {
  requires Op::kFetch;
};

template <Operation Op>
using AnswerOf = Answer<typename Op::Reply, typename Op::Refusal>;

template <Operation... Ops>
struct OperationList {};

}  // namespace protocol
