/*
 * Serves JSON data with patches laid over the shipped files, and finds the patch files offered for
 * sending. Patches() reads the folder afresh on each call and the other lookups build on it, so a
 * patch added later is listed without a restart. Data() differs: it keeps its result under the
 * name, so a later patch does not change data that is already loaded.
 */
#include "server/Content.hpp"

#include "rules/utils/Accounts.hpp"

namespace server {

using platform::Json;

int PatchVersion(std::string_view folder) {
  // The number is written back and compared, so a name such as "v0128" gives 0 even if it parses
  // as 128. Patch() rebuilds the folder's name from the number and would otherwise look in "v128".
  const int version = utils::VersionNumber(folder);
  return folder == fmt::format("v{}", version) ? version : 0;
}

const Json& Content::Data(const std::string& name) const {
  const auto [entry, isNew] = cache_.try_emplace(name);
  if (!isNew) return entry->second;
  entry->second = resources_.ReadJson(name + ".json");
  for (const int version : Patches()) {
    // Versions come in ascending order, so the newest object is assigned last. A copy replaces the
    // file as a whole and is not merged with older ones.
    if (Json patched = Patch(version).ReadJson(name + ".json"); patched.IsObject()) entry->second = patched;
  }
  return entry->second;
}

namespace {

// A folder that is not there holds nothing; any other failure leaves unknown what it holds.
void Check(const std::error_code& error, const std::filesystem::path& folder) {
  if (error && error != std::errc::no_such_file_or_directory) {
    throw PatchesUnreadable(fmt::format("{} cannot be read: {}", folder.string(), error.message()));
  }
}

}  // namespace

std::vector<int> Content::Patches() const {
  std::vector<int> versions;
  if (patches_.empty()) return versions;
  std::error_code error;
  for (std::filesystem::directory_iterator folder(patches_, error), end; !error && folder != end;
       folder.increment(error)) {
    if (const int version = PatchVersion(folder->path().filename().string()); version > 0) versions.push_back(version);
  }
  Check(error, patches_);
  std::ranges::sort(versions);
  return versions;
}

std::optional<std::string> Content::PatchList(int version) const {
  if (std::ranges::count(Patches(), version) == 0) return std::nullopt;
  return fmt::to_string(fmt::join(PatchFiles(version), ";"));
}

std::optional<std::filesystem::path> Content::PatchFile(int version, std::string_view path) const {
  constexpr std::string_view kFiles = "resource/";
  if (!path.starts_with(kFiles) || std::ranges::count(Patches(), version) == 0) return std::nullopt;
  path.remove_prefix(kFiles.size());
  // Only a listed path is opened, so no request can lead out of the folder.
  if (std::ranges::count(PatchFiles(version), path) == 0) return std::nullopt;
  return Patch(version).Locate(path);
}

std::vector<std::string> Content::PatchFiles(int version) const {
  const std::filesystem::path root = Patch(version).Locate("");
  std::vector<std::string> paths;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(root, error), end; !error && entry != end;
       entry.increment(error)) {
    // This has its own error code: an entry whose type cannot be read is left out, while `error`
    // stays clear and the walk goes on.
    std::error_code unreadable;
    if (entry->is_regular_file(unreadable)) paths.push_back(entry->path().lexically_relative(root).string());
  }
  Check(error, root);
  std::ranges::sort(paths);
  return paths;
}

platform::Directory Content::Patch(int version) const {
  return platform::Directory(patches_ / fmt::format("v{}", version));
}

}  // namespace server
