// Auto-spin: the reel that plays in the player's place, and the buttons that enter, start, entrust and leave it.
#pragma once

#include "game/BattleContext.hpp"
#include "game/BattleEffects.hpp"
#include "platform/Scheduler.hpp"
#include "rules/game/BattleState.hpp"
#include "rules/game/Reel.hpp"

namespace game {

class autoSpin {
 public:
  struct Engine {
    std::function<void(bool on)> game_ActivateAutoSpin;
    /// The six symbols in the order in which they landed; `myColour` is a ball's code, or kCatSymbol.
    std::function<void(const std::vector<ShownBall>&)> game_ProcessAutoSpinResult;
  };

  /// A fast reel, a VIP's, stops sooner and offers entrust.
  autoSpin(const BattleContext& context, bool fast, Engine engine);
  ~autoSpin() { group_.Remove(); }
  autoSpin(const autoSpin&) = delete;
  autoSpin& operator=(const autoSpin&) = delete;

  const platform::Group& getDisplayObjects() const { return group_; }
  bool IsSpinning() const { return reel_.IsSpinning(); }

  /// These two leave auto-spin instead when the player has asked to.
  void spinAgain();
  void spinPrompt();
  /// Of the buttons that enter and leave.
  void setEnabled(bool enabled);
  void resumeByEntrust();

  /// Paws count from 1.
  platform::Point getPawPos(int paw) const;
  void showPawGlow(int paw) const;
  void hidePawGlow() const;

 private:
  platform::Image AddControl(std::string_view file, platform::Point at, platform::Ref ref,
                             void (autoSpin::*onPress)() = nullptr);
  void BuildReel();
  std::vector<platform::Object> SpinControls() const;
  void FadeBackdrop(double alpha) const;
  void DrawReel() const;

  void Enter();
  void PressStart();
  void Spin();
  void StepReel();
  void PressEntrust();
  void PressEntrustAgain();
  void RequestLeave();
  void Leave();

  BattleState& state_;
  const core::SoundManager& sounds_;
  const bool fast_;
  const Engine engine_;
  platform::Scope scope_;
  Reel reel_;
  platform::Task eachFrame_;
  bool autoEnabled_ = true, manualEnabled_ = false;
  bool leaveRequested_ = false, justLeft_ = false;

  platform::Group group_, symbolGroup_;
  platform::Rect backdrop_;
  platform::Image autoButton_, manualButton_, gradient_, label_, start_, startPressed_, entrust_, entrustPressed_,
      guide_;
  std::array<std::array<platform::Sprite, Reel::kSymbolsPerColumn>, kColumns> symbols_;
  platform::Sprite pawGlow_;
};

}  // namespace game
