// What a request's callback gets: a success, or a refusal ("user_input_error").
#pragma once

#include "platform/Json.hpp"

namespace core {

class RawReply : public platform::Json {
 public:
  RawReply(const platform::Json& fields, bool succeeded) : Json(fields), succeeded_(succeeded) {}

  bool Succeeded() const { return succeeded_; }

 private:
  bool succeeded_;
};

}  // namespace core
