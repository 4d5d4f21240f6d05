// A turn of auto-spin: the reel's six symbols are shown and scored in place of a move, and the next spin follows it.
#pragma once

#include "game/BattleEffects.hpp"
#include "game/chains/Chain.hpp"
#include "rules/game/attacks.hpp"

namespace game::chains {

class SpinTurn : Chain {
 public:
  using Chain::Chain;

  void game_ActivateAutoSpin(bool on);
  void game_ProcessAutoSpinResult(const std::vector<ShownBall>& symbols);
  /// A moment after the board would have opened, the reel spins on or waits for the player.
  void FollowUp();

 private:
  void ShowSymbol(const ShownBall& symbol, int number);
  void ShowCat(const ShownBall& symbol);
  /// Whether the hero has any.
  bool GatherDamage(int petIndex);
  void ShowTotals();
  void Strike();

  SpinScore score_;
  std::vector<Attack> tickAttacks_;
  /// Of the heroes that take part, by their index.
  std::map<int, double> damage_;
  double heal_ = 0;
  int paws_ = 0;
};

}  // namespace game::chains
