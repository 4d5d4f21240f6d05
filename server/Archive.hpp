// The server's records as its store keeps them: the one codec (rules/utils/RecordJson.hpp) in its stored form, in
// which each member is stored under its own name, an empty optional as null, and a hero or a fate card as its text.
#pragma once

#include <string_view>

#include "platform/Log.hpp"
#include "rules/utils/RecordJson.hpp"

namespace server::archive {

using platform::Json;

template <class Record>
Json Write(const Record& record) {
  return utils::json::Write<utils::json::Form::Stored>(record);
}

/// Whatever the JSON lacks keeps its value.
template <class Record>
void Read(const Json& json, Record& record) {
  utils::json::Read<utils::json::Form::Stored>(json, record);
}

template <class Record>
Record As(const Json& json) {
  Record record{};
  Read(json, record);
  return record;
}

/// A record that the store kept. A member of another kind keeps its value too, but is logged with the record's name
/// (`whose`, "account 12") and the member's path, since what the player had in it is lost at the next write.
template <class Record>
Record Load(const Json& json, std::string_view whose) {
  Record record{};
  for (const std::string& member : utils::json::ReadFindingMistyped<utils::json::Form::Stored>(json, record)) {
    platform::log::Warn("server: {} holds {} as another kind of value, which is read as its default", whose, member);
  }
  return record;
}

}  // namespace server::archive
