// A reply that the request client hands over, a success, a refusal or a loss, read by its operation's declaration.
#pragma once

#include <functional>

#include "core/httpHandler/RawReply.hpp"
#include "protocol/Operation.hpp"

namespace core {

template <protocol::Operation Op>
using OnAnswer = std::function<void(const protocol::AnswerOf<Op>&)>;

template <protocol::Operation Op>
protocol::AnswerOf<Op> ReadAnswer(const RawReply& reply) {
  using Answer = protocol::AnswerOf<Op>;
  if (reply.IsLost()) return Answer(protocol::Unanswered{});
  return reply.Succeeded() ? Answer(protocol::DecodeReply<typename Op::Reply>(reply))
                           : Answer(protocol::DecodeReply<typename Op::Refusal>(reply));
}

}  // namespace core
