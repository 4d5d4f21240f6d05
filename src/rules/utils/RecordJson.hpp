// The one codec between declared records (rules/utils/Fields.hpp) and JSON, for the protocol's requests and replies,
// the server's stored records and the saved battle. A record is an object of its fields under their members' names.
//
// Writing: an empty optional is left out, or goes as null in the stored form; a Bit goes as 1 or 0, a Flag as 1, a
// Nullable as null when empty, an enum as its number; an Inline record's fields stand among those of its holder; a
// map is an object keyed by the map's keys as text; a set and an array go as lists, a variant as the kind it holds,
// and a Token as its text. A kind that the codec does not know fails to compile, written or read alike.
// The stored form keeps a record that has a text of its own (FromText and ToText, a hero or a fate card) as that text.
//
// Reading is tolerant, as the game must be of any server: a number may arrive as text, and what is absent or of
// another kind keeps its value (an optional one is empty). Read answers whether every field was there with a value of
// its kind, so that a file that must be whole, such as the saved battle, can refuse one that is not, and
// ReadFindingMistyped names the members that were there with a value of another kind. A record that says
// ORBFATE_WHOLE_OR_ABSENT reads as absent unless it is whole, one that says ORBFATE_LEAVE_OUT_EMPTY reads an absent
// member as empty, and one with an AfterReading hook is given it once read. A platform::Json member is taken as it is.
#pragma once

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Json.hpp"
#include "rules/utils/Fields.hpp"

namespace utils::json {

using platform::Json;

/// Where the JSON goes: a request or a reply, or the server's store.
enum class Form { Wire, Stored };

template <class Type>
struct IsInline : std::false_type {};
template <class Type>
struct IsInline<Inline<Type>> : std::true_type {};
template <class Type>
struct IsNullable : std::false_type {};
template <class Type>
struct IsNullable<Nullable<Type>> : std::true_type {};
template <class Type>
struct IsVariant : std::false_type {};
template <class... Kinds>
struct IsVariant<std::variant<Kinds...>> : std::true_type {};
template <class Type>
struct IsList : std::false_type {};
template <class Item>
struct IsList<std::vector<Item>> : std::true_type {};
template <class Item>
struct IsList<std::set<Item>> : std::true_type {};
template <class Item, std::size_t kSize>
struct IsList<std::array<Item, kSize>> : std::true_type {};
template <class Type>
struct IsArray : std::false_type {};
template <class Item, std::size_t kSize>
struct IsArray<std::array<Item, kSize>> : std::true_type {};
template <class Type>
struct IsMap : std::false_type {};
template <class Key, class Item>
struct IsMap<std::map<Key, Item>> : std::true_type {};

template <class Type>
concept HasText = requires(const Type& value) {
  Type::FromText(value.ToText());
};

template <class Type>
constexpr bool WholeOrAbsent() {
  if constexpr (requires { Type::kWholeOrAbsent; }) return Type::kWholeOrAbsent;
  return false;
}
template <class Type>
constexpr bool LeavesOutEmpty() {
  if constexpr (requires { Type::kLeavesOutEmpty; }) return Type::kLeavesOutEmpty;
  return false;
}

template <Form kForm = Form::Wire, class Value>
Json Write(const Value& value);

template <Form kForm, class Owner>
class FieldWriter {
 public:
  template <class Value>
  void operator()(std::string_view name, const Value& value) {
    if constexpr (IsInline<Value>::value) {
      if constexpr (IsOptional<decltype(value.value)>::value) {
        if (value.value) Merge(Write<kForm>(*value.value));
      } else {
        Merge(Write<kForm>(value.value));
      }
    } else if constexpr (IsOptional<Value>::value) {
      if (value || kForm == Form::Stored) object_.Set(name, value ? Write<kForm>(*value) : Json());
    } else if constexpr (LeavesOutEmpty<Owner>()) {
      if (!IsEmpty(value)) object_.Set(name, Write<kForm>(value));
    } else {
      object_.Set(name, Write<kForm>(value));
    }
  }

