// Folders of files addressed by relative paths: the shipped resources and the player's documents.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.hpp"

namespace platform {

enum class Access { Everyone, OwnerOnly };

class Directory {
 public:
  explicit Directory(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Locate(std::string_view path) const { return root_ / path; }
  /// Whether there is a regular file at the path.
  bool Exists(std::string_view path) const;
  std::optional<std::string> Read(std::string_view path) const;
  /// Null when the file is missing or is not JSON.
  Json ReadJson(std::string_view path) const;
  /// The regular files in a folder and all its sub-folders, relative to the root and sorted.
  std::vector<std::string> List(std::string_view folder) const;

  /// Makes the missing folders, writes to a temporary name, flushes and renames. A failure leaves the old file.
  bool Write(std::string_view path, std::string_view content, Access access = Access::Everyone);
  bool Remove(std::string_view path);
  bool MakeDirectory(std::string_view path);

  /// Asked before every write and removal, which fails when it answers false. For injecting faults.
  std::function<bool(std::string_view path)> mayChange;

 private:
  std::filesystem::path root_;
};

/// The "resources" folder beside the folder of the running program.
std::filesystem::path DefaultResourceDirectory();
/// The application's folder under the user's XDG data folder.
std::filesystem::path DefaultDocumentsDirectory(std::string_view application);

/// A new empty folder that is deleted with this object.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform
