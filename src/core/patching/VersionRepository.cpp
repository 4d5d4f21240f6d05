#include "core/patching/VersionRepository.hpp"

namespace core {

using platform::Json;

std::string stringXor(std::string_view text) {
  // Only the low five bits change, so no byte falls among the control bytes.
  constexpr unsigned char kMask = 0x15;
  std::string swapped;
  for (const unsigned char byte : text) {
    if (byte >= ' ') swapped += static_cast<char>(byte ^ kMask);
  }
  return swapped;
}

Json VersionRepository::getRepo(const std::string& name) {
  if (const auto cached = cache_.find(name); cached != cache_.end()) return cached->second;
  const std::string file = name + ".json";
  Json table;
  if (ready_) table = Json::Parse(stringXor(documents_.Read(file).value_or(""))).value_or(Json());
  if (!table.IsObject()) table = resources_.ReadJson(file);
  if (!table.IsObject()) return Json::Object();
  if (ready_) cache_[name] = table;
  return table;
}

}  // namespace core
