// The board of 6 x 5 balls: runs, groups, swaps, the refill, and the faces that blinding and smudging hide.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "rules/game/BattleTables.hpp"

namespace platform {
class Random;
}

namespace game {

constexpr int kColumns = 6;
constexpr int kRows = 5;

/// Counted from 0, from the top left.
struct Cell {
  int column = 0, row = 0;

  constexpr bool OnBoard() const { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
  constexpr bool operator==(const Cell&) const = default;
};

/// Column by column, each from the top: the order in which the rules walk the board.
constexpr std::array<Cell, kColumns* kRows> kCells = [] {
  std::array<Cell, kColumns * kRows> cells;
  for (int i = 0; i < kColumns * kRows; ++i) cells[i] = {i / kRows, i % kRows};
  return cells;
}();

/// One value for each cell, as [column][row] or by the cell.
template <class Value>
struct Grid {
  std::array<std::array<Value, kRows>, kColumns> columns{};

  Value& operator[](Cell cell) { return columns[cell.column][cell.row]; }
  const Value& operator[](Cell cell) const { return columns[cell.column][cell.row]; }
  auto& operator[](int column) { return columns[column]; }
  const auto& operator[](int column) const { return columns[column]; }
};

struct Ball {
  int myColour = 1;
  /// The code whose picture is shown. It lags behind the colour while a plus ball is scored or a special fires.
  int face = 1;
  bool isMarked = false, isBlinded = false, isSmudged = false;
  /// The colour under a special ball.
  int originColour = 0;

  void SetColour(int code) { myColour = face = code; }
};

struct BallGroup {
  int colour = 0;
  /// The first is where the group was found.
  std::vector<Cell> cells;
  int plusBalls = 0;
};

struct Fall {
  Cell to;
  /// A new ball comes from above the board: the first of a column from row -1, the next from row -2.
  int fromRow = 0;

  bool IsNew() const { return fromRow < 0; }
};

class Board : public Grid<Ball> {
 public:
  /// Deals again wherever a ball is the middle of a run. Each cell is looked at once, so a run may remain.
  void BreakUpRuns(const std::function<int()>& deal);
  /// Marks every run of three, and takes no mark away.
  void MarkRuns();
  void ClearMarks();
  /// Takes the marks off the group around a marked ball. Marked plus balls in and beside it lose their plus code.
  BallGroup TakeGroup(Cell start);
  /// Clears the marked balls and every run, lets the others fall, and deals new ones, column by column from the bottom.
  std::vector<Fall> Refill(const std::function<int()>& deal);
  /// Both balls lose their smudge.
  void Swap(Cell first, Cell second);

  void game_BlindBallColours();
  void game_SmudgeBallColours();
  void game_RemoveSmudgedBall(Cell cell);
  /// Blinded balls that were shown during a drag turn black again.
  void HideBlinded();
  /// Shows every colour; a smudged ball turns black again when it next falls.
  void Unblind();
  /// From an element, "Random" or "0" (every ball) to an element, "Random" or "Plus".
  void game_SwitchBallColours(std::string_view from, std::string_view to, platform::Random& random);

 private:
  void Fill(Cell cell, BallGroup& group);
};

}  // namespace game
