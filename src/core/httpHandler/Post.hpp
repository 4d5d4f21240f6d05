// The one way in which the game posts an operation of the protocol to its server. The session, the key and the reading
// of the answer are chosen here, by the operation's declaration, for the pages and for the rest of the game alike.
#pragma once

#include <concepts>
#include <functional>

#include "core/httpHandler/Answer.hpp"
#include "core/httpHandler/HttpHandler.hpp"

namespace core {

/// An operation whose request goes as a form: every one that the request client posts. One that goes as JSON does
/// not pass (see PostJson).
template <class Op>
concept FormOperation = protocol::Operation<Op> && !protocol::JsonRequest<Op>;

/// False when another request is in flight; the request is then dropped, and the callback hears that it was lost. The
/// request goes as its declaration writes it, with the session that `session()` gives when it is signed. A fetch goes
/// with a new key each time, any other operation with its key until a reply to it has been read. The callback gets the
/// reply or the refusal, read by the same declaration, or the loss.
template <FormOperation Op, std::invocable Session>
bool Post(HttpHandler& http, const Session& session, typename Op::Request request, OnAnswer<Op> onAnswer = {},
          bool alwaysRetry = false) {
  if constexpr (protocol::SignedRequest<typename Op::Request>) {
    static_cast<protocol::Signed&>(request.session) = session();
  }
  HttpHandler::OnReply onReply;
  if (onAnswer) onReply = [onAnswer = std::move(onAnswer)](const RawReply& reply) { onAnswer(ReadAnswer<Op>(reply)); };
  constexpr auto repeat = protocol::Fetch<Op> ? HttpHandler::Repeat::kNewKey : HttpHandler::Repeat::kSameKey;
  return http.SendRequest(Op::kPath, protocol::EncodeForm(request), std::move(onReply), alwaysRetry, repeat);
}

}  // namespace core
