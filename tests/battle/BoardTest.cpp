/*
 * Exercises the rules of the board on their own, without a scene: finding groups, refilling,
 * dragging, special balls, scoring and the reel. Boards are written as rows of letters and read
 * back the same way. Indexing goes by column and then row, with row 0 at the top, which is the
 * reverse of how the pictures read.
 */
#include "rules/game/Reel.hpp"
#include "rules/game/scoring.hpp"
#include "tests/battle/Skirmish.hpp"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

/// Each as its colour, its size and its plus balls.
std::vector<std::array<int, 3>> TakeGroups(Board& board) {
  std::vector<std::array<int, 3>> groups;
  board.MarkRuns();
  // A taken group loses its marks, so its other cells are passed over and it is listed once.
  for (const Cell cell : kCells) {
    if (!board[cell].isMarked) continue;
    const BallGroup group = board.TakeGroup(cell);
    groups.push_back({group.colour, static_cast<int>(group.cells.size()), group.plusBalls});
  }
  return groups;
}

int Marked(const Board& board) {
  return static_cast<int>(std::ranges::count_if(kCells, [&](Cell cell) { return board[cell].isMarked; }));
}

// Colours are numbered by their letters: r is 1, b is 2, d is 7, and a capital is a plus ball. So
// rRrbgb gives colour 1, three balls, one plus. Runs in neighbouring rows join only where they
// share an edge: columns 0 to 2 over 2 to 4 make one group of six, over 3 to 5 two groups.
TEST(Board, GroupsAreTouchingRunsOfOneColour) {
  const struct {
    std::vector<std::string_view> top;
    std::vector<std::array<int, 3>> groups;
  } cases[] = {
      {{"rRrbgb"}, {{1, 3, 1}}},
      {{"rBrbgb"}, {}},
      {{"gbgrrr"}, {{1, 3, 0}}},
      {{"rrrrrb", "rbgbgb"}, {{1, 5, 0}}},
      {{"rrrbgb", "bgrrrg"}, {{1, 6, 0}}},
      {{"rrrbgb", "bgbrrr"}, {{1, 3, 0}, {1, 3, 0}}},
      // The Fire group lowers the code of the Water plus ball beside it, which still counts by its face.
      {{"rrrBbb"}, {{1, 3, 0}, {2, 3, 1}}},
      {{"dddbgb", "rgrgrg"}, {{7, 3, 0}}},
  };
  for (const auto& [top, groups] : cases) {
    Board board;
    LayOver(board, top);
    EXPECT_EQ(TakeGroups(board), groups) << top.front();
  }
}

TEST(Board, RefillDealsOwedPlusBallsFirstAndCarriesWhatClingsToABall) {
  Skirmish state;
  // The three r in the third row are the only run. Above each lie two balls that must fall.
  Lay(state.board, {"bgbgbg", "p1pbpb", "rrrgbg", "yvdyvd", "dyvdyv"});
  // One mark of each kind is put on a ball above the run, to see whether it travels with the ball.
  state.board[1][1].originColour = 5;
  state.board[0][1].isBlinded = true;
  state.board[2][0].isSmudged = true;
  state.colourPool = {4};
  // One Water and one Wood plus ball are owed, and the pool holds nothing but y, so the new top
  // row must begin with BGy.
  state.carried.owedPlusBalls[3] = state.carried.owedPlusBalls[2] = 1;

  const std::vector<Fall> falls = game_DropNewBalls(state);
  EXPECT_THAT(Picture(state.board), ElementsAre("BGygbg", "bgbbpb", "p1pgbg", "yvdyvd", "dyvdyv"));
  // Three columns with two old balls and one new one each make nine falls.
  EXPECT_EQ(falls.size(), 9U);
  EXPECT_EQ(state.board[1][2].originColour, 5);
  EXPECT_EQ(state.board[0][2].face, kBlackFace);
  EXPECT_EQ(state.board[2][1].face, kBlackFace);
  // The blinded ball has left this cell, and the b that fell into it shows its own face.
  EXPECT_EQ(state.board[0][1].face, 2);
  EXPECT_EQ(Marked(state.board), 0);
}

// Plus balls count as their colour and stay plus when it changes to another, but become plain
// dummies. The source 0 means the whole board. A dummy cannot turn plus, and a target of 0 or an
// unknown source changes nothing.
TEST(Board, SwitchesColours) {
  const std::array<std::string_view, 3> cases[] = {
      {"Fire", "Water", "bBbBpd"}, {"Fire", "Plus", "RRbBpd"}, {"Fire", "Dummy", "ddbBpd"}, {"0", "Wood", "gggggg"},
      {"Dummy", "Plus", "rRbBpd"}, {"Fire", "0", "rRbBpd"},    {"Mud", "Fire", "rRbBpd"},
  };
  for (const auto& [from, to, expected] : cases) {
    Skirmish state;
    LayOver(state.board, {"rRbBpd"});
    state.board.game_SwitchBallColours(from, to, state.random);
    EXPECT_EQ(Picture(state.board).front(), expected) << from << " to " << to;
  }
}

TEST(Board, APoolThatCouldOnlyDealRunsGivesWayToTheUsualColours) {
  // Values outside the usual colours are dropped, while the double 2 stays and keeps its greater
  // share.
  EXPECT_THAT(ColourPool({2, 0, 2, 9, 5, -1}), ElementsAre(2, 2, 5));
  // Empty, one colour, and one colour once 12 and 99 are dropped: each would fill the board with
  // runs.
  for (const std::vector<int>& pool : std::vector<std::vector<int>>{{}, {3, 3, 3}, {1, 12, 99}}) {
    EXPECT_THAT(ColourPool(pool), ElementsAre(1, 2, 3, 4, 5, 6));
  }
}

