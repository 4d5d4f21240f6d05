// How a record, a request or a reply names its fields: a plain struct whose members are the fields, listed once more
// in ORBFATE_FIELDS in the order in which they go on the wire. A member's name is the field's name, so renaming it
// renames the field on both sides. Plain preprocessor and templates, so that the rules' records declare their fields
// as the protocol's structs do; the protocol reads and writes them.
#pragma once

#include <string_view>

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
#define ORBFATE_FIELDS(...) ORBFATE_FORM(Fields, __VA_ARGS__)

/// The same for a struct that adds fields to a declared base: the base's fields come first, then these.
#define ORBFATE_FIELDS_AFTER(Base, ...)                  \
  using DeclaredBase = Base;                             \
  template <class Self, class Visitor>                   \
  static void VisitFields(Self& self, Visitor&& visit) { \
    Base::VisitFields(self, visit);                      \
    ORBFATE_FOR_EACH(ORBFATE_VISIT_FIELD, __VA_ARGS__)   \
  }

/// Another list of the members, for a form of the record besides its fields, such as a text of numbers joined by
/// ";": VisitName calls visit(name, member) for each, in the form's order.
#define ORBFATE_FORM(Name, ...)                          \
  template <class Self, class Visitor>                   \
  static void Visit##Name(Self& self, Visitor&& visit) { \
    (void)self;                                          \
    (void)visit;                                         \
    ORBFATE_FOR_EACH(ORBFATE_VISIT_FIELD, __VA_ARGS__)   \
  }

/// A field that may also arrive under a second name; when it does, the second stands for it. It goes under its first.
#define ORBFATE_SECOND_NAME(member, second)                               \
  static constexpr std::string_view SecondNameOf(std::string_view name) { \
    (void)sizeof(member);                                                 \
    return name == #member ? #second : "";                                \
  }

/// The struct's fields that have a second name go under it; either name is read.
#define ORBFATE_WRITES_SECOND_NAMES static constexpr bool kWritesSecondNames = true;

/// The struct reads as absent unless every one of its fields is there.
#define ORBFATE_WHOLE_OR_ABSENT static constexpr bool kWholeOrAbsent = true;

/// The struct's bool members go as 1 and 0, rather than as true and false.
#define ORBFATE_FLAGS_AS_NUMBERS static constexpr bool kFlagsAsNumbers = true;

/// The struct's members go only when they are not empty or 0, and are read as empty or 0 when they are absent.
#define ORBFATE_LEAVE_OUT_EMPTY static constexpr bool kLeavesOutEmpty = true;

namespace utils::fields {

/// What the declaration of the struct that holds a field says of it, by the marks above.
template <class Owner>
constexpr std::string_view SecondNameOf(std::string_view name) {
  if constexpr (requires { Owner::SecondNameOf(name); }) return Owner::SecondNameOf(name);
  return {};
}
template <class Owner>
constexpr bool FlagsAsNumbers() {
  if constexpr (requires { Owner::kFlagsAsNumbers; }) return Owner::kFlagsAsNumbers;
  return false;
}
template <class Owner>
constexpr bool WritesSecondNames() {
  if constexpr (requires { Owner::kWritesSecondNames; }) return Owner::kWritesSecondNames;
  return false;
}
template <class Owner>
constexpr bool WholeOrAbsent() {
  if constexpr (requires { Owner::kWholeOrAbsent; }) return Owner::kWholeOrAbsent;
  return false;
}
template <class Owner>
constexpr bool LeavesOutEmpty() {
  if constexpr (requires { Owner::kLeavesOutEmpty; }) return Owner::kLeavesOutEmpty;
  return false;
}

}  // namespace utils::fields
