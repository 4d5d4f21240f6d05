#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/assets/Job.hpp"

namespace assets {
namespace fs = std::filesystem;
namespace {

nlohmann::json ParseJson(const fs::path& file, const std::string& text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
  }
}

std::string Merge(const std::vector<fs::path>& files) {
  nlohmann::json all = nlohmann::json::object();
  for (const fs::path& file : files) {
    const std::string text = ReadFile(file);
    const nlohmann::json piece = ParseJson(file, text);
    if (files.size() == 1) return text;
    for (const auto& [key, value] : piece.items()) {
      if (all.contains(key) && all[key] != value) {
        throw std::runtime_error(fmt::format("{} gives \"{}\" another value", file.filename().string(), key));
      }
      all[key] = value;
    }
  }
  return all.dump(1);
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
  std::ranges::sort(files);
  return files;
}

std::vector<Line> ReadLines(const fs::path& file) {
  std::vector<Line> lines;
  std::istringstream stream(ReadFile(file));
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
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
    pieces[folder.extension() == ".d" ? folder.replace_extension(".json") : file].push_back(file);
  }
  for (const auto& [file, files] : pieces) {
    jobs.push_back({file.lexically_relative(data), file, [files = files] { return Recipe{Merge(files), {}}; }});
  }
}

}  // namespace assets
