/*
 * Keeps a count and the time of the latest failure for each account and kind of login, and works
 * the wait out from them when asked, so no timer runs.
 */
#include "server/LoginLimits.hpp"

#include <algorithm>

namespace server {

EpochSeconds LoginLimits::WaitAfter(int failures) {
  // Enough doublings of the first wait to pass the longest.
  constexpr int kDoublings = 7;
  if (failures < kFreeFailures) return 0;
  if (failures >= kMostFailures) return kForgottenAfter;
  const int doublings = std::min(failures - kFreeFailures, kDoublings);
  // 5 failures give 30 seconds, 11 give 1920, and 12 give 3840, cut to 3600, which then holds up
  // to 99.
  return std::min(kFirstWait << doublings, kLongestWait);
}

bool LoginLimits::Waits(int uid, LoginKind kind, EpochSeconds now) {
  const auto row = failures_.find({uid, kind});
  if (row == failures_.end()) return false;
  const auto [count, last] = row->second;
  if (now >= last + kForgottenAfter) {
    failures_.erase(row);
    return false;
  }
  return now < last + WaitAfter(count);
}

void LoginLimits::Failed(int uid, LoginKind kind, EpochSeconds now) {
  Failures& row = failures_[{uid, kind}];
  ++row.count;
  row.last = now;
}

}  // namespace server
