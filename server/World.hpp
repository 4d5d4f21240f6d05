// What an operation works on: the stored state, the game's data, the moment and the dice.
#pragma once

#include "platform/Random.hpp"
#include "server/LoginLimits.hpp"
#include "server/Store.hpp"

namespace server {

class Content;

/// The number of the local day, counted from 1970.
int DayOf(EpochSeconds time);
/// An hour of a local day; hours past 23 carry over.
EpochSeconds TimeOf(int day, int hour = 0);

/// What the operator may set while the server runs.
struct Switches {
  static constexpr std::string_view kName = "switches";

  bool redeem = true, pet_fragment_on = true, fate_fragment_on = true, pvp_on = true, ladder_on = true;
  int review_version = 0;
  /// Builds before this one are turned away.
  int oldestVersion = 127;
  /// The address of a newer package, when there is one.
  std::string link;

  ORBFATE_FIELDS(redeem, pet_fragment_on, fate_fragment_on, pvp_on, ladder_on, review_version, oldestVersion, link)
};

struct World {
  Store& store;
  const Content& content;
  const utils::GameData& data;
  platform::Random& random;
  /// Lives as long as the server, outside the transactions, so that a refused login still counts.
  LoginLimits& logins;
  const std::string& secretKey;
  EpochSeconds now;
  /// See ServerOptions.
  bool resendsOpenBattle = true;

  int Today() const { return DayOf(now); }
  bool Chance(double percent) const { return random.Fraction() * 100 < percent; }
};

}  // namespace server
