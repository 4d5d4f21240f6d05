// A reply's fields as a JSON object, and back. Writing leaves out an empty optional field (and every empty or 0 field
// of a struct that says so). Reading is tolerant, as the game must be of any server: a number may arrive as text, and
// a field that is absent or of another type leaves its member as it was declared (an optional one empty); a field's
// second name stands for it when it comes. A struct that is whole or absent reads as absent when a field is missing;
// one with an AfterReading hook is given it once read (with the object too, when it asks for it). A platform::Json
// member is taken as it is. A Flag counts when it is there with anything but null or false, and a Nullable goes as
// null when it is empty.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Json.hpp"
#include "protocol/Form.hpp"
#include "protocol/Values.hpp"

namespace protocol {

/// A declared struct whose fields stand among those of the object that holds it, rather than under a name of their
/// own. Its member's name goes nowhere. An optional one goes only when it is there, and is always read.
template <class Type>
struct Inline {
  Type value;
};

namespace json {

using platform::Json;

template <class Type>
struct IsInline : std::false_type {};
template <class Type>
struct IsInline<Inline<Type>> : std::true_type {};

template <class Type>
struct IsList : std::false_type {};
template <class Item>
struct IsList<std::vector<Item>> : std::true_type {};
template <class Type>
struct IsNullable : std::false_type {};
template <class Item>
struct IsNullable<Nullable<Item>> : std::true_type {};
template <class Type>
struct IsMap : std::false_type {};
template <class Item>
struct IsMap<std::map<std::string, Item>> : std::true_type {};

template <class Value>
Json Write(const Value& value);

using utils::fields::FlagsAsNumbers;
using utils::fields::LeavesOutEmpty;
using utils::fields::SecondNameOf;
using utils::fields::WholeOrAbsent;
using utils::fields::WritesSecondNames;

template <class Value>
bool IsEmpty(const Value& value) {
  if constexpr (requires { value.empty(); }) {
    return value.empty();
  } else if constexpr (std::is_arithmetic_v<Value>) {
    return value == 0;
  } else {
    return false;
  }
}

template <class Owner = void>
class ObjectWriter {
 public:
  template <class Value>
  void operator()(std::string_view field, const Value& value) {
    const std::string_view second = WritesSecondNames<Owner>() ? SecondNameOf<Owner>(field) : std::string_view();
    const std::string_view name = second.empty() ? field : second;
    if constexpr (IsInline<Value>::value) {
      if constexpr (form::IsOptional<decltype(value.value)>::value) {
        if (value.value) Merge(Write(*value.value));
      } else {
        Merge(Write(value.value));
      }
    } else if constexpr (form::IsOptional<Value>::value) {
      if (value) object_.Set(name, Write(*value));
    } else if constexpr (LeavesOutEmpty<Owner>()) {
      if (!IsEmpty(value)) object_.Set(name, Write(value));
    } else if constexpr (std::is_same_v<Value, bool> && FlagsAsNumbers<Owner>()) {
      object_.Set(name, value ? 1 : 0);
    } else {
      object_.Set(name, Write(value));
    }
  }

  Json Take() { return std::move(object_); }

 private:
  void Merge(const Json& fields) {
    for (const auto& [member, item] : fields.Members()) object_.Set(member, item);
  }

  Json object_ = Json::Object();
};

template <class Value>
Json Write(const Value& value) {
  if constexpr (Declared<Value>) {
    ObjectWriter<Value> writer;
    Value::VisitFields(value, writer);
    return writer.Take();
  } else if constexpr (IsList<Value>::value) {
    Json items = Json::Array();
    for (const auto& item : value) items.Push(Write(item));
    return items;
  } else if constexpr (IsMap<Value>::value) {
    Json members = Json::Object();
    for (const auto& [name, item] : value) members.Set(name, Write(item));
    return members;
  } else if constexpr (IsNullable<Value>::value) {
    return value.value ? Write(*value.value) : Json();
  } else if constexpr (std::is_same_v<Value, Token>) {
    return Json(value.text);
  } else if constexpr (std::is_same_v<Value, Flag>) {
    return Json(1);
  } else {
    return Json(value);
  }
}

/// False, and the value untouched, when the JSON holds no value of its type.
template <class Value>
bool Read(const Json& json, Value& value);

/// A second name that is there stands for the first.
template <class Owner = void>
class ObjectReader {
 public:
  explicit ObjectReader(const Json& object) : object_(object) {}

