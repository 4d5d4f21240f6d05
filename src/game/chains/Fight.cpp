/*
 * Wires the views to the chains and holds the steps that several chains use. Touches arrive
 * through the callbacks given to the views and, in a tutorial battle, are dropped while the board
 * is locked. Chains call InputOff before a show and InputOn after it, and these two set
 * touchAllowed, the lock shown over the balls and the reel. The Refresh methods carry the state
 * over to the views.
 */
#include "game/chains/Fight.hpp"

#include <cmath>

#include "core/localdata/PlayerInv.hpp"
#include "core/soundManager.hpp"
#include "rules/game/status.hpp"

namespace game::chains {

// The callbacks use chains that are declared after the views, so no view may call one before this
// constructor ends.
Fight::Fight(const BattleContext& given, platform::Callback onVictory)
    : context(given),
      onVictory(std::move(onVictory)),
      scope(context.scheduler),
      monsters(context,
               [this](int slot) {
                 if (!HoldsTouchesBack()) TapMonster(slot);
               }),
      team(context,
           [this](int petIndex, platform::Phase phase) {
             if (!HoldsTouchesBack()) cast.OnPortraitTouch(petIndex, phase);
           }),
      bar(context),
      board(context,
            [this](Cell cell, const platform::Touch& touch) {
              if (!HoldsTouchesBack()) move.OnBallTouch(cell, touch);
            }),
      comboCounter(context),
      reel(context, context.player.IsVIP(),
           {[this](bool on) { spinTurn.game_ActivateAutoSpin(on); },
            [this](const std::vector<ShownBall>& symbols) { spinTurn.game_ProcessAutoSpinResult(symbols); }}) {}

DisplayObjects Fight::Groups() const {
  return {.monsterGroup = monsters.GetMonsterGroup(),
          .monsterHPGroup = monsters.GetHPGroup(),
          .monsterCDGroup = monsters.GetCDGroup(),
          .petGroup = team.GetGroup(),
          .playerBarGroup = bar.GetGroup(),
          .ballArrayGroup = board.GetGroup(),
          .autoSpinGroup = reel.getDisplayObjects(),
          .gameVFXGroup = context.effects.getDisplayObjects(),
          .comboCounterGroup = comboCounter.GetGroup()};
}

void Fight::InputOff(bool keepBright) {
  BattleState& state = context.state;
  state.touchAllowed = false;
  // The held ball is put down without a move, and the swaps made so far stay on the board.
  move.Interrupt();
  const bool dims = (!keepBright || state.carried.autoSpin) && !state.usingSkill;
  if (dims || state.tutorial) context.host.screenBattle_ShowBallsLock(true);
  reel.setEnabled(false);
}

void Fight::InputOn(InputMode mode) {
  BattleState& state = context.state;
  // After a continue: a retaliation may have felled the last monster once the team had fallen.
  if (mode == InputMode::resumeGameLost && state.game_AreMonstersDead()) return rounds.CheckDeaths(std::nullopt);
  if (!state.IsPlayersTurn()) return;
  reel.setEnabled(true);
  // With auto spin on, touchAllowed is left as it is and the reel goes on instead, except at the
  // first start.
  if (mode == InputMode::firstInit || !state.carried.autoSpin) {
    state.touchAllowed = true;
    context.host.screenBattle_ShowBallsLock(false);
  } else if (mode == InputMode::resumeGameLost) {
    reel.spinPrompt();
  } else {
    spinTurn.FollowUp();
  }
}

void Fight::RefreshHPBar() {
  PlayerHP& hp = context.state.hp;
  // Written back to the state: 0.6 becomes 0, and -0.4 becomes -1.
  hp.currHP = std::floor(hp.currHP);
  bar.ShowHP(hp);
}

void Fight::RefreshMonsterBars() {
  if (SettleFallenMonsters(context.state)) monsters.HideTarget();
  monsters.UpdateHPBars();
}

void Fight::RefreshComboCounter() {
  const BattleState& state = context.state;
  if (!state.carried.autoSpin) comboCounter.Show(state.combo, ComboMultiplier(state, state.combo));
}

void Fight::ShowPetReady(int petIndex) {
  context.effects.showPetReady(team.At(petIndex));
  context.sounds.Play("skillEnable");
}

void Fight::BreakBall(Cell cell, BreakKind kind) {
  context.effects.showBallBreakVFX(board.At(cell), kind);
  context.state.board.game_RemoveSmudgedBall(cell);
  board.ShowFace(cell);
}

void Fight::TapMonster(int slot) {
  BattleState& state = context.state;
  const bool locks = slot != state.target;
  // 0 means no lock: with target 2, a tap on slot 2 gives 0 and a tap on slot 3 gives 3.
  state.target = locks ? slot : 0;
  if (!locks) return monsters.HideTarget();
  monsters.ShowTarget(slot);
  context.sounds.Play("setTarget");
  Tell(TutorialEvent::onTouchMonster);
}

// Without a director a monster can be locked as the target even while the board is closed;
// portraits and balls check touchAllowed themselves.
bool Fight::HoldsTouchesBack() const { return context.director && !context.state.touchAllowed; }

void Fight::Tell(TutorialEvent event) const {
  if (context.director) context.director->proceed(event, {});
}

}  // namespace game::chains