  Json Take() { return std::move(object_); }

 private:
  template <class Value>
  static bool IsEmpty(const Value& value) {
    if constexpr (requires { value.empty(); }) {
      return value.empty();
    } else if constexpr (std::is_arithmetic_v<Value>) {
      return value == 0;
    } else {
      return false;
    }
  }

  void Merge(const Json& fields) {
    for (const auto& [member, item] : fields.Members()) object_.Set(member, item);
  }

  Json object_ = Json::Object();
};

/// A kind of value that the codec does not know, which fails to compile where it is written or read.
template <class Value>
constexpr bool kUnknownKind = false;

/// The kinds of value that the codec knows.
enum class Kind {
  Json,
  Text,
  Record,
  Map,
  List,
  Variant,
  Nullable,
  Flag,
  Bit,
  Token,
  String,
  Bool,
  Floating,
  Enum,
  Integer,
  /// Fails to compile, with one message.
  Unknown
};

/// The kind of a value, told apart in this one order for writing and reading alike.
template <Form kForm, class Value>
consteval Kind KindOf() {
  if constexpr (std::is_same_v<Value, Json>) {
    return Kind::Json;
  } else if constexpr (kForm == Form::Stored && HasText<Value>) {
    return Kind::Text;
  } else if constexpr (Declared<Value>) {
    return Kind::Record;
  } else if constexpr (IsMap<Value>::value) {
    return Kind::Map;
  } else if constexpr (IsList<Value>::value) {
    return Kind::List;
  } else if constexpr (IsVariant<Value>::value) {
    return Kind::Variant;
  } else if constexpr (IsNullable<Value>::value) {
    return Kind::Nullable;
  } else if constexpr (std::is_same_v<Value, Flag>) {
    return Kind::Flag;
  } else if constexpr (std::is_same_v<Value, Bit>) {
    return Kind::Bit;
  } else if constexpr (std::is_same_v<Value, Token>) {
    return Kind::Token;
  } else if constexpr (std::is_same_v<Value, std::string>) {
    return Kind::String;
  } else if constexpr (std::is_same_v<Value, bool>) {
    return Kind::Bool;
  } else if constexpr (std::is_floating_point_v<Value>) {
    return Kind::Floating;
  } else if constexpr (std::is_enum_v<Value>) {
    return Kind::Enum;
  } else if constexpr (std::is_integral_v<Value>) {
    return Kind::Integer;
  } else {
    static_assert(kUnknownKind<Value>, "a field of a kind that the codec does not know");
    return Kind::Unknown;
  }
}

template <Form kForm, class Value>
Json Write(const Value& value) {
  constexpr Kind kKind = KindOf<kForm, Value>();
  if constexpr (kKind == Kind::Unknown) {
    return Json();
  } else if constexpr (kKind == Kind::Json) {
    return value;
  } else if constexpr (kKind == Kind::Text) {
    return value.ToText();
  } else if constexpr (kKind == Kind::Record) {
    FieldWriter<kForm, Value> writer;
    Value::VisitFields(value, writer);
    return writer.Take();
  } else if constexpr (kKind == Kind::Map) {
    Json members = Json::Object();
    for (const auto& [key, item] : value) members.Set(fmt::to_string(key), Write<kForm>(item));
    return members;
  } else if constexpr (kKind == Kind::List) {
    Json items = Json::Array();
    for (const auto& item : value) items.Push(Write<kForm>(item));
    return items;
  } else if constexpr (kKind == Kind::Variant) {
    return std::visit([](const auto& held) { return Write<kForm>(held); }, value);
  } else if constexpr (kKind == Kind::Nullable) {
    return value.value ? Write<kForm>(*value.value) : Json();
  } else if constexpr (kKind == Kind::Flag) {
    return 1;
  } else if constexpr (kKind == Kind::Bit) {
    return value ? 1 : 0;
  } else if constexpr (kKind == Kind::Token) {
    return value.text;
  } else if constexpr (kKind == Kind::Enum) {
    return static_cast<int>(value);
  } else {
    static_assert(kKind == Kind::String || kKind == Kind::Bool || kKind == Kind::Floating || kKind == Kind::Integer);
    return Json(value);
  }
}

/// Reads one value after another, and remembers whether each was there with a value of its kind.
template <Form kForm>
class Reader {
 public:
  bool Whole() const { return whole_; }
  /// The members that were there with a value of another kind, by their paths: "player.gold", "pets.5".
  const std::vector<std::string>& Mistyped() const { return mistyped_; }