TEST(Drag, StepsOnceAndSoonerAlongADiagonal) {
  // The offsets are measured from the centre of the home cell.
  const auto from = [](Cell home, double x, double y) {
    return NextCell(home, CentreOf(home) + platform::Point{x, y});
  };
  // Straight moves need more than 50, a diagonal already goes at 45 and 45. A drag of 250 still
  // moves one cell, and the corner has nowhere to go.
  EXPECT_EQ(from({2, 2}, 49, 0), (Cell{2, 2}));
  EXPECT_EQ(from({2, 2}, 51, 40), (Cell{3, 2}));
  EXPECT_EQ(from({2, 2}, -45, 45), (Cell{1, 3}));
  EXPECT_EQ(from({2, 2}, 0, -250), (Cell{2, 1}));
  EXPECT_EQ(from({5, 4}, 60, 60), (Cell{5, 4}));
  // The point is kept 45 inside the edges: 400 + 45 = 445 and 500 − 45 = 455.
  EXPECT_EQ(HoldInside({0, 900}, {400, 400, 600, 500}), (platform::Point{445, 455}));
}

// A square in the corner has 4 cells and one further in 9; a cross is a row of 6 and a column of 5
// that share one cell, so 10. The colour ball clears seven Fire and itself, so 8.
TEST(Specials, EachClearsItsShapeOnce) {
  const struct {
    Special special;
    std::vector<std::string_view> top;
    int cleared;
  } cases[] = {
      {Special::Square, {"1bgbgb"}, 4},
      {Special::Square, {"bgbgbg", "rb1brb"}, 9},
      {Special::Cross, {"bgbgbg", "rb2brb"}, 10},
      // Seven Fire and seven Water: the lower code wins, and plus balls do not count.
      {Special::Colour, {"rbrbrb", "brbrbr", "rb3BBR"}, 8},
      {Special::Cross, {}, 0},
  };
  for (const auto& [special, top, cleared] : cases) {
    Skirmish state;
    LayOver(state.board, top);
    // The cell is left at its default, so the shape must come from where the ball lies on the
    // board.
    state.carried.specials[static_cast<int>(special)] = {true, Cell{}};
    EXPECT_EQ(execSpecial(state, special).has_value(), cleared > 0);
    EXPECT_EQ(Marked(state.board), cleared);
    EXPECT_EQ(CheckSpecials(state), std::nullopt) << "it would fire for ever";
    EXPECT_EQ(state.scores[1].e3, special == Special::Colour ? 5 : 0);
  }
}

TEST(Specials, AMoveEarnsOneAtFiveCombosAndItLandsOnANewBall) {
  Skirmish state;
  state.carried.specialArmed = true;
  // Four combos earn nothing. At five one is earned, yet it cannot fire before a ball carries it.
  state.combo = 4;
  CheckSpecials(state);
  EXPECT_EQ(CheckSpecials(state), std::nullopt);
  state.combo = 5;
  EXPECT_EQ(CheckSpecials(state), std::nullopt);

  // Clearing the bottom of column 3 brings one new ball in at its top, and that ball has to become
  // the special.
  state.board[3][4].isMarked = true;
  game_DropNewBalls(state);
  const Special special = CheckSpecials(state).value();
  EXPECT_EQ(state.board[3][0].myColour, getColour(special));
  execSpecial(state, special);
  // Ten combos in the same move earn no second one.
  state.combo = 10;
  CheckSpecials(state);
  EXPECT_EQ(CheckSpecials(state), std::nullopt);
}

TEST(Scoring, FiveBallsStrikeAllAndEarnAPlusBallWhichAFateMakesCheaper) {
  // The fate lowers the price for Fire to four; Water still needs five, and dummies earn nothing
  // even with six.
  Skirmish state({kSleeper}, kPlusFromFour);
  EXPECT_FALSE(ScoreGroup(state, {2, std::vector<Cell>(4)}));
  EXPECT_TRUE(ScoreGroup(state, {1, std::vector<Cell>(4)}));
  EXPECT_FALSE(ScoreGroup(state, {kDummyBall, std::vector<Cell>(6)}));
  // Four Fire balls have earned a plus ball by now, but striking all still takes five.
  EXPECT_FALSE(state.game_IsMultiStrike());
  EXPECT_TRUE(ScoreGroup(state, {2, std::vector<Cell>(5)}));
  EXPECT_THAT(state.multiStrike, ElementsAre(false, false, true, false, false, false, false));
  EXPECT_THAT(state.carried.owedPlusBalls, ElementsAre(0, 1, 1, 0, 0, 0, 0));
}

TEST(Reel, AlwaysLandsOneSymbolOfThePoolInEveryColumn) {
  platform::Random random(7);
  Reel reel({1, 2, 3});
  std::set<int> seen;
  double now = 0;
  // The frames run from 7 ms to 5000 ms, longer than either window, so a reel must land properly
  // even if it is stepped just once.
  for (const double frameMs : {1000.0 / 60, 1000.0 / 60, 7.0, 33.0, 250.0, 5000.0}) {
    for (const int window : {100, 500}) {
      // The same reel is started again while the clock runs on, so nothing of the last spin may
      // remain.
      reel.Start(now, window, random);
      for (int frames = 0; !reel.Step(now += frameMs, random); ++frames) ASSERT_LT(frames, 1000);
      std::set<int> columns;
      for (const auto [column, symbol] : reel.Result()) {
        EXPECT_EQ(reel.At(column, symbol).y, Reel::kPayLine);
        columns.insert(column);
        seen.insert(reel.At(column, symbol).frame);
      }
      EXPECT_EQ(columns.size(), 6U);
    }
  }
  // The cat turns up beside the symbols of the pool although the pool does not list it.
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, kCatSymbol));
}

}  // namespace
}  // namespace test
