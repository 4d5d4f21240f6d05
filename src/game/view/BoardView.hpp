// The 30 balls on the screen. They are made once: a swap exchanges two of them, and a refill only changes their faces.
#pragma once

#include <functional>

#include "game/BattleContext.hpp"
#include "game/BattleEffects.hpp"
#include "rules/game/Board.hpp"

namespace game::view {

class BoardView {
 public:
  using OnTouch = std::function<void(Cell, const platform::Touch&)>;

  /// The balls consume every touch.
  BoardView(const BattleContext& context, OnTouch onTouch);
  ~BoardView() { group_.Remove(); }
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  const platform::Group& GetGroup() const { return group_; }
  ShownBall At(Cell cell) const { return {balls_[cell], board_[cell].myColour}; }

  void ShowFaces() const;
  void ShowFace(Cell cell) const { balls_[cell].SetFrame(board_[cell].face); }
  /// Undoes what a break has done to a ball.
  void Restore(Cell cell) const;
  void RestoreAll() const;
  void Drop(const std::vector<Fall>& falls) const;

  void PickUp(Cell cell) const;
  void Carry(Cell cell, platform::Point to) const { balls_[cell].MoveTo(to); }
  /// The ball of the cell that the held one enters glides into the cell that it leaves.
  void Swap(Cell held, Cell entered, double glideMs);
  void PutDown(Cell cell) const;

 private:
  const Board& board_;
  platform::Group group_;
  Grid<platform::Sprite> balls_;
};

}  // namespace game::view
