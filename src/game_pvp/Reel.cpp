/*
 * Spins columns of four balls each, which move down and wrap from the bottom to the top.
 * pvpStartSpin sets the targets, and Advance then takes each column through braking, slow turning,
 * locking on its target and creeping to the centre line. The balls of a column stay exactly one
 * row apart throughout, which the locking and the landing depend on.
 */
#include "game_pvp/Reel.hpp"

#include "game_pvp/Elements.hpp"
#include "rules/utils/globalVariables.hpp"

namespace game_pvp {
namespace {

constexpr int kStep = 100;
constexpr int kCentreLine = 2 * kStep, kBottom = 4 * kStep;

}  // namespace

void Reel::createPrizeSpinCircles(const platform::Group& board, int base) {
  constexpr double kBallScale = 0.93;
  base_ = base;
  locked_.clear();
  std::vector<std::string> balls;
  for (const Element& element : game_GetElements()) balls.push_back(RESOURCE_BALLS_PATH + element.png);
  for (int c = 0; c < std::ssize(columns_); ++c) {
    columns_[c] = {};
    for (int row = 0; Cell & cell : columns_[c].cells) {
      cell.clip = board.AddClip(balls, {kStep * (c + 0.5), 0});
      cell.clip.SetScale(kBallScale);
      Place(cell, kStep * row++);
    }
  }
}

void Reel::Place(Cell& cell, int y) const {
  cell.y = y;
  cell.clip.SetY(base_ + y);
  // A ball is opaque on the centre line, half transparent one row away from it and invisible at
  // the top, where a wrapped ball comes in.
  cell.clip.SetAlpha(1 - std::abs(y - kCentreLine) / static_cast<double>(kCentreLine));
}

void Reel::pvpStartSpin(const Balls& targets) {
  constexpr double kFirstSpeed = 100, kSpeedStep = 20;
  for (const platform::Sprite& broken : locked_) {
    broken.CancelAnimations();
    broken.SetScale(1);
  }
  locked_.clear();
  for (int c = 0; c < std::ssize(columns_); ++c) {
    // Slow and locked fall back to false. At speed setting 1 the first column brakes from 100 to
    // 50 in 10 frames and the sixth from 200 in 30, so they tend to stop from left to right.
    columns_[c] = {
        .cells = columns_[c].cells, .target = targets[c], .speed = kFirstSpeed + kSpeedStep * c, .spinning = true};
    for (int row = 0; Cell & cell : columns_[c].cells) Place(cell, kStep * row++);
  }
}

void Reel::Advance(double ms, int speedSetting, platform::Random& fillers) {
  constexpr double kBraking = 5, kSlowSpeed = 50;
  for (Column& column : columns_) {
    if (!column.spinning) continue;
    Turn(column, ms, fillers);
    if (column.slow && !column.locked) Lock(column);
    if (column.slow) continue;
    column.speed -= kBraking;
    column.slow = column.speed <= kSlowSpeed * speedSetting;
  }
}

void Reel::Turn(Column& column, double ms, platform::Random& fillers) const {
  constexpr int kStride = 10;
  // A locked column creeps the last units, so as to land exactly. A free one moves less than a row however long the
  // frame, or its ball could jump the row in which it locks, again and again.
  const int move = column.locked ? (column.cells[0].y % kStep < kStep - kStride ? kStride : 1)
                                 : static_cast<int>(std::min(ms * 0.01 * column.speed, kStep - 1.0));
  const auto showsTarget = [&](const Cell& cell) { return cell.clip.Frame() == column.target; };
  for (Cell& cell : column.cells) {
    if (cell.y + move >= kBottom) {
      // Without this a slow column might never get its target. The wrapping ball's old colour
      // counts too, so if it was the target, a later ball gets it.
      const bool due = column.slow && std::ranges::none_of(column.cells, showsTarget);
      cell.clip.StopAtFrame(due ? column.target : fillers.Between(1, kHeart));
    }
    Place(cell, (cell.y + move) % kBottom);
    if (column.locked && cell.y == kCentreLine) column.spinning = false;
  }
}

void Reel::Lock(Column& column) {
  for (const Cell& cell : column.cells) {
    // The bounds are strict, so at most one ball fits between them, and it is the next to reach
    // the centre line.
    if (cell.clip.Frame() != column.target || cell.y <= kCentreLine - kStep || cell.y >= kCentreLine) continue;
    locked_.push_back(cell.clip);
    column.locked = true;
  }
}

bool Reel::Spinning() const { return std::ranges::any_of(columns_, &Column::spinning); }

}  // namespace game_pvp
