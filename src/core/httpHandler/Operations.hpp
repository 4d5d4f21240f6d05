// Posting an operation of the protocol: its request goes as its declaration writes it, with the session filled in,
// and its callback gets the reply or the refusal read by the same declaration.
#pragma once

#include <functional>

#include "core/httpHandler/Answer.hpp"
#include "core/httpHandler/HttpHandler.hpp"
#include "core/localdata/LocalData.hpp"

namespace core {

/// The form of a request, signed when its declaration says so.
template <protocol::Operation Op>
std::string FormOf(const LocalData& local, typename Op::Request request) {
  if constexpr (protocol::SignedRequest<typename Op::Request>)
    static_cast<protocol::Signed&>(request.session) = local.Session();
  return protocol::EncodeForm(request);
}

template <protocol::Operation Op>
constexpr HttpHandler::Repeat RepeatOf() {
  return protocol::Fetch<Op> ? HttpHandler::Repeat::kNewKey : HttpHandler::Repeat::kSameKey;
}

/// False when another request is in flight; the request is then dropped, and never calls back.
template <protocol::Operation Op>
bool Send(HttpHandler& http, const LocalData& local, const typename Op::Request& request, OnAnswer<Op> onAnswer = {},
          bool alwaysRetry = false) {
  HttpHandler::OnReply onReply;
  if (onAnswer) onReply = [onAnswer = std::move(onAnswer)](const Reply& reply) { onAnswer(ReadAnswer<Op>(reply)); };
  return http.SendRequest(Op::kPath, FormOf<Op>(local, request), std::move(onReply), alwaysRetry, RepeatOf<Op>());
}

}  // namespace core
