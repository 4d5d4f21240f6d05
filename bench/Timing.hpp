// Timing the parts of an iteration, for figures that compare one part with another.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace bench {

/// Real milliseconds, without those that the main thread has spent waiting for a processor: a slow disk counts, and a
/// busy machine does not.
inline double Now() {
  // Kept open, since opening it takes as long as a small frame does.
  static const int kStatistics = open("/proc/self/schedstat", O_RDONLY | O_CLOEXEC);
  const auto waitedNs = [] {
    char ranAndWaited[96]{};
    if (pread(kStatistics, ranAndWaited, sizeof ranAndWaited - 1, 0) <= 0) return 0LL;
    return std::atoll(ranAndWaited + std::strcspn(ranAndWaited, " "));
  };
  for (;;) {
    const long long waited = waitedNs();
    const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
    if (waited == waitedNs()) return now.count() - static_cast<double>(waited) / 1e6;
  }
}

template <class Work>
double Milliseconds(Work work) {
  const double start = Now();
  work();
  return Now() - start;
}

/// Unlike a mean, it is not moved by the few samples that another process interrupted.
inline double Median(std::vector<double> samples) {
  const auto middle = samples.begin() + std::ssize(samples) / 2;
  std::ranges::nth_element(samples, middle);
  return *middle;
}

}  // namespace bench
