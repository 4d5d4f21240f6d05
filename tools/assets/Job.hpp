// One shipped file to be made, and the readers that turn the sources into such jobs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assets {

struct Recipe {
  /// Everything that the result depends on; the file is made again only when this changes.
  std::string input;
  /// Null when the input is the file itself.
  std::function<std::string()> make;
};

struct Job {
  /// Relative to the resources.
  std::string output;
  /// The source's name, for errors.
  std::string origin;
  /// Runs on any thread, and throws on a bad source.
  std::function<Recipe()> prepare;
};

using Jobs = std::vector<Job>;

void AddImageJobs(const std::filesystem::path& art, Jobs& jobs);
void AddFigureJobs(const std::filesystem::path& art, Jobs& jobs);
void AddSoundJobs(const std::filesystem::path& art, Jobs& jobs);
void AddDataJobs(const std::filesystem::path& data, Jobs& jobs);

std::string SvgToPng(const std::string& svg, int width, int height);

std::string ReadFile(const std::filesystem::path& file);
/// In a folder and its sub-folders, sorted.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension);

/// A line of a table or score that is neither empty nor a comment, split at blanks outside double quotes.
struct Line {
  std::string origin;
  std::vector<std::string> words;
};
std::vector<Line> ReadLines(const std::filesystem::path& file);

}  // namespace assets
