/*
 * Turns the touches on the balls into a move. The first touch picks a ball up, each cell that the
 * finger enters makes a swap, and the release or the time limit ends the drag and starts the
 * cascade. held_ follows the ball from cell to cell and is empty when none is held. While
 * holdingMove is set, a release does not end the move; the timer does.
 */
#include "game/chains/Move.hpp"

#include "game/chains/Fight.hpp"
#include "rules/game/scoring.hpp"
#include "rules/game/status.hpp"

namespace game::chains {
namespace {

constexpr double kGlideMs = 40;

}  // namespace

void Move::OnBallTouch(Cell cell, const platform::Touch& touch) {
  if (!state_.touchAllowed) return;
  state_.carried.specialArmed = true;
  if (!held_) {
    if (touch.phase == platform::Phase::Began) PickUp(cell, touch.at);
    return;
  }
  // The limit counts from the touch, and the time bar only from the first swap.
  const bool inTime = fight_.scope.Milliseconds() - touchedAt_ <= state_.carried.moveTime;
  // Any phase but Moved, and a Moved that comes too late, ends the drag.
  if (touch.phase == platform::Phase::Moved && inTime) return Carry(touch.at);
  Release();
}

void Move::PickUp(Cell cell, platform::Point finger) {
  held_ = cell;
  swapped_ = false;
  touchedAt_ = fight_.scope.Milliseconds();
  ResetMove(state_);
  if (Ball& ball = state_.board[cell]; !ball.isSmudged) ball.face = ball.myColour;
  fight_.bar.ShowTimeBar(true);
  fight_.board.ShowFaces();
  fight_.board.PickUp(cell);
  fight_.board.Carry(cell, HoldInside(finger, state_.boundaries));
}

void Move::Carry(platform::Point finger) {
  const platform::Point place = HoldInside(finger, state_.boundaries);
  fight_.board.Carry(*held_, place);
  const Cell entered = NextCell(*held_, place);
  if (entered == *held_) return;
  StartTimer();
  Swap(entered);
}

void Move::Swap(Cell entered) {
  const Cell left = *std::exchange(held_, entered);
  swapped_ = true;
  state_.board.Swap(left, entered);
  fight_.board.Swap(left, entered, kGlideMs);
  fight_.board.ShowFaces();
  Play("ballShift");
  // held_ is read when the delay ends. A drag from A over B to C within 40 ms uncovers A and C
  // first, then B and C.
  After(kGlideMs, [this, left] {
    if (!held_) return;
    state_.board.HideBlinded();
    for (const Cell cell : {left, *held_}) {
      if (Ball& ball = state_.board[cell]; !ball.isSmudged) ball.face = ball.myColour;
    }
    fight_.board.ShowFaces();
  });
}

void Move::Release() {
  PutDown();
  if (!state_.holdingMove) {
    StopTimer();
    // A ball put back without a swap costs no turn.
    if (swapped_) {
      Finish();
      fight_.Tell(TutorialEvent::onTouch);
    }
  }
  // Only now, so that the first group is scored by the faces that the drag had uncovered.
  state_.board.HideBlinded();
  fight_.board.ShowFaces();
}

void Move::PutDown() {
  fight_.board.PutDown(*std::exchange(held_, std::nullopt));
  fight_.team.ResetDamageNumbers();
}

void Move::Finish() {
  ++state_.totalTurns;
  fight_.cascade.Start();
}

void Move::Interrupt() {
  // InputOff calls this each time, so it must do nothing when no move is under way.
  if (!held_ && !state_.holdingMove) return;
  if (held_) PutDown();
  state_.holdingMove = false;
  StopTimer();
  state_.board.HideBlinded();
  fight_.board.ShowFaces();
}

void Move::StartTimer() {
  // Later swaps do not extend the time.
  if (timer_.Active()) return;
  const double time = StartMoveTime(state_);
  fight_.bar.RunTime(time);
  timer_ = fight_.scope.After(time, [this] { OnTimeUp(); });
}

void Move::StopTimer() {
  timer_.Cancel();
  fight_.bar.StopTime();
  fight_.bar.ShowTimeBar(false);
}

void Move::OnTimeUp() {
  fight_.bar.StopTime();
  Play("timeBarUp");
  // In a plain drag the next touch event ends the move; with holdingMove there may be no finger
  // down, so it is finished here.
  if (!state_.holdingMove) return;
  Interrupt();
  Finish();
}

}  // namespace game::chains
