/*
 * Turns matched balls or reel symbols into the score table, one entry per colour, and runs the
 * special balls from being earned to being fired. ResetMove() clears the table, after which
 * ScoreGroup() or ScoreSpin() fills it. What outlasts a move sits in state.carried: plus balls
 * still owed and the state of each special. A special takes several steps: CheckSpecials()
 * triggers it, game_DropNewBalls() gives it a ball, a later CheckSpecials() reports it, and
 * execSpecial() fires it.
 */
#include "rules/game/scoring.hpp"

#include <algorithm>
#include <cstdlib>

#include "rules/game/fateskills.hpp"

namespace game {
namespace {

constexpr int kRunLength = 3;
constexpr int kMultiStrikeExtraBalls = 2;
constexpr int kComboForSpecial = 5;
constexpr int kCatsForEveryHero = 4;
// Indexed by the number of cats: none gives 1, three give 5.
constexpr std::array<double, kColumns + 1> kCatMultipliers{1, 1.5, 2, 5, 10, 20, 100};

SpecialBall& StateOf(BattleState& state, Special special) { return state.carried.specials[static_cast<int>(special)]; }

// Pays one owed ball per call, lowest colour first, and deals normally once no debt is left.
int RefillColour(BattleState& state) {
  for (int colour = 1; colour <= kColourCount; ++colour) {
    int& owed = state.carried.owedPlusBalls[colour];
    if (owed == 0) continue;
    --owed;
    return colour + kPlusOffset;
  }
  return state.DealColour();
}

void setChosen(BattleState& state, Special special, Cell cell) {
  StateOf(state, special).chosenBall = cell;
  Ball& ball = state.board[cell];
  // Saved before SetColour() overwrites it; execSpecial() gives this colour back.
  ball.originColour = ball.myColour;
  ball.SetColour(getColour(special));
}

/// A tie goes to the lower code, so a board without a plain ball gives Fire.
int MostFrequentColour(const Board& board) {
  ByColour<int> counts{};
  for (const Cell cell : kCells) {
    if (IsScoringColour(board[cell].myColour)) ++counts[board[cell].myColour];
  }
  return static_cast<int>(std::max_element(counts.begin() + 1, counts.end()) - counts.begin());
}

// Square is the 3 by 3 block around the ball, cut off at the edges. Colour compares raw codes, so
// plus balls are not reached; the ball itself needs its own test because it still has the
// special's code.
bool Reaches(const Board& board, Special special, const Firing& firing, Cell cell) {
  const int across = std::abs(cell.column - firing.at.column), down = std::abs(cell.row - firing.at.row);
  if (special == Special::Square) return across <= 1 && down <= 1;
  if (special == Special::Cross) return across == 0 || down == 0;
  return cell == firing.at || board[cell].myColour == firing.colour;
}

}  // namespace

// Leaves multiStrike, the combo and everything carried as they are.
void ResetMove(BattleState& state) {
  state.board.ClearMarks();
  state.scores = {};
}

bool ScoreGroup(BattleState& state, const BallGroup& group) {
  if (!IsScoringColour(group.colour)) return false;
  // Counts the balls beyond three: a group of five has 2 and so sets multiStrike.
  const int e3 = static_cast<int>(group.cells.size()) - kRunLength;
  state.scores[group.colour] = {.sc = 1, .e3 = e3, .ballPlus = group.plusBalls};
  if (e3 >= kMultiStrikeExtraBalls) state.multiStrike[group.colour] = true;
  const bool earnsPlusBall = e3 >= onFateBallPlus(state, group.colour);
  if (earnsPlusBall) ++state.carried.owedPlusBalls[group.colour];
  return earnsPlusBall;
}

std::vector<Fall> game_DropNewBalls(BattleState& state, const std::function<std::optional<int>()>& script) {
  const std::vector<Fall> falls = state.board.Refill([&] {
    // Taken even when a script names another colour, so an owed plus ball is spent either way.
    const int own = RefillColour(state);
    return script ? script().value_or(own) : own;
  });
  std::vector<Cell> fresh;
  for (const Fall& fall : falls) {
    if (fall.IsNew()) fresh.push_back(fall.to);
  }
  for (const Special special : kSpecials) {
    const SpecialBall& ball = StateOf(state, special);
    if (!ball.isTriggered || ball.chosenBall || fresh.empty()) continue;
    setChosen(state, special, state.random.Pick(fresh));
    // One special is placed per drop; any other that waits gets its ball in a later one.
    break;
  }
  return falls;
}

std::optional<Special> CheckSpecials(BattleState& state) {
  for (const Special special : kSpecials) {
    if (StateOf(state, special).isTriggered) return special;
  }
  if (state.carried.specialArmed && state.combo >= kComboForSpecial) {
    // Not returned by this call, as it has no ball on the board yet. Disarming keeps the move to
    // one special.
    StateOf(state, state.random.Pick(kSpecials)).isTriggered = true;
    state.carried.specialArmed = false;
  }
  return std::nullopt;
}

std::optional<Firing> execSpecial(BattleState& state, Special special) {
  StateOf(state, special) = {};
  Board& board = state.board;
  // Searched by colour code, since the ball may have fallen from its chosenBall cell.
  const auto at = std::ranges::find_if(kCells, [&](Cell cell) { return board[cell].myColour == getColour(special); });
  if (at == kCells.end()) return std::nullopt;

  Firing firing{.at = *at};
  // Must be known before the loop, where Reaches() compares against it.
  if (special == Special::Colour) firing.colour = MostFrequentColour(board);
  for (const Cell cell : kCells) {
    if (!Reaches(board, special, firing, cell)) continue;
    firing.cells.push_back(cell);
    board[cell].isMarked = true;
    board[cell].isBlinded = false;
  }
  board[*at].myColour = std::exchange(board[*at].originColour, 0);
  if (special == Special::Colour) {
    // Counted before the ball is inserted a second time below, or the score would be one too high.
    // Seven balls of the colour plus the special make 8 cells, so e3 is 5.
    state.scores[firing.colour] = {.sc = 1, .e3 = static_cast<int>(firing.cells.size()) - kRunLength};
    board[*at].myColour = firing.colour;
    for (const Cell cell : firing.cells) board[cell].isSmudged = false;
    firing.cells.insert(firing.cells.begin(), *at);
  }
  return firing;
}

// For 2, 2, 7, 7, 7, 7 there are four cats: the multiplier is 10, colour 2 scores 2 and each other
// colour 1.
SpinScore ScoreSpin(BattleState& state, const std::vector<int>& symbols) {
  const int cats = std::min(kColumns, static_cast<int>(std::ranges::count(symbols, kCatSymbol)));
  const bool everyHero = cats >= kCatsForEveryHero;
  for (int colour = 1; colour <= kColourCount; ++colour) {
    state.scores[colour].sc = std::max(static_cast<int>(std::ranges::count(symbols, colour)), everyHero ? 1 : 0);
  }
  return {kCatMultipliers[cats], everyHero};
}

}  // namespace game
