/*
 * Draws the board as one clip per cell and keeps each clip filed under the cell it now belongs to.
 * Faces are read from the battle's board, which nothing here changes, so the board must be up to
 * date before ShowFaces or Drop is called. A drag runs from PickUp through Carry and Swap to
 * PutDown, with the caller passing the held ball's current cell each time.
 */
#include "game/view/BoardView.hpp"

#include "rules/game/BattleState.hpp"
#include "rules/game/Drag.hpp"
#include "rules/utils/globalVariables.hpp"

namespace game::view {
namespace {

constexpr double kHeldScale = 1.1;
constexpr double kHeldAlpha = 0.6;
constexpr double kFallMs = 100;

platform::Point DealtPlace(Cell cell) { return {cell.column * kColumnWidth + 50, cell.row * kColumnWidth + 450}; }

double StartOfFall(const Fall& fall) {
  return fall.IsNew() ? kBoardTop + (fall.fromRow + 0.5) * kColumnWidth : CentreOf({0, fall.fromRow}).y;
}

}  // namespace

BoardView::BoardView(const BattleContext& context, OnTouch onTouch)
    : board_(context.state.board), group_(context.stage.AddGroup()) {
  std::vector<std::string> faces;
  for (const std::string_view face : BallFaces()) faces.push_back(RESOURCE_BALLS_PATH + face);
  for (const Cell cell : kCells) {
    const platform::Sprite ball = balls_[cell] = group_.AddClip(faces, DealtPlace(cell));
    // The cell is looked up at the time of the touch, since Swap may have filed the ball under
    // another cell after this handler was made.
    ball.OnTouch([this, ball, onTouch](const platform::Touch& touch) {
      onTouch(*std::ranges::find_if(kCells, [&](Cell now) { return balls_[now] == ball; }), touch);
      return true;
    });
  }
  RestoreAll();
  ShowFaces();
}

void BoardView::ShowFaces() const {
  for (const Cell cell : kCells) balls_[cell].SetFrame(board_[cell].face);
}

void BoardView::Restore(Cell cell) const {
  balls_[cell].SetScale(kBallScale);
  balls_[cell].SetAlpha(1);
  balls_[cell].SetRotation(0);
}

void BoardView::RestoreAll() const {
  for (const Cell cell : kCells) Restore(cell);
}

void BoardView::Drop(const std::vector<Fall>& falls) const {
  ShowFaces();
  for (const Fall& fall : falls) {
    const platform::Sprite& ball = balls_[fall.to];
    ball.CancelAnimations();
    Restore(fall.to);
    ball.MoveTo({CentreOf(fall.to).x, StartOfFall(fall)});
    ball.Animate({.time = kFallMs, .y = CentreOf(fall.to).y});
  }
}

void BoardView::PickUp(Cell cell) const {
  const platform::Sprite& ball = balls_[cell];
  for (const Cell each : kCells) balls_[each].SetAlpha(1);
  ball.CancelAnimations();
  ball.ToFront();
  ball.TakeFocus();
  ball.SetScale(kHeldScale);
  ball.SetAlpha(kHeldAlpha);
}

void BoardView::Swap(Cell held, Cell entered, double glideMs) {
  // The exchange comes first, so balls_[held] is now the ball that was entered. The held ball is
  // filed under the entered cell and is not moved here; Carry and PutDown place it.
  std::swap(balls_[held], balls_[entered]);
  const platform::Point home = CentreOf(held);
  balls_[held].Animate({.time = glideMs, .x = home.x, .y = home.y, .easing = platform::easing::InOutQuad});
}

void BoardView::PutDown(Cell cell) const {
  balls_[cell].ReleaseFocus();
  balls_[cell].MoveTo(CentreOf(cell));
  Restore(cell);
}

}  // namespace game::view
