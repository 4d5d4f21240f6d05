// The ladder: today's positions, the weekly standings and the legends. Each day that ends is settled when the ladder is
// next looked at: the holders score and are paid, and the computer's players attack them.
#pragma once

#include "server/Duel.hpp"

namespace server {

/// By uid.
using Scores = std::map<int, int>;

struct Ladder {
  static constexpr std::string_view kName = "ladder";

  /// The first day that is not yet settled; 0 until the ladder is opened.
  int day = 0;
  /// Position to uid, with gaps.
  std::map<int, int> holders;
  Scores thisWeek, lastWeek;
  /// How many weeks each player has won, and how many they ended in the standings.
  Scores titles, weeks;

  ORBFATE_FIELDS(day, holders, thisWeek, lastWeek, titles, weeks)
};

struct Challenge {
  /// Nothing when the position was empty.
  std::optional<game_pvp::PvPBattleRecord> fight;
  utils::Amount honor_gain = 0;
};

/// Settled up to today. The first call fills it with the computer's players.
Ladder& CurrentLadder(World& world);
/// Does nothing to a ladder that has never been opened.
void SettleLadder(World& world);
/// One past the last position for a player who holds none.
int PositionOf(World& world, int uid);
/// Place to uid, the highest score first.
std::map<int, int> Standings(World& world, const Scores& scores);
/// A winner takes the position and leaves their own to the loser. The defender keeps a record of the fight.
Challenge AttackPosition(World& world, Account& attacker, int position);

}  // namespace server
