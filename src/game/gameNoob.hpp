// The director of the three tutorial battles: it deals fixed boards, allows only the move that the guide asks for, and
// plays her lines between the moves.
#pragma once

#include <deque>

#include "game/BattleDirector.hpp"
#include "ui/Module.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"

namespace game {

class Battle;
class BattleHost;

class gameNoob : public ui::Module, public BattleDirector, public ui::Tutorial<gameNoob>, public ui::Records<gameNoob> {
 public:
  explicit gameNoob(App& app) : Module(app), scope_(Scheduler()) {}

  /// The scene that plays the guide's lines.
  void SetHost(BattleHost& host) { host_ = &host; }
  /// Takes the pointer at the loot away, should the battle be torn down while it shows.
  void Stop();

  void load() override;
  void setNewBalls(Board& board) override;
  std::optional<int> getBallColour() override;
  void proceed(TutorialEvent event, platform::Callback continuation) override;

 private:
  void TeachAMatch(TutorialEvent event, const platform::Callback& continuation);
  void TeachTheRest(TutorialEvent event, const platform::Callback& continuation);
  /// Plays the guide's next lines, then opens the board with the spotlight on a place, at the next step.
  void Lead(std::string_view kind, platform::Box place, platform::Callback prepare = {}, bool mirrored = false);
  /// The right move is the one that leaves these colours at the right end of the top row.
  void JudgeMove(std::initializer_list<Element> colours, int cooldownBelowFull = 0);
  void PointAtTheLoot(const platform::Callback& continuation);
  void readyPetSkill();
  Battle& Engine() const;

  platform::Scope scope_;
  BattleHost* host_ = nullptr;
  int step_ = 0;
  std::deque<Element> queue_;
  ui::Image arrow_;
};

}  // namespace game
