// orbfate-assets ART DATA RESOURCES: makes the shipped files from their sources, redoing only what has changed.

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "tools/assets/Job.hpp"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifest = ".made";

using Digests = std::map<std::string, std::size_t>;

// Writes beside the target and renames, so that nobody finds a half-written file under the final
// name. The thread's id keeps apart two workers that write the same cache file.
void WriteFile(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  const fs::path temporary = fmt::format("{}.{}", file.string(), gettid());
  std::ofstream stream(temporary, std::ios::binary);
  if (!(stream << content).flush()) throw std::runtime_error("cannot write " + file.string());
  fs::rename(temporary, file);
}

class Maker {
 public:
  explicit Maker(fs::path resources) : resources_(std::move(resources)) {
    if (const char* cache = std::getenv("ORBFATE_ASSET_CACHE")) cache_ = cache;
    std::ifstream manifest(resources_ / kManifest);
    std::size_t digest = 0;
    // The output is the rest of the line, so its path may contain spaces. Without a manifest
    // nothing counts as made and every job's file is written.
    for (std::string output; manifest >> digest >> std::ws && std::getline(manifest, output);) made_[output] = digest;
  }

  bool Run(const Jobs& jobs) {
    // Before anything is written: two jobs would race for the file, and the manifest might record the loser.
    std::set<std::string> outputs;
    for (const Job& job : jobs) {
      if (!outputs.insert(job.output).second) Report(job, "it is made twice");
    }
    if (failed_) return false;

    std::vector<std::size_t> digests(jobs.size());
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, and without a worker no job would run.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        // Each index is handed out once, so every worker writes its own elements of digests and
        // needs no lock.
        for (std::size_t i = next++; i < jobs.size(); i = next++) digests[i] = Make(jobs[i]);
      });
    }
    // Destroying the threads joins them; the digests may not be read before that.
    workers.clear();

    std::string manifest;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      manifest += fmt::format("{} {}\n", digests[i], jobs[i].output);
    }
    // Removes what an earlier run made and no job names any longer.
    for (const auto& [output, digest] : made_) {
      if (!outputs.contains(output)) fs::remove(resources_ / output);
    }
    // Written after failures too, so that the jobs that succeeded are not redone next time.
    WriteFile(resources_ / kManifest, manifest);
    return !failed_;
  }

 private:
  // Runs on the workers, where an escaping exception would end the program; hence it is reported
  // here. The 0 returned for a failed job goes into the manifest and makes the next run try it
  // again.
  std::size_t Make(const Job& job) {
    try {
      const Recipe recipe = job.prepare();
      // A recipe's input must reflect everything its result depends on, since the manifest and the
      // cache see only this digest.
      const std::size_t digest = std::hash<std::string>()(recipe.input) ^ toolDigest_;
      const fs::path file = resources_ / job.output;
      const auto made = made_.find(job.output);
      if (made == made_.end() || made->second != digest || !fs::exists(file)) WriteFile(file, Content(recipe, digest));
      return digest;
    } catch (const std::exception& error) {
      Report(job, error.what());
      return 0;
    }
  }

  std::string Content(const Recipe& recipe, std::size_t digest) const {
    // Without a make function the input is itself the content.
    if (!recipe.make) return recipe.input;
    if (cache_.empty()) return recipe.make();
    const fs::path cached = cache_ / std::to_string(digest);
    if (!fs::exists(cached)) WriteFile(cached, recipe.make());
    return ReadFile(cached);
  }

  void Report(const Job& job, std::string_view why) {
    fmt::print(stderr, "{}: error: {}: {}\n", job.origin, job.output, why);
    failed_ = true;
  }

  fs::path resources_, cache_;
  Digests made_;
  // Hashes the running program, so a rebuilt tool that differs remakes everything and uses new
  // cache names.
  const std::size_t toolDigest_ = std::hash<std::string>()(ReadFile("/proc/self/exe"));
  std::atomic<bool> failed_ = false;
};

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
  try {
    if (argc != 4) throw std::runtime_error("usage: orbfate-assets ART DATA RESOURCES");
    assets::Jobs jobs;
    assets::AddSoundJobs(argv[1], jobs);
    assets::AddImageJobs(argv[1], jobs);
    assets::AddFigureJobs(argv[1], jobs);
    assets::AddDataJobs(argv[2], jobs);
    // Failed jobs have already printed their errors, so only the exit code is left to set.
    return assets::Maker(argv[3]).Run(jobs) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