  template <class Value>
  void operator()(std::string_view name, Value& value) const {
    const std::string_view second = SecondNameOf<Owner>(name);
    const Json member = !second.empty() && object_.Has(second) ? object_[second] : object_[name];
    if constexpr (IsInline<Value>::value) {
      if constexpr (form::IsOptional<decltype(value.value)>::value) {
        Read(object_, value.value.emplace());
      } else {
        Read(object_, value.value);
      }
    } else if constexpr (form::IsOptional<Value>::value) {
      typename Value::value_type read{};
      if (Read(member, read)) {
        value = std::move(read);
      } else {
        value.reset();
      }
    } else if constexpr (std::is_same_v<Value, bool> && FlagsAsNumbers<Owner>()) {
      if (!member.IsNull()) value = member.Int() == 1;
      whole_ = whole_ && !member.IsNull();
    } else {
      whole_ = Read(member, value) && whole_;
    }
  }

  /// Whether every plain field was there with a value of its type.
  bool Whole() const { return whole_; }

 private:
  const Json& object_;
  mutable bool whole_ = true;
};

template <class Value>
bool Read(const Json& json, Value& value) {
  if constexpr (std::is_same_v<Value, Json>) {
    value = json;
    return true;
  } else if constexpr (Declared<Value>) {
    if (!json.IsObject()) return false;
    const ObjectReader<Value> reader(json);
    if constexpr (WholeOrAbsent<Value>()) {
      Value read = value;
      Value::VisitFields(read, reader);
      if (!reader.Whole()) return false;
      value = std::move(read);
    } else {
      Value::VisitFields(value, reader);
    }
    if constexpr (requires { Value::AfterReading(value, json); }) {
      Value::AfterReading(value, json);
    } else if constexpr (requires { Value::AfterReading(value); }) {
      Value::AfterReading(value);
    }
    return true;
  } else if constexpr (IsNullable<Value>::value) {
    typename decltype(value.value)::value_type read{};
    if (Read(json, read)) {
      value.value = std::move(read);
    } else {
      value.value.reset();
    }
    return true;
  } else if constexpr (IsList<Value>::value) {
    if (!json.IsArray()) return false;
    value.clear();
    for (const Json& item : json.Items()) Read(item, value.emplace_back());
    return true;
  } else if constexpr (IsMap<Value>::value) {
    if (!json.IsObject()) return false;
    value.clear();
    for (const auto& [name, item] : json.Members()) Read(item, value[name]);
    return true;
  } else if constexpr (std::is_same_v<Value, std::string> || std::is_same_v<Value, Token>) {
    const auto text = json.AsText();
    if (!text) return false;
    if constexpr (std::is_same_v<Value, Token>) {
      value.text = *text;
    } else {
      value = *text;
    }
    return true;
  } else if constexpr (std::is_same_v<Value, Flag>) {
    return json.IsSet();
  } else if constexpr (std::is_same_v<Value, bool>) {
    if (json.IsNull()) return false;
    value = json.Bool();
    return true;
  } else if constexpr (std::is_floating_point_v<Value>) {
    const auto number = json.AsNumber();
    if (number) value = static_cast<Value>(*number);
    return number.has_value();
  } else {
    static_assert(std::is_integral_v<Value>, "a field of a kind that the protocol does not know");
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

}  // namespace json

template <Declared Reply>
platform::Json EncodeReply(const Reply& reply) {
  return json::Write(reply);
}

/// Never fails: what cannot be read keeps its declared value.
template <Declared Reply>
Reply DecodeReply(const platform::Json& fields) {
  Reply reply;
  json::Read(fields, reply);
  return reply;
}

}  // namespace protocol
