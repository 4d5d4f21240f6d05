// How a record, a request or a reply names its fields: a plain struct whose members are the fields, listed once more
// in ORBFATE_FIELDS in the order in which they go on the wire. A member's name is the field's name, so renaming it
// renames the field on both sides. Plain preprocessor and templates, so that the rules' records declare their fields
// as the protocol's structs do; the one codec (rules/utils/RecordJson.hpp) writes and reads them all. Besides numbers,
// texts, lists and maps, a field may hold one of the kinds of value below, which say how it goes.
#pragma once

#include <compare>
#include <optional>
#include <string>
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

/// The struct reads as absent unless every one of its fields is there.
#define ORBFATE_WHOLE_OR_ABSENT static constexpr bool kWholeOrAbsent = true;

/// The struct's members go only when they are not empty or 0, and are read as empty or 0 when they are absent.
#define ORBFATE_LEAVE_OUT_EMPTY static constexpr bool kLeavesOutEmpty = true;

/// The name under which a declared member goes, which is its own: ORBFATE_NAME(Signed, pwd) is "pwd", and does not
/// compile once the member is renamed.
#define ORBFATE_NAME(Type, member) (static_cast<void>(&Type::member), std::string_view(#member))

namespace utils {

struct NoVisitor {
  template <class Value>
  void operator()(const char*, Value&) const {}
};

/// A struct that lists its fields with ORBFATE_FIELDS.
template <class Type>
concept Declared = requires(Type& value) {
  Type::VisitFields(value, NoVisitor{});
};

/// A flag that goes as 1 or 0, rather than as true or false; only 1 reads as set. It is a bool everywhere else.
class Bit {
 public:
  constexpr Bit(bool set = false) : set_(set) {}
  constexpr operator bool() const { return set_; }

 private:
  bool set_;
};

/// A text of the game's own making, such as a mode or a digest, which goes into a form as it is. Whatever the player
/// typed or a reply brought is a std::string, which is escaped. In JSON it is a text.
struct Token {
  std::string text;

  /// A request's flag that goes only while it is set, as this.
  static Token True() { return {"true"}; }

  auto operator<=>(const Token&) const = default;
};

/// A reply's mark, which counts when it is there with anything but null or false; it goes as 1. Declared optional,
/// it is empty when it does not count.
struct Flag {
  auto operator<=>(const Flag&) const = default;
};

/// A value that goes as null when there is none, rather than being left out.
template <class Value>
struct Nullable {
  std::optional<Value> value;
};

/// A declared struct whose fields stand among those of the object that holds it, rather than under a name of their
/// own. Its member's name goes nowhere. An optional one goes only when it is there, and is always read.
template <class Type>
struct Inline {
  Type value;
};

template <class Type>
struct IsOptional : std::false_type {};
template <class Type>
struct IsOptional<std::optional<Type>> : std::true_type {};

}  // namespace utils
