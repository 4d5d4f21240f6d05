/*
 * Looks texts up by key and DEFINED_LANGUAGE in one table, and falls back to the marked key.
 */
#include "core/localization.hpp"

#include "core/patching/VersionRepository.hpp"
#include "platform/Log.hpp"
#include "rules/utils/globalVariables.hpp"

namespace core {

std::optional<std::string> Localization::Find(std::string_view key) const {
  return table_[key][DEFINED_LANGUAGE].AsText();
}

std::string Localization::GetOutside(std::string_view key) const {
  return Find(key).value_or(fmt::format("!!{}!!", key));
}

std::string Localization::Get(std::string_view key) const {
  if (!Find(key)) platform::log::Warn("there is no text for the key '{}'", key);
  return GetOutside(key);
}

// Once the repository is ready it answers from its cache, so a newer file shows only after that
// entry is dropped.
void Localization::Reload() { table_ = repository_.getRepo("repository/localization_data"); }

}  // namespace core
