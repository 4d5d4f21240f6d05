// The passes over the board after a move: its groups are scored one by one, the board refills, a special ball fires,
// and so on until a pass finds nothing.
#pragma once

#include "game/chains/Chain.hpp"
#include "rules/game/scoring.hpp"

namespace game::chains {

class Cascade : Chain {
 public:
  using Chain::Chain;

  /// With a move that the player has made.
  void Start();
  /// With a refill of the cells that a skill has marked.
  void StartWithRefill();
  /// A refill that no pass follows, so that new runs wait for the next move.
  void Refill();

 private:
  void Evaluate();
  /// From this place in the order of the cells.
  void ScoreFrom(std::size_t cursor);
  void Score(const BallGroup& group);
  void SendHeal(platform::Point from, int colour);
  void SendDamage(platform::Point from, const BattlePet& pet, int colour, double share = 1);
  void GatherHeal(double heal);
  void GatherDamage(int petIndex, int colour, double share = 1);
  void EndPass();
  void game_CalculateSets();

  /// Each answers how long its show takes.
  double Fire(Special special);
  double FireSquare(const Firing& firing);
  double FireCross(const Firing& firing);
  double FireColour(const Firing& firing);
  void BreakBySpecial(Cell cell);

  int groups_ = 0;
  bool passFoundGroups_ = false;
};

}  // namespace game::chains
