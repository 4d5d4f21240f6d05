/*
 * Plays a battle in turns through the session's touches. AwaitTurn lets time pass and taps notices
 * away until the board takes touches or the end is shown. PlanMove then searches for a path on its
 * own copy of the board, and Carry and Drag play that path cell by cell. FightToTheEnd repeats
 * this until the battle is won or lost. Fighter keeps nothing but the session, and reads the
 * battle's state afresh each time.
 */
#include "tests/support/Fighter.hpp"

#include <algorithm>

#include "game/Battle.hpp"

namespace support {
namespace {

using game::Cell;
using game::kColumns;
using game::kRows;

// The search keeps the 30 best candidates at each depth and goes 14 steps deep. A path has one
// cell more than it has steps, hence the extra place in Candidate.
constexpr int kBeamWidth = 30, kLongestPath = 14;
// Colour codes index an array of this size, so each must be below it.
constexpr int kBallCodes = 18;
constexpr double kTurnLimitMs = 120000, kLookEveryMs = 100;
/// From the first sight of either cat until it takes touches.
constexpr double kEndShowMs = 2000;
constexpr Point kOnTheDialogue{400, 800};
constexpr std::string_view kNetworkNotice = "訊號不良，請重試";

/// Plain arrays, since the search runs unoptimised.
struct Candidate {
  int colours[kColumns][kRows];
  Cell path[kLongestPath + 1];
  int length = 1;
  int score = 0;
};

/// A run counts by its colour, and a pair as the start of one.
int Score(const Candidate& candidate, const int* worth) {
  const auto& at = candidate.colours;
  int score = 0;
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      const int colour = at[c][r];
      // A run is counted only at its first cell, where the one before differs. With a worth of 12,
      // three in a row add 12, and so do four or five; a lone pair adds 1.
      if (c + 1 < kColumns && at[c + 1][r] == colour && (c == 0 || at[c - 1][r] != colour)) {
        score += c + 2 < kColumns && at[c + 2][r] == colour ? worth[colour] : 1;
      }
      if (r + 1 < kRows && at[c][r + 1] == colour && (r == 0 || at[c][r - 1] != colour)) {
        score += r + 2 < kRows && at[c][r + 2] == colour ? worth[colour] : 1;
      }
    }
  }
  return score;
}

void Extend(const Candidate& from, const int* worth, std::vector<Candidate>& into) {
  const Cell here = from.path[from.length - 1];
  const auto [c, r] = here;
  for (const Cell next : {Cell{c + 1, r}, Cell{c - 1, r}, Cell{c, r + 1}, Cell{c, r - 1}}) {
    // Stepping back to the cell just left would only undo the last swap.
    if (!next.OnBoard() || (from.length > 1 && next == from.path[from.length - 2])) continue;
    Candidate& step = into.emplace_back(from);
    // Carrying a ball onto a neighbour swaps the two, so the board is kept as it would be after
    // each step.
    std::swap(step.colours[c][r], step.colours[next.column][next.row]);
    step.path[step.length++] = next;
    step.score = Score(step, worth);
  }
}

}  // namespace

BallPath PlanMove(const game::BattleState& state) {
  int worth[kBallCodes];
  // Each colour starts at 8 and each hero adds 4 to its own: two heroes of one colour make it 16.
  // Below half of the hit points, Hearts gain 12 more.
  std::ranges::fill(worth, 8);
  for (const game::BattlePet& pet : state.pets) worth[game::Code(pet.colourtype)] += 4;
  if (state.hp.currHP < state.hp.totalHP / 2) worth[game::Code(game::Element::Heart)] += 12;

  Candidate best;
  for (const Cell cell : game::kCells)
    best.colours[cell.column][cell.row] = game::BaseColour(state.board[cell].myColour);
  std::vector<Candidate> beam;
  // The search begins with every cell as a possible start.
  for (const Cell cell : game::kCells) beam.emplace_back(best).path[0] = cell;
  // No real score is below 0, so the first step replaces this and the path has at least two cells.
  // Later only a higher score does, so the shorter of two equal paths stays.
  best.score = -1;
  for (int depth = 0; depth < kLongestPath; ++depth) {
    std::vector<Candidate> next;
    for (const Candidate& candidate : beam) Extend(candidate, worth, next);
    std::ranges::stable_sort(next, std::greater(), &Candidate::score);
    next.resize(std::min<std::size_t>(next.size(), kBeamWidth));
    if (next.front().score > best.score) best = next.front();
    beam = std::move(next);
  }
  return {best.path, best.path + best.length};
}

const game::BattleState& Fighter::State() const { return session_.Game().Get<game::Battle>().State(); }

bool Fighter::BoardOpen() const {
  if (!State().touchAllowed) return false;
  const platform::Group board = session_.Game().Get<game::Battle>().game_GetDisplayObjects().ballArrayGroup;
  // The middle of every cell must be reachable, so something that covers a single ball also counts
  // as closing the board.
  return std::ranges::all_of(game::kCells,
                             [&](Cell cell) { return session_.TouchReaches(game::CentreOf(cell), board); });
}

Fighter::Outcome Fighter::AwaitTurn() {
  for (double waited = 0; waited < kTurnLimitMs; waited += kLookEveryMs) {
    const game::BattleState& state = State();
    if (BoardOpen()) return Outcome::MyTurn;
    // Dialogues and the end are looked for only while no round is open or the team is defeated;
    // otherwise time just passes.
    if (!state.roundOpen || state.IsDefeated()) {
      const bool won = session_.Sees("gamewon_cat.png");
      if (won || session_.Sees("gamelost_cat.png")) {
        // The cat is seen before it takes touches, so the caller gets the outcome only after its
        // show.
        session_.Wait(kEndShowMs);
        return won ? Outcome::Won : Outcome::Lost;
      }
      if (!state.pets.empty() && session_.Sees("confirm/fr_confirm.png")) session_.Tap(kOnTheDialogue);
      // The battle's end met a reply that could not be read: the player closes the notice, and the next touch sends
      // the end again.
      if (session_.Sees(kNetworkNotice)) session_.Tap("btn_confirm").Settle().Tap(kOnTheDialogue);
    }
    session_.Wait(kLookEveryMs);
  }
  throw DriverError("the board did not open again\n" + session_.Dump());
}

Fighter& Fighter::Carry(const BallPath& path) {
  // The path must not be empty. Each later cell gets its own move and frame, so the ball passes
  // through all of them in order.
  session_.Down(game::CentreOf(path.front()));
  for (std::size_t i = 1; i < path.size(); ++i) session_.Move(game::CentreOf(path[i]));
  return *this;
}

Fighter& Fighter::Drag(const BallPath& path) {
  Carry(path);
  session_.Up();
  return *this;
}

Fighter& Fighter::TapHero(int petIndex) {
  // Heroes count from 1 and sit from the left, but the last one sits in the last column: with
  // four, 1 to 3 give columns 0 to 2, and 4 gives kColumns - 1.
  const int column = petIndex == std::ssize(State().pets) ? kColumns - 1 : petIndex - 1;
  session_.Tap({game::CentreOf({column, 0}).x, 324});
  return *this;
}

Fighter::Outcome Fighter::FightToTheEnd(int mostMoves) {
  for (int moves = 0; moves < mostMoves; ++moves) {
    // The board must be open before a move is planned, since the plan holds only for the balls as
    // they lie then.
    if (const Outcome outcome = AwaitTurn(); outcome != Outcome::MyTurn) return outcome;
    MakeGoodMove();
  }
  throw DriverError("the battle did not end\n" + session_.Dump());
}

}  // namespace support
