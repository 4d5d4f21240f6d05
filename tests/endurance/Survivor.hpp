// A player who has to get on after something went wrong, and the steps that the bad replies and the kills share.
#pragma once

#include "tests/support/Player.hpp"

namespace support {

/// With ORBFATE_FULL_SWEEP set every case is tried, and otherwise a seeded sample of that many.
std::vector<std::size_t> CasesToTry(std::size_t count, std::size_t sampleSize, std::string_view seed);

/// A veteran whose heroes win any early battle in one move a round.
Scenario Champion();

class Survivor : public Player {
 public:
  using Player::Player;

  /// Taps each in turn, once what the one before has opened is in place.
  Survivor& Go(std::initializer_list<std::string_view> names);
  /// From the battle tab up to the touch that starts the first story battle.
  Survivor& StartBattle();

  /// Dismisses, leaves or gives up whatever is shown, and logs in if need be, until the tab bar leads to another tab or
  /// the tutorial greets. Throws on a screen that offers no way out.
  void FindTheWayOut();
  /// Touches only what the tutorial shows, and logs in again when sent back to the title.
  void FollowTheGuideTo(const std::function<bool()>& done);
  /// All that the account has, or has paid for, on the server.
  platform::Json Ledger();

 private:
  bool CanTouch(std::string_view name) const { return !FindTouchable(name).empty(); }
  bool ChangesTab();
  bool TakeAnExit();
  void SubmitLogIn();
  std::optional<server::Account> OwnAccount();

  /// Outlasts a logout.
  int uid_ = utils::kNone;
};

}  // namespace support
