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

/// The request as it goes, with the session that `session()` gives when it is signed.
template <FormOperation Op, std::invocable Session>
std::string Body(const Session& session, typename Op::Request request) {
  if constexpr (protocol::SignedRequest<typename Op::Request>) {
    static_cast<protocol::Signed&>(request.session) = session();
  }
  return protocol::EncodeForm(request);
}

/// False when another request is in flight; the request is then dropped, and the callback hears that it was lost. The
/// request goes as its declaration writes it, with the session that `session()` gives when it is signed. A fetch goes
/// with a new key each time, any other operation with its key until a reply to it has been read. The callback gets the
/// reply or the refusal, read by the same declaration, or the loss.
template <FormOperation Op, std::invocable Session>
bool Post(HttpHandler& http, const Session& session, typename Op::Request request, OnAnswer<Op> onAnswer = {},
          bool alwaysRetry = false) {
  HttpHandler::OnReply onReply;
  if (onAnswer) onReply = [onAnswer = std::move(onAnswer)](const RawReply& reply) { onAnswer(ReadAnswer<Op>(reply)); };
  constexpr auto repeat = protocol::Fetch<Op> ? HttpHandler::Repeat::kNewKey : HttpHandler::Repeat::kSameKey;
  return http.SendRequest(Op::kPath, Body<Op>(session, std::move(request)), std::move(onReply), alwaysRetry, repeat);
}

/// Whether this request, signed as Post signs it, went out and its reply has not been read: asked for again, it goes
/// with its first key, and the server may already have acted on it. Never for a fetch.
template <FormOperation Op, std::invocable Session>
bool AwaitsReply(const HttpHandler& http, const Session& session, typename Op::Request request) {
  return http.AwaitsReply(Op::kPath, Body<Op>(session, std::move(request)));
}

}  // namespace core
