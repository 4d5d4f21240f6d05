/*
 * Runs a cycle over the marks: MarkRuns flags the balls in runs, TakeGroup lifts the flags off one
 * connected group while collecting it, and Refill marks the runs afresh before it drops the other
 * balls into the gaps. A ball's colour and its shown face are separate, so blinding and smudging
 * leave matching by colour untouched.
 */
#include "rules/game/Board.hpp"

#include "platform/Random.hpp"

namespace game {
namespace {

// The two cells on opposite sides of a cell. At an edge one of them is off the board, so an edge
// cell is no middle of a run in that direction.
struct Neighbours {
  Cell before, after;

  bool OnBoard() const { return before.OnBoard() && after.OnBoard(); }
};

/// Those in the row, then those in the column.
std::array<Neighbours, 2> NeighboursOf(Cell cell) {
  const auto [column, row] = cell;
  return {{{{column - 1, row}, {column + 1, row}}, {{column, row - 1}, {column, row + 1}}}};
}

// "Random" draws a scoring colour, 1 to 6; a word that names no element gives 0.
int ColourNamed(std::string_view name, platform::Random& random) {
  return name == "Random" ? random.Between(1, kColourCount) : Code(ElementNamed(name));
}

int PlusOf(int colour) { return IsScoringColour(colour) ? colour + kPlusOffset : colour; }

}  // namespace

// The deal must be able to return more than one colour, or the inner loop never ends.
void Board::BreakUpRuns(const std::function<int()>& deal) {
  Board& balls = *this;
  for (const Cell cell : kCells) {
    for (const Neighbours pair : NeighboursOf(cell)) {
      if (!pair.OnBoard() || balls[pair.before].myColour != balls[pair.after].myColour) continue;
      while (balls[cell].myColour == balls[pair.before].myColour) balls[cell].SetColour(deal());
    }
  }
}

void Board::MarkRuns() {
  Board& balls = *this;
  for (const Cell cell : kCells) {
    // Plus balls match their plain colour: the codes 3, 14 and 3 make a run, since 14 - 11 = 3.
    const auto matches = [&](Cell other) {
      return BaseColour(balls[other].myColour) == BaseColour(balls[cell].myColour);
    };
    for (const Neighbours pair : NeighboursOf(cell)) {
      if (!pair.OnBoard() || !matches(pair.before) || !matches(pair.after)) continue;
      balls[pair.before].isMarked = balls[cell].isMarked = balls[pair.after].isMarked = true;
    }
  }
}

void Board::ClearMarks() {
  for (const Cell cell : kCells) (*this)[cell].isMarked = false;
}

BallGroup Board::TakeGroup(Cell start) {
  BallGroup group{.colour = BaseColour((*this)[start].myColour)};
  Fill(start, group);
  return group;
}

// Lowering the plus code comes before the colour test, so marked neighbours of another colour lose
// theirs too.
void Board::Fill(Cell cell, BallGroup& group) {
  if (!cell.OnBoard() || !(*this)[cell].isMarked) return;
  Ball& ball = (*this)[cell];
  ball.myColour = BaseColour(ball.myColour);
  if (ball.myColour != group.colour) return;

  // Lifting the mark also ends the recursion, as a visited cell no longer passes the first test.
  ball.isMarked = ball.isBlinded = false;
  group.cells.push_back(cell);
  // By the face, since a neighbouring group may already have lowered the code.
  if (ball.face > kBlackFace) ++group.plusBalls;
  for (const Neighbours pair : NeighboursOf(cell)) {
    Fill(pair.before, group);
    Fill(pair.after, group);
  }
}

std::vector<Fall> Board::Refill(const std::function<int()>& deal) {
  MarkRuns();
  std::vector<Fall> falls;
  for (int column = 0; column < kColumns; ++column) {
    auto& balls = columns[column];
    // The row that the next ball comes from. With rows 3 and 4 marked, rows 4, 3 and 2 take the
    // balls of rows 2, 1 and 0, and rows 1 and 0 get new balls from -1 and -2. Working upwards
    // reads each ball before its cell is overwritten.
    int source = kRows - 1;
    for (int row = kRows - 1; row >= 0; --row, --source) {
      while (source >= 0 && balls[source].isMarked) --source;
      if (source == row) continue;
      Ball& ball = balls[row];
      ball = source >= 0 ? balls[source] : Ball{.myColour = deal()};
      ball.face = ball.isBlinded || ball.isSmudged ? kBlackFace : ball.myColour;
      falls.push_back({{column, row}, source});
    }
  }
  return falls;
}

void Board::Swap(Cell first, Cell second) {
  std::swap((*this)[first], (*this)[second]);
  for (const Cell cell : {first, second}) {
    if ((*this)[cell].isSmudged) game_RemoveSmudgedBall(cell);
  }
}

void Board::game_BlindBallColours() {
  for (const Cell cell : kCells) (*this)[cell].isBlinded = true;
  HideBlinded();
}

void Board::game_SmudgeBallColours() {
  for (const Cell cell : kCells) {
    (*this)[cell].isSmudged = true;
    (*this)[cell].face = kBlackFace;
  }
}

// Shows the colour even of a ball that is still blinded, until HideBlinded covers it again.
void Board::game_RemoveSmudgedBall(Cell cell) {
  Ball& ball = (*this)[cell];
  ball.isSmudged = false;
  ball.face = ball.myColour;
}

void Board::HideBlinded() {
  for (const Cell cell : kCells) {
    if ((*this)[cell].isBlinded) (*this)[cell].face = kBlackFace;
  }
}

void Board::Unblind() {
  for (const Cell cell : kCells) {
    Ball& ball = (*this)[cell];
    ball.isBlinded = false;
    ball.face = ball.myColour;
  }
}

void Board::game_SwitchBallColours(std::string_view from, std::string_view to, platform::Random& random) {
  const bool everyBall = from == "0", toPlus = to == "Plus";
  const int source = ColourNamed(from, random);
  const int result = ColourNamed(to, random);
  // An unknown target changes nothing; "Plus" also gives 0 here but is handled below.
  if (result == 0 && !toPlus) return;

  for (const Cell cell : kCells) {
    Ball& ball = (*this)[cell];
    const int base = BaseColour(ball.myColour);
    if (!everyBall && base != source) continue;
    // A named source keeps the plus: from Fire to Water, 12 becomes 13. With "0" it is lost, and
    // 12 becomes 2.
    const bool staysPlus = !everyBall && base != ball.myColour;
    if (toPlus) {
      ball.myColour = PlusOf(base);
    } else {
      ball.myColour = staysPlus ? PlusOf(result) : result;
    }
    if (!ball.isSmudged) ball.face = ball.myColour;
  }
}

}  // namespace game