  /// False, and the value untouched, when the JSON holds no value of its kind.
  template <class Value>
  bool Take(const Json& json, Value& value);

  /// A field of a declared record.
  template <class Value>
  void operator()(std::string_view name, Value& value) {
    if constexpr (IsInline<Value>::value) {
      if constexpr (IsOptional<decltype(value.value)>::value) {
        // Its holder's hook tells whether it was there.
        Reader<kForm> scratch;
        scratch.Take(*object_, value.value.emplace());
      } else {
        Take(*object_, value.value);
      }
    } else {
      const Json member = (*object_)[name];
      if constexpr (IsOptional<Value>::value) {
        typename Value::value_type read{};
        const bool there = !member.IsNull() && TakeAt(name, member, read);
        there ? void(value = std::move(read)) : value.reset();
        whole_ = whole_ && (there || member.IsNull());
      } else if (leavesOutEmpty_ && member.IsNull()) {
        // Left out because it was empty.
        value = Value{};
      } else {
        whole_ = TakeAt(name, member, value) && whole_;
      }
    }
  }

 private:
  /// Take, noting the member by its place when it is there with a value of another kind.
  template <class Place, class Value>
  bool TakeAt(const Place& place, const Json& json, Value& value) {
    const std::size_t before = mistyped_.size();
    const bool read = Take(json, value);
    for (std::size_t i = before; i < mistyped_.size(); ++i) mistyped_[i] = fmt::format("{}.{}", place, mistyped_[i]);
    if (!read && !json.IsNull()) mistyped_.push_back(fmt::to_string(place));
    return read;
  }

  template <std::size_t kIndex = 0, class... Kinds>
  static bool TakeKind(const Json& json, std::variant<Kinds...>& value) {
    if constexpr (kIndex < sizeof...(Kinds)) {
      Reader<kForm> trial;
      std::variant_alternative_t<kIndex, std::variant<Kinds...>> held{};
      if (trial.Take(json, held) && trial.Whole()) return value = std::move(held), true;
      return TakeKind<kIndex + 1>(json, value);
    }
    return false;
  }

