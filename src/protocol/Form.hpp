// A request's form: its fields as name=value items joined by "&", in the order of their declaration. Texts are
// escaped, tokens and numbers go as they are, lists are joined by a raw ";", a nested struct adds its own fields in
// place, and an empty optional field is left out.
#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Json.hpp"
#include "protocol/Values.hpp"
#include "rules/utils/stringtools.hpp"

namespace protocol {

/// The fields of a form that was received, already unescaped.
using FormFields = std::map<std::string, std::string, std::less<>>;

/// A field that is missing or has another form.
struct Malformed : std::runtime_error {
  explicit Malformed(std::string_view field) : std::runtime_error(fmt::format("field {}", field)) {}
};

namespace form {

using utils::IsOptional;

class Writer {
 public:
  template <class Value>
  void operator()(std::string_view name, const Value& value) {
    if constexpr (Declared<Value>) {
      Value::VisitFields(value, *this);
    } else if constexpr (IsOptional<Value>::value) {
      if (value) (*this)(name, *value);
    } else {
      body_ += fmt::format("{}{}={}", body_.empty() ? "" : "&", name, Text(value));
    }
  }

  std::string Take() { return std::move(body_); }

 private:
  static std::string Text(const std::string& text) { return utils::url_encode(text); }
  static std::string Text(const Token& token) { return token.text; }
  static std::string Text(const std::vector<int>& items) { return fmt::format("{}", fmt::join(items, ";")); }
  static std::string Text(const Uids& uids) { return Text(uids.items); }
  template <class Number>
  requires std::is_arithmetic_v<Number> &&(!std::is_same_v<Number, bool>)static std::string Text(Number number) {
    return fmt::format("{}", number);
  }

  std::string body_;
};

/// Refuses what is not a whole number, as a whole.
inline int WholeNumber(std::string_view name, std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) throw Malformed(name);
  return number;
}

class Reader {
 public:
  explicit Reader(const FormFields& fields) : fields_(fields) {}

  template <class Value>
  void operator()(std::string_view name, Value& value) const {
    if constexpr (Declared<Value>) {
      Value::VisitFields(value, *this);
    } else if constexpr (IsOptional<Value>::value) {
      if (!fields_.contains(name)) return value.reset();
      value.emplace();
      (*this)(name, *value);
    } else {
      const auto found = fields_.find(name);
      if (found == fields_.end()) throw Malformed(name);
      Read(name, found->second, value);
    }
  }

 private:
  static void Read(std::string_view, const std::string& text, std::string& value) { value = text; }
  static void Read(std::string_view, const std::string& text, Token& value) { value.text = text; }
  static void Read(std::string_view name, const std::string& text, int& value) { value = WholeNumber(name, text); }
  static void Read(std::string_view name, const std::string& text, std::int64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw Malformed(name);
  }
  static void Read(std::string_view name, const std::string& text, double& value) {
    const auto number = platform::ParseNumber(text);
    if (!number) throw Malformed(name);
    value = *number;
  }
  static void Read(std::string_view name, const std::string& text, std::vector<int>& value) {
    value.clear();
    for (const std::string& piece : utils::split(";", text)) {
      if (!piece.empty()) value.push_back(WholeNumber(name, piece));
    }
  }
  static void Read(std::string_view name, const std::string& text, Uids& value) {
    Read(name, text, value.items);
    if (std::set(value.items.begin(), value.items.end()).size() != value.items.size()) throw Malformed(name);
  }

  const FormFields& fields_;
};

}  // namespace form

/// The form of a request.
template <Declared Request>
std::string EncodeForm(const Request& request) {
  form::Writer writer;
  Request::VisitFields(request, writer);
  return writer.Take();
}

/// Throws Malformed for a field that is missing or has another form; fields that it does not declare are ignored.
template <Declared Request>
Request DecodeForm(const FormFields& fields) {
  Request request;
  Request::VisitFields(request, form::Reader(fields));
  return request;
}

}  // namespace protocol
