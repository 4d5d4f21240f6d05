// One side's ball reel in the PvP replay: six columns that spin, slow down and stop on the colours that were rolled.
#pragma once

#include "platform/Object.hpp"
#include "platform/Random.hpp"
#include "rules/game_pvp/PvPState.hpp"

namespace game_pvp {

class Reel {
 public:
  /// The base is the y of the top row; the rolled balls come to rest two rows below it.
  void createPrizeSpinCircles(const platform::Group& board, int base);
  void pvpStartSpin(const Balls& targets);
  /// One frame of a spin. The fillers come from the cosmetic generator, never from the fight's.
  void Advance(double ms, int speedSetting, platform::Random& fillers);
  bool Spinning() const;
  /// The cells of the last spin that hold the rolled balls, in the order in which their columns locked.
  const std::vector<platform::Sprite>& LockedCells() const { return locked_; }

 private:
  struct Cell {
    platform::Sprite clip;
    /// Below the base.
    int y = 0;
  };
  struct Column {
    std::array<Cell, 4> cells;
    int target = 1;
    double speed = 0;
    bool spinning = false, slow = false, locked = false;
  };

  void Place(Cell& cell, int y) const;
  void Turn(Column& column, double ms, platform::Random& fillers) const;
  void Lock(Column& column);

  int base_ = 0;
  std::array<Column, kBallsPerRoll> columns_;
  std::vector<platform::Sprite> locked_;
};

}  // namespace game_pvp
