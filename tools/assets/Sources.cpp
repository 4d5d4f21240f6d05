/*
 * Lists, reads and splits asset source files, and turns a tree of JSON data into jobs. AddDataJobs
 * groups the sorted list from FilesIn by the file to be written; each job merges its group only
 * when its recipe is asked for. Failures travel as exceptions that name the file concerned.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "tools/assets/Job.hpp"

namespace assets {
namespace fs = std::filesystem;
namespace {

using nlohmann::json;
using Event = json::parse_event_t;

/// Members are taken as they are parsed, since the finished object would hide a key repeated within the file.
void AddMembers(const fs::path& file, json& all) {
  std::string key;
  const auto add = [&](int depth, Event event, const json& parsed) {
    // Depth 1 holds the root object's members. A nested object or array is passed over at its
    // start and taken whole at its end event.
    if (depth != 1 || event == Event::object_start || event == Event::array_start) return true;
    if (event == Event::key) {
      key = parsed;
    } else if (!key.empty() && *all.emplace(key, parsed).first != parsed) {
      // emplace keeps a value that is already there, so an equal repeat passes and only a
      // differing one ends here.
      throw std::runtime_error(fmt::format("\"{}\" is given another value", key));
    }
    return true;
  };
  try {
    std::ignore = json::parse(ReadFile(file), add);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
  }
}

std::string Merge(const std::vector<fs::path>& files) {
  json all = json::object();
  for (const fs::path& file : files) AddMembers(file, all);
  // A single file keeps its exact bytes, though it has been parsed and checked; several are
  // written anew with keys in sorted order.
  return files.size() == 1 ? ReadFile(files.front()) : all.dump(1);
}

}  // namespace

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes the order of jobs repeatable.
  std::ranges::sort(files);
  return files;
}

std::vector<Line> ReadLines(const fs::path& file) {
  std::vector<Line> lines;
  std::istringstream stream(ReadFile(file));
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    // The last word is the one being built, and only it may be empty. Skipped lines are counted
    // too.
    Line line{fmt::format("{}:{}", file.string(), ++number), {""}};
    bool quoted = false;
    for (const char c : text) {
      if (c == '"') {
        quoted = !quoted;
      } else if (quoted || (c != ' ' && c != '\t')) {
        line.words.back() += c;
      } else if (!line.words.back().empty()) {
        line.words.emplace_back();
      }
    }
    if (line.words.back().empty()) line.words.pop_back();
    if (!line.words.empty() && !line.words.front().starts_with('#')) lines.push_back(std::move(line));
  }
  return lines;
}

void AddDataJobs(const fs::path& data, Jobs& jobs) {
  std::map<fs::path, std::vector<fs::path>> pieces;
  for (const fs::path& file : FilesIn(data, ".json")) {
    fs::path folder = file.parent_path();
    // items.d/a.json joins the group of items.json, as does items.json itself.
    pieces[folder.extension() == ".d" ? folder.replace_extension(".json") : file].push_back(file);
  }
  for (const auto& [file, files] : pieces) {
    // The copy outlives the map, which is gone when the job runs.
    jobs.push_back({file.lexically_relative(data), file, [files = files] { return Recipe{Merge(files), {}}; }});
  }
}

}  // namespace assets
