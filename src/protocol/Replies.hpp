// A reply's fields as a JSON object, and back, by the one codec (rules/utils/RecordJson.hpp) in its form for the wire:
// an empty optional field is left out, and reading is tolerant.
#pragma once

#include "protocol/Values.hpp"
#include "rules/utils/RecordJson.hpp"

namespace protocol {

namespace json = utils::json;

template <Declared Reply>
platform::Json EncodeReply(const Reply& reply) {
  return json::Write(reply);
}

/// Never fails: what cannot be read keeps its declared value.
template <Declared Reply>
Reply DecodeReply(const platform::Json& fields) {
  Reply reply;
  json::Read(fields, reply);
  return reply;
}

}  // namespace protocol
