// The player's move: picking a ball up, dragging it from cell to cell against the clock, and letting it go.
#pragma once

#include "game/chains/Chain.hpp"

namespace game::chains {

class Move : Chain {
 public:
  using Chain::Chain;

  void OnBallTouch(Cell cell, const platform::Touch& touch);
  /// When the board is locked under the finger: the ball is put down, and no move is made.
  void Interrupt();

 private:
  void PickUp(Cell cell, platform::Point finger);
  void Carry(platform::Point finger);
  void Swap(Cell entered);
  void Release();
  void PutDown();
  void Finish();
  void StartTimer();
  void StopTimer();
  void OnTimeUp();

  /// The cell that the held ball belongs to now.
  std::optional<Cell> held_;
  bool swapped_ = false;
  double touchedAt_ = 0;
  platform::Task timer_;
};

}  // namespace game::chains
