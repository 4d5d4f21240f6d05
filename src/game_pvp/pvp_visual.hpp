// The board of the PvP replay, side 2 above and side 1 below. It shows the rounds that it is handed and decides
// nothing. pvp_visual.cpp builds it, and pvp_visual_round.cpp plays a round on it.
#pragma once

#include <deque>

#include "game_pvp/PlayerBar.hpp"
#include "game_pvp/Reel.hpp"
#include "rules/game_pvp/PvPRecords.hpp"
#include "ui/module/Records.hpp"

namespace game_pvp {

class pvp_visual : public ui::Module, public ui::Records<pvp_visual> {
 public:
  explicit pvp_visual(App& app);

  /// Builds a new board, at speed 1.
  void SetUp(const PvPTeamState& team1State, const PvPTeamState& team2State, const PvPTeamRecord& team1,
             const PvPTeamRecord& team2, platform::Callback onSkip);
  /// Calls back once the round has been shown. Does nothing after a skip or Destroy.
  void PlayRoundVisual(platform::Callback callback, const PvPRoundRecord& round);
  void showGameWon(platform::Callback onDone);
  void showGameLost(platform::Callback onDone);
  /// Nothing that was under way calls back afterwards.
  void Destroy();

 private:
  struct Side {
    int team;
    PlayerBar bar;
    Reel reel;
    std::vector<Portrait> portraits;
    std::map<EffectKind, platform::Image> icons;
    /// The side's fate revived it in the turn being shown, and the bar has yet to say so.
    bool revivePending = false;
  };

  void AddPortraits(Side& side, const PvPTeamState& state);
  void AddNamePlate(const PvPTeamRecord& team, platform::Point at) const;
  void AddAnimationButton();
  void AddSkipButton(platform::Callback onSkip);
  void addEffectIcon(Side& side, EffectKind kind) const;
  void ShowRoundLabel();
  double SpeedFactor() const { return 1.0 / speed_; }

  // A round is planned as a list of steps. Each runs once all that the step before it counted has ended.
  void Then(platform::Callback step) { steps_.push_back(std::move(step)); }
  /// Waits this long at speed 1.
  void ThenWaitScaled(double ms);
  /// Counts an animation, and answers what it must call at its end.
  platform::Callback incCoCount();
  void decCoCount();
  void animationResumeIn(double ms) { scope_.After(ms, incCoCount()); }
  void DropRoutine();

  void PlanTurn(Side& actor, Side& enemy, const PvPTurnRecord& turn);
  void ProcessSideEffects(Side& side, const PvPTurnRecord& turn);
  void SkillEffect(Side& actor, Side& enemy, const PvPSkillVisual& skill);
  void PlanRoll(Side& actor, const Balls& balls, const PvPAttackRecord& attack);
  void PlanAttacks(Side& actor, Side& enemy, const PvPAttackRecord& attack);
  void Spin(Reel& reel, const Balls& balls);
  static void ReviveIfDue(Side& side);

  platform::Scope scope_;
  pvpVFX effects_;
  Side side1_, side2_;
  platform::Group layers_, board_;
  platform::Text roundLabel_;
  int speed_ = 1, round_ = 0;
  /// Rounds are still being shown: there has been no skip and no end image.
  bool playing_ = false;
  std::deque<platform::Callback> steps_;
  int pending_ = 0;
};

}  // namespace game_pvp