  const Json* object_ = nullptr;
  bool leavesOutEmpty_ = false;
  bool whole_ = true;
  std::vector<std::string> mistyped_;
};

template <Form kForm>
template <class Value>
bool Reader<kForm>::Take(const Json& json, Value& value) {
  constexpr Kind kKind = KindOf<kForm, Value>();
  if constexpr (kKind == Kind::Unknown) {
    return false;
  } else if constexpr (kKind == Kind::Json) {
    value = json;
    return true;
  } else if constexpr (kKind == Kind::Text) {
    const auto text = json.AsText();
    const auto read = text ? Value::FromText(*text) : std::nullopt;
    if (read) value = *read;
    return read.has_value();
  } else if constexpr (kKind == Kind::Record) {
    if (!json.IsObject()) return false;
    Reader<kForm> fields;
    fields.object_ = &json;
    fields.leavesOutEmpty_ = LeavesOutEmpty<Value>();
    if constexpr (WholeOrAbsent<Value>()) {
      Value read = value;
      Value::VisitFields(read, fields);
      if (!fields.Whole()) return false;
      value = std::move(read);
    } else {
      Value::VisitFields(value, fields);
    }
    if constexpr (requires { Value::AfterReading(value); }) Value::AfterReading(value);
    whole_ = whole_ && fields.Whole();
    mistyped_.insert(mistyped_.end(), fields.mistyped_.begin(), fields.mistyped_.end());
    return true;
  } else if constexpr (kKind == Kind::Map) {
    if (!json.IsObject()) return false;
    value.clear();
    for (const auto& [name, item] : json.Members()) {
      typename Value::key_type key{};
      whole_ = TakeAt(name, Json(name), key) && TakeAt(name, item, value[key]) && whole_;
    }
    return true;
  } else if constexpr (kKind == Kind::List) {
    if (!json.IsArray()) return false;
    if constexpr (IsArray<Value>::value) {
      for (std::size_t index = 0; index < value.size(); ++index) {
        whole_ = TakeAt(index, json.At(index), value[index]) && whole_;
      }
    } else {
      value.clear();
      std::size_t index = 0;
      for (const Json& item : json.Items()) {
        typename Value::value_type read{};
        whole_ = TakeAt(index++, item, read) && whole_;
        value.insert(value.end(), std::move(read));
      }
    }
    return true;
  } else if constexpr (kKind == Kind::Variant) {
    return TakeKind(json, value);
  } else if constexpr (kKind == Kind::Nullable) {
    typename decltype(value.value)::value_type read{};
    const bool there = !json.IsNull() && Take(json, read);
    there ? void(value.value = std::move(read)) : value.value.reset();
    return true;
  } else if constexpr (kKind == Kind::Flag) {
    return json.IsSet();
  } else if constexpr (kKind == Kind::Bit) {
    if (json.IsNull()) return false;
    value = json.Int() == 1;
    return true;
  } else if constexpr (kKind == Kind::Token || kKind == Kind::String) {
    const auto text = json.AsText();
    if (!text) return false;
    if constexpr (kKind == Kind::Token) {
      value.text = *text;
    } else {
      value = *text;
    }
    return true;
  } else if constexpr (kKind == Kind::Bool) {
    if (json.IsNull()) return false;
    value = json.Bool();
    return true;
  } else if constexpr (kKind == Kind::Floating) {
    const auto number = json.AsNumber();
    if (number) value = static_cast<Value>(*number);
    return number.has_value();
  } else if constexpr (kKind == Kind::Enum) {
    const auto number = json.AsInt();
    if (number) value = static_cast<Value>(*number);
    return number.has_value();
  } else {
    static_assert(kKind == Kind::Integer);
    // A 32-bit field refuses what does not fit, rather than wrap.
    std::optional<std::int64_t> number;
    if constexpr (sizeof(Value) <= sizeof(int)) {
      if (const auto whole = json.AsInt()) number = *whole;
    } else {
      number = json.AsInt64();
    }
    if (number) value = static_cast<Value>(*number);
    return number.has_value();
  }
}

/// Whether the JSON held the value whole: every field there, with a value of its kind. What it lacks keeps its value.
template <Form kForm = Form::Wire, class Value>
bool Read(const Json& json, Value& value) {
  Reader<kForm> reader;
  return reader.Take(json, value) && reader.Whole();
}

/// Reads as Read does, and answers the members that were there with a value of another kind, by their paths; the
/// value itself when it was of another kind is "(the record)".
template <Form kForm = Form::Wire, class Value>
std::vector<std::string> ReadFindingMistyped(const Json& json, Value& value) {
  Reader<kForm> reader;
  std::vector<std::string> mistyped;
  if (!reader.Take(json, value) && !json.IsNull()) mistyped.push_back("(the record)");
  mistyped.insert(mistyped.end(), reader.Mistyped().begin(), reader.Mistyped().end());
  return mistyped;
}

}  // namespace utils::json
