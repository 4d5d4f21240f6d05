// One side's HP bar in the PvP replay, with the numbers that rise from it.
#pragma once

#include "game_pvp/pvpVFX.hpp"

namespace game_pvp {

class PlayerBar {
 public:
  PlayerBar(pvpVFX& effects, platform::Scope& scope, platform::Random& random)
      : effects_(effects), scope_(scope), random_(random) {}

  /// The drop is how far below the monster battle's bar this one lies.
  void addPlayerBar(const platform::Group& board, double drop, double maxHP);
  /// A loss shows the running total, if there is one, in place of itself. The HP shown may go below 0.
  void updateHPBar(double delta, std::optional<double> runningTotal = {}, bool isSideEffect = false);
  /// Only the green number; the bar gains it with updateHPBar.
  void RollHeal(double amount) const;
  void PlayerRevive() { updateHPBar(1 - std::floor(shown_)); }
  bool Down() const { return shown_ <= 0; }

 private:
  void ShowLoss(const platform::Text& text, double amount) const;
  void Shake();

  pvpVFX& effects_;
  platform::Scope& scope_;
  platform::Random& random_;
  platform::Group bar_;
  platform::Image fill_;
  platform::Text hpText_, damageText_, sideEffectText_, regenText_;
  platform::Task shake_;
  double drop_ = 0, shown_ = 0, maxHP_ = 0;
};

}  // namespace game_pvp
