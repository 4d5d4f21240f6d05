// Replays a fight that the server has decided: it computes a round only once the board has shown the one before, so
// neither the speed nor a skip can change the fight.
#pragma once

#include "game_pvp/pvp_visual.hpp"
#include "rules/game_pvp/PvPFight.hpp"
#include "ui/module/Records.hpp"

namespace game_pvp {

class pvp_result_simulator : public ui::Module, public ui::Records<pvp_result_simulator> {
 public:
  explicit pvp_result_simulator(App& app) : Module(app), board_(app) {}

  /// Builds the board; the record must pass CanReplay. The callback runs after the end image, when the board is gone.
  void SetUp(const PvPBattleRecord& record, platform::Callback callback);
  void StartSimulation();
  /// The winner that the replay reached, or the server's after a skip.
  std::optional<int> RetWinner() const { return winner_; }
  /// Ends a replay that is under way, without the callback.
  void Stop();

 private:
  void NewRound();
  void VisualDone();
  void ShowHaloImage(int winner);

  pvp_visual board_;
  std::optional<PvPFight> fight_;
  std::optional<int> winner_;
  int playerSide_ = 1;
  platform::Callback callback_;
};

}  // namespace game_pvp
