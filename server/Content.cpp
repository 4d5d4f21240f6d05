#include "server/Content.hpp"

#include "rules/utils/Accounts.hpp"

namespace server {

using platform::Json;

int PatchVersion(std::string_view folder) {
  const int version = utils::VersionNumber(folder);
  return folder == fmt::format("v{}", version) ? version : 0;
}

const Json& Content::Data(const std::string& name) const {
  const auto [entry, isNew] = cache_.try_emplace(name);
  if (!isNew) return entry->second;
  entry->second = resources_.ReadJson(name + ".json");
  for (const int version : Patches()) {
    if (Json patched = Patch(version).ReadJson(name + ".json"); patched.IsObject()) entry->second = patched;
  }
  return entry->second;
}

std::vector<int> Content::Patches() const {
  std::vector<int> versions;
  std::error_code missing;
  for (const auto& folder : std::filesystem::directory_iterator(patches_, missing)) {
    if (const int version = PatchVersion(folder.path().filename().string()); version > 0) versions.push_back(version);
  }
  std::ranges::sort(versions);
  return versions;
}

std::optional<std::string> Content::PatchList(int version) const {
  if (std::ranges::count(Patches(), version) == 0) return std::nullopt;
  return fmt::to_string(fmt::join(Patch(version).List(""), ";"));
}

std::optional<std::filesystem::path> Content::PatchFile(int version, std::string_view path) const {
  constexpr std::string_view kFiles = "resource/";
  if (!path.starts_with(kFiles) || std::ranges::count(Patches(), version) == 0) return std::nullopt;
  path.remove_prefix(kFiles.size());
  const platform::Directory patch = Patch(version);
  // Only a listed path is opened, so no request can lead out of the folder.
  if (std::ranges::count(patch.List(""), path) == 0) return std::nullopt;
  return patch.Locate(path);
}

platform::Directory Content::Patch(int version) const {
  return platform::Directory(patches_ / fmt::format("v{}", version));
}

}  // namespace server
