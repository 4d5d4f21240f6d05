// The JSON of a record whose fields are numbers, flags and texts, through its declaration, for the rules' own uses (a
// PvP team, a fight's report). The protocol reads and writes the records of its requests and replies itself.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Json.hpp"
#include "rules/utils/Fields.hpp"

namespace utils::record_json {

using fields::FlagsAsNumbers;
using fields::SecondNameOf;

/// Writes the members that the form lists; with `secondNames`, each under its second name when it has one.
template <class Record, class Form>
platform::Json Write(const Record& record, Form form, bool secondNames = false) {
  platform::Json object = platform::Json::Object();
  form(record, [&](std::string_view name, const auto& member) {
    const std::string_view second = SecondNameOf<Record>(name);
    const std::string_view key = secondNames && !second.empty() ? second : name;
    using Member = std::remove_cvref_t<decltype(member)>;
    if constexpr (std::is_same_v<Member, bool> && FlagsAsNumbers<Record>()) {
      object.Set(key, member ? 1 : 0);
    } else {
      object.Set(key, member);
    }
  });
  return object;
}

/// Reads the members that the form lists, tolerantly: what is absent or of another kind keeps its value. A second name
/// that is there stands for the first. Answers whether every member was there.
template <class Record, class Form>
bool Read(const platform::Json& object, Record& record, Form form) {
  bool whole = true;
  form(record, [&](std::string_view name, auto& member) {
    const std::string_view second = SecondNameOf<Record>(name);
    const platform::Json value = !second.empty() && object.Has(second) ? object[second] : object[name];
    using Member = std::remove_cvref_t<decltype(member)>;
    if constexpr (std::is_same_v<Member, bool>) {
      if (value.IsNull()) return void(whole = false);
      member = FlagsAsNumbers<Record>() ? value.Int() == 1 : value.Bool();
    } else if constexpr (std::is_same_v<Member, std::string>) {
      const auto text = value.AsText();
      if (text) member = *text;
      whole = whole && text.has_value();
    } else if constexpr (std::is_floating_point_v<Member>) {
      const auto number = value.AsNumber();
      if (number) member = *number;
      whole = whole && number.has_value();
    } else {
      const auto number = value.AsInt();
      if (number) member = *number;
      whole = whole && number.has_value();
    }
  });
  return whole;
}

constexpr auto kFields = [](auto& record, auto&& visit) {
  std::remove_cvref_t<decltype(record)>::VisitFields(record, visit);
};

}  // namespace utils::record_json
