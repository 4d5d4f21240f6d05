// From the end of a move to the deaths check: the ticks, the totals on the portraits, the heal, and then the skill hits
// and the ball hits, one attacker after the other.
#pragma once

#include "game/chains/Chain.hpp"
#include "rules/game/attacks.hpp"

namespace game::chains {

/// How long the totals are shown before they take effect.
constexpr double kTotalsMs = 600;

class Resolution : Chain {
 public:
  using Chain::Chain;

  /// While the state still holds the move's combo count.
  void EndMove();
  /// The ticks of the end of a move or a spin; answers the poison and fire attacks that they set off.
  std::vector<Attack> Tick();
  void Resolve(Volley volley, PhaseCause cause);
  void ApplyHeal(double heal);
  void PlayHits(Volley volley, PhaseCause cause);

 private:
  /// Answers how long the stage takes.
  double PlayStage(const std::vector<Attack>& attacks, MoveTotals move, double start);
  void PlayAttack(Attack attack, MoveTotals move);
  void ShowHit(const Attack& attack, const Hit& hit, double finalDamage);
  void Impact(int petIndex, const Hit& hit, double finalDamage);
};

}  // namespace game::chains
