// How a request, a reply or a record of the protocol names its fields: a plain struct whose members are the fields,
// listed once more in ORBFATE_FIELDS in the order in which they go on the wire. A member's name is the field's name,
// so renaming it renames the field on both sides.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

// Calls macro(member) for each of up to 256 arguments.
#define ORBFATE_PARENS ()
#define ORBFATE_EXPAND(...) ORBFATE_EXPAND4(ORBFATE_EXPAND4(ORBFATE_EXPAND4(ORBFATE_EXPAND4(__VA_ARGS__))))
#define ORBFATE_EXPAND4(...) ORBFATE_EXPAND3(ORBFATE_EXPAND3(ORBFATE_EXPAND3(ORBFATE_EXPAND3(__VA_ARGS__))))
#define ORBFATE_EXPAND3(...) ORBFATE_EXPAND2(ORBFATE_EXPAND2(ORBFATE_EXPAND2(ORBFATE_EXPAND2(__VA_ARGS__))))
#define ORBFATE_EXPAND2(...) ORBFATE_EXPAND1(ORBFATE_EXPAND1(ORBFATE_EXPAND1(ORBFATE_EXPAND1(__VA_ARGS__))))
#define ORBFATE_EXPAND1(...) __VA_ARGS__
#define ORBFATE_FOR_EACH(macro, ...) __VA_OPT__(ORBFATE_EXPAND(ORBFATE_FOR_EACH_NEXT(macro, __VA_ARGS__)))
#define ORBFATE_FOR_EACH_NEXT(macro, first, ...) \
  macro(first) __VA_OPT__(ORBFATE_FOR_EACH_AGAIN ORBFATE_PARENS(macro, __VA_ARGS__))
#define ORBFATE_FOR_EACH_AGAIN() ORBFATE_FOR_EACH_NEXT

#define ORBFATE_VISIT_FIELD(member) visit(#member, self.member);

/// Lists the struct's fields, in their order on the wire.
#define ORBFATE_FIELDS(...)                              \
  template <class Self, class Visitor>                   \
  static void VisitFields(Self& self, Visitor&& visit) { \
    (void)self;                                          \
    (void)visit;                                         \
    ORBFATE_FOR_EACH(ORBFATE_VISIT_FIELD, __VA_ARGS__)   \
  }

/// The same for a struct that adds fields to a declared base: the base's fields come first, then these.
#define ORBFATE_FIELDS_AFTER(Base, ...)                  \
  template <class Self, class Visitor>                   \
  static void VisitFields(Self& self, Visitor&& visit) { \
    Base::VisitFields(self, visit);                      \
    ORBFATE_FOR_EACH(ORBFATE_VISIT_FIELD, __VA_ARGS__)   \
  }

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
