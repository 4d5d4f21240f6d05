// Turns the server's records into JSON and back. A record takes part by its declaration (rules/utils/Fields.hpp): each
// member is stored under its own name, as the rules' records and the protocol's structs name theirs.
#pragma once

#include <type_traits>

#include "platform/Json.hpp"
#include "rules/utils/Fields.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace server::archive {

using platform::Json;

template <class T>
Json Write(const T& value);
/// Whatever the JSON lacks keeps its value.
template <class T>
void Read(const Json& json, T& value);

struct Writer {
  Json object = Json::Object();
  Writer& operator()(std::string_view name, const auto& member) {
    object.Set(name, Write(member));
    return *this;
  }
};

struct Reader {
  Json object;
  Reader& operator()(std::string_view name, auto& member) {
    Read(object[name], member);
    return *this;
  }
};

template <class T>
concept Text = std::is_same_v<T, std::string>;
template <class T>
concept Item = requires(const T& item) {
  T::FromText(item.ToText());
};
template <class T>
concept Optional = requires(const T& value) {
  value.has_value();
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = requires(const T& list) {
  list.begin();
};

template <class T>
Json Write(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || Text<T> || std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (Item<T>) {
    return value.ToText();
  } else if constexpr (Optional<T>) {
    return value ? Write(*value) : Json();
  } else if constexpr (Map<T>) {
    Writer writer;
    for (const auto& [key, item] : value) writer(fmt::to_string(key), item);
    return writer.object;
  } else if constexpr (List<T>) {
    Json list = Json::Array();
    for (const auto& item : value) list.Push(Write(item));
    return list;
  } else {
    Writer writer;
    T::VisitFields(value, writer);
    return writer.object;
  }
}

template <class T>
T As(const Json& json) {
  T value{};
  Read(json, value);
  return value;
}

template <class T>
void Read(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.Bool();
  } else if constexpr (std::is_floating_point_v<T>) {
    value = json.Number();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    value = static_cast<T>(json.Int64());
  } else if constexpr (Text<T>) {
    value = json.Text();
  } else if constexpr (Item<T>) {
    value = T::FromText(json.Text()).value_or(T());
  } else if constexpr (Optional<T>) {
    value = As<typename T::value_type>(json);
  } else if constexpr (Map<T>) {
    value.clear();
    for (const auto& [key, item] : json.Members()) Read(item, value[As<typename T::key_type>(key)]);
  } else if constexpr (requires { value.clear(); }) {
    value.clear();
    for (const Json& item : json.Items()) value.insert(value.end(), As<typename T::value_type>(item));
  } else if constexpr (List<T>) {
    for (std::size_t i = 0; i < value.size(); ++i) Read(json.At(i), value[i]);
  } else {
    Reader reader{json};
    T::VisitFields(value, reader);
  }
}

}  // namespace server::archive
