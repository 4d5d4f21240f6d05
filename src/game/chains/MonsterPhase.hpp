// The monsters' turn: their actions one after the other, the damage that the team takes, and the closing step that
// hands the board back.
#pragma once

#include <memory>

#include "game/chains/Chain.hpp"
#include "rules/game/monsterskills.hpp"

namespace game::chains {

class MonsterPhase : Chain {
 public:
  using Chain::Chain;

  void Run(PhaseCause cause);
  void Seal(const std::vector<game::Seal>& seals);
  void CountSeals();

 private:
  /// Answers how many actions there will be.
  int ChooseActions(PhaseCause cause);
  /// The count is of the actions that the phase has already given a time.
  void Handle(MonsterAction action, int& playCount);
  void Close(PhaseCause cause, int round);
  /// The step is dropped when the round has been cleared by then.
  void InRound(double ms, platform::Callback step);

  void PlayAction(const MonsterAction& action);
  void ChangeBattle(const MonsterAction& action);
  void Strike(int slot, double damage, int hits);
  void HitMonster(int slot, double damage);
  void HitTeam(int slot, double damage);
  void Defeat();
};

}  // namespace game::chains
