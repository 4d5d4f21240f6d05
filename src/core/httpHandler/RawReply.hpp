// What a request's callback gets: a success, a refusal ("user_input_error"), or a request that was lost.
#pragma once

#include "platform/Json.hpp"

namespace core {

class RawReply : public platform::Json {
 public:
  enum class Outcome { kSucceeded, kRefused, kLost };

  RawReply(const platform::Json& fields, bool succeeded)
      : Json(fields), outcome_(succeeded ? Outcome::kSucceeded : Outcome::kRefused) {}
  /// No reply that the game could read: failed after its retries, unreadable, refused for the network or the session,
  /// or dropped while another request was in flight.
  static RawReply Lost() { return RawReply(); }

  bool Succeeded() const { return outcome_ == Outcome::kSucceeded; }
  bool IsLost() const { return outcome_ == Outcome::kLost; }

 private:
  RawReply() : outcome_(Outcome::kLost) {}

  Outcome outcome_;
};

}  // namespace core
