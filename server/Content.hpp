// The files that the server reads: the shipped data, and the patches that it offers. A patch is a folder named after
// its version ("v128") that holds the new files at their relative paths.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>

#include "platform/Files.hpp"

namespace server {

/// The patches' folder could not be read through, as when the process has no file to spare: what is there is unknown,
/// and asking again later may find it.
struct PatchesUnreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where the patches' folder cannot be read through, the three below throw PatchesUnreadable, rather than answer that
/// there is nothing.
class Content {
 public:
  /// `patches` may be empty.
  Content(const std::filesystem::path& resources, std::filesystem::path patches)
      : resources_(resources), patches_(std::move(patches)) {}

  /// A data file by its name without ".json". The newest patch's copy holds, as it does for the players.
  const platform::Json& Data(const std::string& name) const;
  /// The numbers of the patches that are there now, ascending.
  std::vector<int> Patches() const;
  /// A patch's "list.txt": its files' paths, joined by ";". Null for a patch that is not there.
  std::optional<std::string> PatchList(int version) const;
  /// The file that "resource/" with a listed path names under a patch's base address; null for any other path. It is
  /// read from disk as it is sent, in pieces, so a patch of any size costs a reader no more than its buffers.
  std::optional<std::filesystem::path> PatchFile(int version, std::string_view path) const;

 private:
  platform::Directory Patch(int version) const;
  /// The paths of the files in a patch's folder, ascending.
  std::vector<std::string> PatchFiles(int version) const;

  platform::Directory resources_;
  std::filesystem::path patches_;
  mutable std::map<std::string, platform::Json> cache_;
};

/// The version of a patch's folder, which is named "v" and the version's number; 0 for any other name.
int PatchVersion(std::string_view folder);

}  // namespace server
