// Posting an operation of the protocol from the game's own code, with the session of the player's data; and the one
// operation whose request goes as JSON, past the request client.
#pragma once

#include <functional>
#include <string_view>

#include "core/httpHandler/Post.hpp"
#include "core/localdata/LocalData.hpp"
#include "platform/Network.hpp"

namespace core {

/// As Post, signed with the player's session.
template <FormOperation Op>
bool Send(HttpHandler& http, const LocalData& local, const typename Op::Request& request, OnAnswer<Op> onAnswer = {},
          bool alwaysRetry = false) {
  return Post<Op>(
      http, [&local] { return local.Session(); }, request, std::move(onAnswer), alwaysRetry);
}

/// An operation whose request goes as a JSON object, to the server at `address`: without a session, a key or a
/// return code. The callback gets the reply as the declaration reads it; what cannot be read keeps its declared value.
template <protocol::JsonRequest Op>
platform::Task PostJson(platform::Network& network, std::string_view address, const typename Op::Request& request,
                        std::function<void(const typename Op::Reply&)> onReply) {
  return network.Send({.method = "POST",
                       .url = std::string(address) + std::string(Op::kPath),
                       .body = protocol::EncodeReply(request).Dump(),
                       .headers = {{"Content-Type", "application/json"}, {"Accept-Language", "en-US"}}},
                      [onReply = std::move(onReply)](const platform::HttpResponse& response) {
                        const auto fields = platform::Json::Parse(response.body).value_or(platform::Json());
                        onReply(protocol::DecodeReply<typename Op::Reply>(fields));
                      });
}

}  // namespace core
