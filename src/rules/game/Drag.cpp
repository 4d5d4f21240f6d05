/*
 * Turns a finger's position into a held ball's place and then into the cell it moves on to. Both
 * functions work on screen coordinates and keep no state.
 */
#include "rules/game/Drag.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double kBoundaryMargin = 45;
constexpr double kStraightStep = 50;
constexpr double kDiagonalStep = 44;

// On the whole board a centre stays within 45 to 555 across and 445 to 855 down.
double Inside(double value, double low, double high) {
  return std::min(std::max(value, low + kBoundaryMargin), high - kBoundaryMargin);
}

}  // namespace

platform::Point HoldInside(platform::Point finger, platform::Box boundaries) {
  return {Inside(finger.x, boundaries.left, boundaries.right), Inside(finger.y, boundaries.top, boundaries.bottom)};
}

Cell NextCell(Cell home, platform::Point ball) {
  const platform::Point away = ball - CentreOf(home);
  // The lower diagonal threshold lets a ball cross a corner before either straight step triggers.
  // From cell {2, 2}, centred at (249, 650), a ball at (295, 696) moves to {3, 3}, but one at
  // (295, 660) stays.
  const bool diagonal = std::abs(away.x) > kDiagonalStep && std::abs(away.y) > kDiagonalStep;
  const double threshold = diagonal ? kDiagonalStep : kStraightStep;
  const auto step = [threshold](double distance) { return (distance > threshold) - (distance < -threshold); };
  return {std::clamp(home.column + step(away.x), 0, kColumns - 1), std::clamp(home.row + step(away.y), 0, kRows - 1)};
}

}  // namespace game
