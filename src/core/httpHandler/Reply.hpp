// What a request's callback gets: a success, or a refusal ("user_input_error").
#pragma once

#include "platform/Json.hpp"

namespace core {

class Reply : public platform::Json {
 public:
  Reply(const platform::Json& fields, bool succeeded) : Json(fields), succeeded_(succeeded) {}

  bool Succeeded() const { return succeeded_; }

  /// Takes over a 32-bit number of the reply, and leaves the target as it is when there is none.
  template <class Whole>
  void Take(std::string_view field, Whole& target) const {
    if (const auto value = (*this)[field].AsInt()) target = *value;
  }

 private:
  bool succeeded_;
};

}  // namespace core
