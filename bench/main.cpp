// Runs the benchmarks, and ends by printing every counter that they set as a line of "name value". Of a
// counter that several set, the largest value is printed. A benchmark that fails says why on the last lines, and the
// program then exits with 1.

#include <benchmark/benchmark.h>

namespace {

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  FigureReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) failures.push_back(fmt::format("{} failed: {}", run.benchmark_name(), run.error_message));
      if (run.run_type != Run::RT_Iteration) continue;
      for (const auto& [name, counter] : run.counters) figures[name] = std::max(figures[name], counter.value);
    }
  }

  std::map<std::string, double> figures;
  std::vector<std::string> failures;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const auto& [name, value] : reporter.figures) fmt::print("{} {:.4f}\n", name, value);
  for (const std::string& failure : reporter.failures) fmt::print(stderr, "{}\n", failure);
  return reporter.failures.empty() ? 0 : 1;
}
