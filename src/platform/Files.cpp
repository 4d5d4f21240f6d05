/*
 * Resolves relative paths against a root folder, reads whole files into memory and replaces them
 * by renaming a finished temporary file. File system failures in Directory come back as false,
 * null or a shorter list, while a temporary directory that cannot be made throws.
 */
#include "platform/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;
namespace {

// A write may take only part of the content, so the rest is offered again. An interrupted call
// took nothing and is simply repeated.
bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool Directory::Exists(std::string_view path) const {
  std::error_code error;
  return fs::is_regular_file(Locate(path), error);
}

std::optional<std::string> Directory::Read(std::string_view path) const {
  if (!Exists(path)) return std::nullopt;
  std::ifstream file(Locate(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

Json Directory::ReadJson(std::string_view path) const { return Json::Parse(Read(path).value_or("")).value_or(Json()); }

std::vector<std::string> Directory::List(std::string_view folder) const {
  std::vector<std::string> paths;
  std::error_code error;
  // A missing folder gives an empty list, and an error on the way ends the walk with the files
  // found so far.
  for (fs::recursive_directory_iterator entry(Locate(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    // Kept apart from the loop's error, so an entry whose type cannot be read is skipped without
    // ending the walk.
    std::error_code unreadable;
    if (entry->is_regular_file(unreadable)) paths.push_back(entry->path().lexically_relative(root_).string());
  }
  std::ranges::sort(paths);
  return paths;
}

bool Directory::Write(std::string_view path, std::string_view content, Access access) {
  if (mayChange && !mayChange(path)) return false;
  const fs::path target = Locate(path);
  std::error_code error;
  fs::create_directories(target.parent_path(), error);

  // The temporary file starts out owner-only, so a secret is never readable by others, not even for a moment.
  std::string temporary = target.string() + ".XXXXXX";
  // The X's are replaced in place, so the string names the real file from here on. It lies in the
  // target's folder, which keeps the rename within one file system.
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  if (file < 0) return false;
  // The flush comes before the rename, or a crash could leave the final name on content that never
  // reached the disk.
  bool done = (access == Access::OwnerOnly || fchmod(file, 0644) == 0) && WriteAll(file, content) && fsync(file) == 0;
  // close stands first so that the descriptor is released even when an earlier step failed.
  done = close(file) == 0 && done && rename(temporary.c_str(), target.c_str()) == 0;
  if (!done) unlink(temporary.c_str());
  return done;
}

// False also when there was nothing to remove.
bool Directory::Remove(std::string_view path) {
  if (mayChange && !mayChange(path)) return false;
  std::error_code error;
  return fs::remove(Locate(path), error);
}

// A folder that already exists counts as success, which is why the error is tested and not the
// call's result.
bool Directory::MakeDirectory(std::string_view path) {
  std::error_code error;
  fs::create_directories(Locate(path), error);
  return !error;
}

// Two steps up from the program: /opt/game/bin/game gives /opt/game/resources.
fs::path DefaultResourceDirectory() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "resources";
}

fs::path DefaultDocumentsDirectory(std::string_view application) {
  // A relative XDG_DATA_HOME is ignored, as the XDG specification demands.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / application;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share" / application;
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (fs::temp_directory_path() / "scratch-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  path_ = pattern;
}

// The overload with an error code keeps a failed deletion from throwing out of the destructor.
TemporaryDirectory::~TemporaryDirectory() {
  std::error_code error;
  fs::remove_all(path_, error);
}

}  // namespace platform
