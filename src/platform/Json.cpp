/*
 * Wraps a tree of the JSON library in a shared pointer, so that copying a Json copies only the
 * pointer. Every read goes through Access::Read, which puts a null in place of an empty pointer,
 * and changes to a tree go through Access::Write, which first copies a tree that others share.
 * Looking up a member or an item gives a view, which points at the part and shares ownership of
 * the whole tree. Conversions return nothing on a mismatch, and the fallbacks are added on top of
 * them.
 */
#include "platform/Json.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

using Value = nlohmann::json;

// Copying and writing a value recurse, so the depth of outside input must be bounded.
constexpr int kMaxDepth = 64;
// Two to the power of 53. Up to here a double holds every whole number exactly, so a cast to
// std::int64_t and back loses nothing.
constexpr double kLargestExactWhole = 9007199254740992.0;

// Counts open brackets outside quoted text without matching their kinds, which is left to the
// parser. Sixty-four nested arrays pass, and the 65th opening bracket ends the scan.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Skips the escaped character, so that \" does not end the text and a bracket after it is not
    // counted.
    if (quoted && c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == ']' || c == '}') --depth;
    if ((c == '[' || c == '{') && ++depth > kMaxDepth) return true;
  }
  return false;
}

}  // namespace

struct Json::Access {
  static const Value& Read(const Json& json) {
    static const Value kNull;
    return json.value_ ? *static_cast<const Value*>(json.value_.get()) : kNull;
  }

  /// Copies on write, since other values may be views into the same tree.
  static Value& Write(Json& json) {
    // A count of 0 is an empty value, which gets a null tree of its own. A view adds to the count
    // of the tree it points into, so while one is held, writing to either side copies first.
    if (json.value_.use_count() != 1) json.value_ = std::make_shared<Value>(Read(json));
    return *static_cast<Value*>(const_cast<void*>(json.value_.get()));
  }

  static Json Own(Value value) {
    Json json;
    json.value_ = std::make_shared<Value>(std::move(value));
    return json;
  }

  // The pointer refers to the part but counts as an owner of the whole tree, so a view stays valid
  // after the value it came from is gone.
  static Json View(const Json& owner, const Value& part) {
    Json json;
    json.value_ = std::shared_ptr<const void>(owner.value_, &part);
    return json;
  }
};

std::optional<double> ParseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  // The character parser skips no blanks itself, so they are cut off at both ends here.
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12" gives 12, while "12px" stops early and gives nothing. The
  // last test is needed because "inf" and "nan" parse without an error.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

Json::Json(bool value) : Json(Access::Own(value)) {}

// A whole number is stored as an integer, so 3.0 is dumped as 3 and not as 3.0. NaN fails the
// first comparison and infinity the second, and both stay doubles, which keeps the cast within
// range.
Json::Json(double value)
    : Json(value == std::floor(value) && std::abs(value) <= kLargestExactWhole
               ? FromWhole(static_cast<std::int64_t>(value))
               : Access::Own(value)) {}

Json::Json(std::string_view text) : Json(Access::Own(std::string(text))) {}

Json Json::FromWhole(std::int64_t value) { return Access::Own(value); }

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json object = Access::Own(Value::object());
  // A name that is given twice keeps its last value.
  for (const auto& [name, value] : members) object.Set(name, value);
  return object;
}

Json Json::Array(const std::vector<Json>& items) {
  Json array = Access::Own(Value::array());
  for (const Json& item : items) array.Push(item);
  return array;
}

std::optional<Json> Json::Parse(std::string_view text) {
  if (IsTooDeep(text)) return std::nullopt;
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
  Value value = Value::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return Access::Own(std::move(value));
}

// Bytes that are not valid UTF-8 are written as the replacement character; the library's default
// is to throw.
std::string Json::Dump() const { return Access::Read(*this).dump(-1, ' ', false, Value::error_handler_t::replace); }

