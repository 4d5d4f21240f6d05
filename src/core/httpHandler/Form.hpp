// The body of a request: name=value items joined by "&", in the order in which they are added.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "rules/utils/stringtools.hpp"

namespace core {

class Form {
 public:
  /// Goes as it is, so it must be a number or a text of the game's own making.
  template <class Value>
  Form& Add(std::string_view name, const Value& value) {
    body_ += fmt::format("{}{}={}", body_.empty() ? "" : "&", name, value);
    return *this;
  }
  /// For whatever the player typed or a reply brought.
  Form& Typed(std::string_view name, std::string_view text) { return Add(name, utils::url_encode(text)); }
  /// Joined by a raw ";".
  template <class Items>
  Form& List(std::string_view name, const Items& items) {
    return Add(name, fmt::format("{}", fmt::join(items, ";")));
  }

  const std::string& Body() const { return body_; }

 private:
  std::string body_;
};

}  // namespace core
