// The server's records as its store keeps them: the one codec (rules/utils/RecordJson.hpp) in its stored form, in
// which each member is stored under its own name, an empty optional as null, and a hero or a fate card as its text.
#pragma once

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

}  // namespace server::archive
