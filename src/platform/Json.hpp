// A JSON value with the one tolerant reader: numbers may arrive as text, and whatever is absent or of the wrong type
// reads as null, so that a chain such as reply["a"]["b"].Int() never fails. Copies are cheap and independent.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The finite decimal number that the whole text spells, blanks around it aside.
std::optional<double> ParseNumber(std::string_view text);

class Json {
 public:
  Json() = default;
  Json(bool value);
  Json(double value);
  template <std::integral Whole>
  Json(Whole value) : Json(FromWhole(static_cast<std::int64_t>(value))) {}
  Json(const char* text) : Json(std::string_view(text)) {}
  Json(const std::string& text) : Json(std::string_view(text)) {}
  Json(std::string_view text);

  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
  static Json Array(const std::vector<Json>& items = {});
  /// Nothing for a text that is not JSON or is nested absurdly deep.
  static std::optional<Json> Parse(std::string_view text);
  /// One line, with the members in the order of their names.
  std::string Dump() const;

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsText() const;
  /// Anything but null and false; 0 and "" are set.
  bool IsSet() const;
  /// Whether the member is there and not null.
  bool Has(std::string_view name) const { return !(*this)[name].IsNull(); }

  Json operator[](std::string_view name) const;
  /// An array's item, counted from 0.
  Json At(std::size_t index) const;
  /// The number of items or members.
  std::size_t Size() const;
  /// An array's items, or an object's values.
  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;

  /// A number, or a text that spells one. The whole forms drop a fraction and refuse what does not fit.
  std::optional<double> AsNumber() const;
  std::optional<int> AsInt() const;
  std::optional<std::int64_t> AsInt64() const;
  /// A text, or a number written as one.
  std::optional<std::string> AsText() const;
  double Number(double fallback = 0) const { return AsNumber().value_or(fallback); }
  int Int(int fallback = 0) const { return AsInt().value_or(fallback); }
  std::int64_t Int64(std::int64_t fallback = 0) const { return AsInt64().value_or(fallback); }
  std::string Text(std::string_view fallback = {}) const { return AsText().value_or(std::string(fallback)); }
  /// True for true, "true" and every number but 0.
  bool Bool() const;

  /// Turns anything that is not an object into one first.
  Json& Set(std::string_view name, const Json& value);
  Json& Erase(std::string_view name);
  /// Turns anything that is not an array into one first.
  Json& Push(const Json& value);

  bool operator==(const Json& other) const;

 private:
  struct Access;
  static Json FromWhole(std::int64_t value);

  // The JSON library's value, kept out of this header because nearly every file includes it.
  std::shared_ptr<const void> value_;
};

}  // namespace platform