bool Json::IsNull() const { return Access::Read(*this).is_null(); }
bool Json::IsObject() const { return Access::Read(*this).is_object(); }
bool Json::IsArray() const { return Access::Read(*this).is_array(); }
bool Json::IsText() const { return Access::Read(*this).is_string(); }

bool Json::IsSet() const {
  const Value& value = Access::Read(*this);
  return value.is_boolean() ? value.get<bool>() : !value.is_null();
}

Json Json::operator[](std::string_view name) const {
  const Value& value = Access::Read(*this);
  // On anything but an object the library's find returns end, so no check of the type is needed
  // first.
  const auto member = value.find(name);
  return member == value.end() ? Json() : Access::View(*this, *member);
}

Json Json::At(std::size_t index) const {
  // The library does not check the bounds of a const array access, so that must happen before it.
  return IsArray() && index < Size() ? Access::View(*this, Access::Read(*this)[index]) : Json();
}

// The library counts a text or a number as one element; here they have none.
std::size_t Json::Size() const { return IsArray() || IsObject() ? Access::Read(*this).size() : 0; }

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  // Iterating over a plain value would yield the value itself once, so anything without elements
  // stops here.
  if (Size() == 0) return items;
  for (const Value& item : Access::Read(*this)) items.push_back(Access::View(*this, item));
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  std::vector<std::pair<std::string, Json>> members;
  if (!IsObject()) return members;
  for (const auto& [name, value] : Access::Read(*this).get_ref<const Value::object_t&>()) {
    members.emplace_back(name, Access::View(*this, value));
  }
  return members;
}

std::optional<double> Json::AsNumber() const {
  const Value& value = Access::Read(*this);
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return ParseNumber(value.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<int> Json::AsInt() const {
  const auto whole = AsInt64();
  // 2147483648 passes AsInt64 but does not fit a 32-bit int, so it gives nothing instead of
  // wrapping.
  if (!whole || !std::in_range<int>(*whole)) return std::nullopt;
  return static_cast<int>(*whole);
}

std::optional<std::int64_t> Json::AsInt64() const {
  const auto number = AsNumber();
  // Written as a negation so that NaN, which fails every comparison, is refused too. The cast
  // below drops the fraction towards zero: -2.7 gives -2.
  if (!number || !(std::abs(*number) <= kLargestExactWhole)) return std::nullopt;
  return static_cast<std::int64_t>(*number);
}

std::optional<std::string> Json::AsText() const {
  const Value& value = Access::Read(*this);
  if (value.is_string()) return value.get<std::string>();
  // Integers do not pass through a double, so large ones keep all their digits.
  if (value.is_number_integer()) return value.dump();
  if (value.is_number()) return fmt::format("{}", value.get<double>());
  return std::nullopt;
}

bool Json::Bool() const {
  const Value& value = Access::Read(*this);
  // For a text, "true" and "2" are true, while "0" and "yes" are false, since a text that spells
  // no number counts as 0.
  return value.is_boolean() ? value.get<bool>() : value == "true" || Number() != 0;
}

Json& Json::Set(std::string_view name, const Json& value) {
  // The copy comes first because value may be this object or a view into its tree, which the next
  // lines replace or change.
  Value copy = Access::Read(value);
  if (!IsObject()) *this = Access::Own(Value::object());
  Access::Write(*this)[std::string(name)] = std::move(copy);
  return *this;
}

Json& Json::Erase(std::string_view name) {
  if (IsObject()) Access::Write(*this).erase(std::string(name));
  return *this;
}

Json& Json::Push(const Json& value) {
  Value copy = Access::Read(value);
  if (!IsArray()) *this = Access::Own(Value::array());
  Access::Write(*this).push_back(std::move(copy));
  return *this;
}

// An empty value equals an explicit null, and numbers compare by value, so 1 equals 1.0.
bool Json::operator==(const Json& other) const { return Access::Read(*this) == Access::Read(other); }

}  // namespace platform
