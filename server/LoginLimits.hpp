// How often the proof of one account may be guessed at. Each kind of login to each account counts the proofs that
// failed in a row. After a few, the next is checked only once a wait has passed since the last failure, a wait that
// doubles with each failure up to an hour; after 100 in a row none is checked until a day has passed. The counts live
// as long as the server runs, and go with a success or a day without failures.
#pragma once

#include <map>
#include <utility>

#include "platform/Clock.hpp"

namespace server {

using platform::EpochSeconds;

/// The two logins, which count apart: by the user id ("login/easy_login.php", also every named account's re-login)
/// and by the user name ("login/account_login.php").
enum class LoginKind { ByUid, ByName };

class LoginLimits {
 public:
  /// Failures in a row after which the next proof waits: room for a player who mistypes.
  static constexpr int kFreeFailures = 5;
  /// Failures in a row after which no proof is checked until a day has passed since the last.
  static constexpr int kMostFailures = 100;
  static constexpr EpochSeconds kFirstWait = 30, kLongestWait = 60 * 60, kForgottenAfter = 24 * 60 * 60;

  /// Whether a proof of this kind must not be checked now. Forgets the failures of a day ago.
  bool Waits(int uid, LoginKind kind, EpochSeconds now);
  void Failed(int uid, LoginKind kind, EpochSeconds now);
  void Succeeded(int uid, LoginKind kind) { failures_.erase({uid, kind}); }
  /// The wait after so many failures in a row.
  static EpochSeconds WaitAfter(int failures);

 private:
  struct Failures {
    int count = 0;
    EpochSeconds last = 0;
  };
  std::map<std::pair<int, LoginKind>, Failures> failures_;
};

}  // namespace server
