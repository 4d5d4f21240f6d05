// The field lists of requests, replies and records (rules/utils/Fields.hpp), and what the protocol asks of them.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "rules/utils/Fields.hpp"

namespace protocol {

struct NoVisitor {
  template <class Value>
  void operator()(const char*, Value&) const {}
};

/// A struct that lists its fields with ORBFATE_FIELDS.
template <class Type>
concept Declared = requires(Type& value) {
  Type::VisitFields(value, NoVisitor{});
};

/// The name under which a declared struct's member goes on the wire: `FieldName(&Signed::pwd)` is "pwd".
template <Declared Type, class Member>
std::string_view FieldName(Member Type::*member) {
  Type probe{};
  std::string_view found;
  Type::VisitFields(probe, [&](std::string_view name, auto& value) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, Member>) {
      if (&value == &(probe.*member)) found = name;
    }
  });
  return found;
}

}  // namespace protocol
