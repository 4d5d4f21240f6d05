#include "game/chains/Fight.hpp"

#include <cmath>

#include "game/rules/status.hpp"
#include "ui/localdata/PlayerInv.hpp"

namespace game::chains {

Fight::Fight(App& app, BattleState& state, const BattlePorts& ports, ui::Callback onVictory)
    : Module(app),
      state(state),
      host(ports.host),
      vfx(ports.effects),
      director(state.tutorial ? ports.director : nullptr),
      onVictory(std::move(onVictory)),
      scope(Scheduler()),
      monsters(app, state, [this](int slot) { TapMonster(slot); }),
      team(Stage(), state, vfx, [this](int petIndex, ui::Phase phase) { cast.OnPortraitTouch(petIndex, phase); }),
      bar(app, vfx),
      board(Stage(), state.board, [this](Cell cell, const ui::Touch& touch) { move.OnBallTouch(cell, touch); }),
      comboCounter(app, vfx),
      reel(app, state, Player().IsVIP(),
           {[this](bool on) { spinTurn.game_ActivateAutoSpin(on); },
            [this](const std::vector<ShownBall>& symbols) { spinTurn.game_ProcessAutoSpinResult(symbols); }}) {}

Fight::~Fight() {
  for (const ui::Group& group :
       {monsters.monsterGroup, monsters.monsterHPGroup, monsters.monsterCDGroup, team.GetGroup(), bar.GetGroup(),
        board.GetGroup(), comboCounter.GetGroup(), reel.getDisplayObjects()}) {
    group.Remove();
  }
}

DisplayObjects Fight::Groups() const {
  return {.monsterGroup = monsters.monsterGroup,
          .monsterHPGroup = monsters.monsterHPGroup,
          .monsterCDGroup = monsters.monsterCDGroup,
          .petGroup = team.GetGroup(),
          .playerBarGroup = bar.GetGroup(),
          .ballArrayGroup = board.GetGroup(),
          .autoSpinGroup = reel.getDisplayObjects(),
          .gameVFXGroup = vfx.getDisplayObjects(),
          .comboCounterGroup = comboCounter.GetGroup()};
}

void Fight::InputOff(bool keepBright) {
  state.touchAllowed = false;
  move.Interrupt();
  const bool dims = (!keepBright || state.carried.autoSpin) && !state.usingSkill;
  if (dims || state.tutorial) host.screenBattle_ShowBallsLock(true);
  reel.setEnabled(false);
}

void Fight::InputOn(InputMode mode) {
  if (!state.IsPlayersTurn()) return;
  reel.setEnabled(true);
  if (mode == InputMode::firstInit || !state.carried.autoSpin) {
    state.touchAllowed = true;
    host.screenBattle_ShowBallsLock(false);
  } else if (mode == InputMode::resumeGameLost) {
    reel.spinPrompt();
  } else {
    spinTurn.FollowUp();
  }
}

void Fight::RefreshHPBar() {
  state.hp.currHP = std::floor(state.hp.currHP);
  bar.ShowHP(state.hp);
}

void Fight::RefreshMonsterBars() {
  if (SettleFallenMonsters(state)) vfx.showTarget(false, {}, monsters.monsterHPGroup);
  monsters.UpdateHPBars();
}

void Fight::RefreshComboCounter() {
  if (!state.carried.autoSpin) comboCounter.Show(state.combo, ComboMultiplier(state, state.combo));
}

void Fight::ShowPetReady(int petIndex) {
  vfx.showPetReady(team.At(petIndex));
  Play("skillEnable");
}

void Fight::BreakBall(Cell cell, BreakKind kind) {
  const ShownBall ball = board.At(cell);
  vfx.showBallBreakVFX(ball, kind);
  state.board.game_RemoveSmudgedBall(cell);
  ball.sprite.SetFrame(state.board[cell].face);
}

void Fight::TapMonster(int slot) {
  const bool locks = slot != state.target;
  state.target = locks ? slot : 0;
  vfx.showTarget(locks, monsters.PlaceOf(slot), monsters.monsterHPGroup);
  if (!locks) return;
  Play("setTarget");
  Tell(TutorialEvent::onTouchMonster);
}

void Fight::Tell(TutorialEvent event) const {
  if (director) director->proceed(event, {});
}

}  // namespace game::chains
