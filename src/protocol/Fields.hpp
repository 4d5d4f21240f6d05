// The field lists of requests, replies and records (rules/utils/Fields.hpp), and what the protocol asks of them.
#pragma once

#include <concepts>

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

}  // namespace protocol
