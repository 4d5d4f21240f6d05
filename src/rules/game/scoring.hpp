// What the balls of a move or the symbols of a spin are worth, and the special balls that a long combo earns.
#pragma once

#include <functional>

#include "rules/game/BattleState.hpp"

namespace game {

/// Before every drag and every spin's result.
void ResetMove(BattleState& state);
/// Enters the group in the score table. True for a group that strikes every monster or earns a plus ball.
bool ScoreGroup(BattleState& state, const BallGroup& group);

/// Deals the owed plus balls first, and puts a special ball that has been earned on one of the new balls. A script may
/// name the colours instead.
std::vector<Fall> game_DropNewBalls(BattleState& state, const std::function<std::optional<int>()>& script = {});

/// At the end of a pass: the special ball that waits to fire. When there is none, a long combo earns the move's one.
std::optional<Special> CheckSpecials(BattleState& state);

struct Firing {
  Cell at;
  /// The balls that it marks. For Colour the ball itself comes first, and again in its place among the others.
  std::vector<Cell> cells;
  /// What Colour scores as.
  int colour = 0;
};

/// Nothing when the ball has left the board; either way the special is spent.
std::optional<Firing> execSpecial(BattleState& state, Special special);

/// On the reel, this code is the cat.
constexpr int kCatSymbol = 7;

struct SpinScore {
  double multiplier = 1;
  bool hitsEveryMonster = false;
};

/// Counts the symbols into the score table.
SpinScore ScoreSpin(BattleState& state, const std::vector<int>& symbols);

}  // namespace game
