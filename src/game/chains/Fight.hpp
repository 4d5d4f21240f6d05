// One battle while it is fought: its context, its views, its chains, and the steps that all the chains share.
#pragma once

#include "game/BattleContext.hpp"
#include "game/BattleDirector.hpp"
#include "game/BattleEffects.hpp"
#include "game/BattleHost.hpp"
#include "game/autoSpin.hpp"
#include "game/chains/Cascade.hpp"
#include "game/chains/Cast.hpp"
#include "game/chains/MonsterPhase.hpp"
#include "game/chains/Move.hpp"
#include "game/chains/Resolution.hpp"
#include "game/chains/Rounds.hpp"
#include "game/chains/SpinTurn.hpp"
#include "game/view/BoardView.hpp"
#include "game/view/ComboCounter.hpp"
#include "game/view/MonsterView.hpp"
#include "game/view/PlayerBar.hpp"
#include "game/view/TeamView.hpp"

namespace game::chains {

struct Fight {
  Fight(const BattleContext& given, platform::Callback onVictory);
  Fight(const Fight&) = delete;
  Fight& operator=(const Fight&) = delete;

  DisplayObjects Groups() const;

  /// The balls stay bright for the player's own move and for the skill dialog.
  void InputOff(bool keepBright = false);
  /// Does nothing while a turn is running, which opens the board at its own end.
  void InputOn(InputMode mode = InputMode::None);

  /// It also rounds the HP down, so that half a point left is a defeat.
  void RefreshHPBar();
  /// It also releases the locked target when any monster is out of HP.
  void RefreshMonsterBars();
  void RefreshComboCounter();
  void ShowPetReady(int petIndex);
  /// A break also clears the ball's smudge.
  void BreakBall(Cell cell, BreakKind kind);
  void TapMonster(int slot);
  /// In a tutorial battle, the guide's lines and the moments between them and the move that she opens the board for
  /// are hers: while the board is locked, no touch reaches the monsters, the portraits or the balls.
  bool HoldsTouchesBack() const;
  /// Only in a tutorial battle.
  void Tell(TutorialEvent event) const;

  const BattleContext context;
  const platform::Callback onVictory;
  /// The battle's own time: every delay of a chain is on it, and it ends with the fight.
  platform::Scope scope;

  view::MonsterView monsters;
  view::TeamView team;
  view::PlayerBar bar;
  view::BoardView board;
  view::ComboCounter comboCounter;
  autoSpin reel;

  Move move{*this};
  Cascade cascade{*this};
  Resolution resolution{*this};
  MonsterPhase monsterPhase{*this};
  Cast cast{*this};
  Rounds rounds{*this};
  SpinTurn spinTurn{*this};
};

}  // namespace game::chains
