// The course of the rounds: the monsters' entrance, their deaths, and the way on to the next round or the victory.
#pragma once

#include "game/chains/Chain.hpp"

namespace game::chains {

class Rounds : Chain {
 public:
  using Chain::Chain;

  void Build();
  void Start();
  void Resume();
  void Save() const;
  /// While monsters remain, a phase of theirs follows for the cause, if there is one.
  void CheckDeaths(std::optional<PhaseCause> cause);

 private:
  /// Answers how long to wait for the opening phase.
  double BringMonstersIn();
  void Open();
  void OpenFirst();
  /// Answers how long the deaths hold up the next round.
  double BuryFallen();
  void Clear(double wait);
  void Next();
  void Begin();
  void Win();
  void PlayScript(std::string_view event, platform::Callback then) const;
};

}  // namespace game::chains
