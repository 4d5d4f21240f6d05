// The guide of a tutorial battle, to whom the engine hands the board, the refills and the moments between the moves.
#pragma once

#include <optional>

#include "platform/Task.hpp"
#include "rules/game/Board.hpp"

namespace game {

enum class TutorialEvent {
  onGameStart,
  onTouch,
  onTouchMonster,
  onEvaluateMonsterAction,
  onEvaluateMonsterStatus,
  onSkillActivate,
};

class BattleDirector {
 public:
  virtual ~BattleDirector() = default;

  virtual void load() = 0;
  /// Gives each ball its colour with Ball::SetColour.
  virtual void setNewBalls(Board& board) = 0;
  /// Nothing leaves the colour to the engine.
  virtual std::optional<int> getBallColour() = 0;
  /// Only onEvaluateMonsterStatus has a continuation, which the engine waits for.
  virtual void proceed(TutorialEvent event, platform::Callback continuation) = 0;
};

}  // namespace game
