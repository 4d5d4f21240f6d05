// Plays a monster battle by real touches, as a fair player would: it reads the board, and drags a ball along a path
// that makes three or four combos as a rule.
//
//   Fighter(player).FightToTheEnd();
//   player.Tap("gamewon_cat.png");
#pragma once

#include <vector>

#include "rules/game/BattleState.hpp"
#include "tests/support/Session.hpp"

namespace support {

/// The cell of the ball that is picked up, then those that it passes.
using BallPath = std::vector<game::Cell>;

/// It favours the colours of the team's heroes, and Hearts when the team is hurt.
BallPath PlanMove(const game::BattleState& state);

class Fighter {
 public:
  enum class Outcome { MyTurn, Won, Lost };

  explicit Fighter(Session& session) : session_(session) {}

  const game::BattleState& State() const;
  /// It is the player's turn, and nothing lies over the board, such as the menu.
  bool BoardOpen() const;
  /// Taps through the dialogues until the board is open, or the cat of the victory or the defeat can be touched.
  Outcome AwaitTurn();
  /// Leaves the finger down.
  Fighter& Carry(const BallPath& path);
  Fighter& Drag(const BallPath& path);
  Fighter& MakeGoodMove() { return Drag(PlanMove(State())); }
  Fighter& TapHero(int petIndex);
  /// Makes good moves, and casts no skill.
  Outcome FightToTheEnd(int mostMoves = 200);

 private:
  Session& session_;
};

}  // namespace support
