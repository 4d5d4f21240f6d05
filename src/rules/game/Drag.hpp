// Where the board's cells lie on the screen, and how a held ball follows the finger from cell to cell.
#pragma once

#include "platform/Geometry.hpp"
#include "rules/game/Board.hpp"

namespace game {

/// The board fills the foot of the 600 × 900 screen, from its top down.
constexpr platform::Box kWholeBoard{0, 400, 600, 900};
constexpr double kBoardTop = kWholeBoard.top;
constexpr double kColumnWidth = kWholeBoard.Width() * 0.166;
constexpr double kRowHeight = kWholeBoard.Height() * 0.2;

constexpr platform::Point CentreOf(Cell cell) {
  return {(cell.column + 0.5) * kColumnWidth, kBoardTop + (cell.row + 0.5) * kRowHeight};
}

/// The place of a held ball's centre, which stays well inside the boundaries.
platform::Point HoldInside(platform::Point finger, platform::Box boundaries);
/// The cell that a held ball at this place moves on to, one step at most; its own cell while it is still near it.
Cell NextCell(Cell home, platform::Point ball);

}  // namespace game
