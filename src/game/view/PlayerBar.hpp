// The bar between the portraits and the board: the team's HP with its losses and heals, or the time left of a move.
#pragma once

#include "game/BattleContext.hpp"
#include "game/BattleEffects.hpp"
#include "platform/Scheduler.hpp"
#include "rules/game/BattleState.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"

namespace game::view {

/// Where the monsters' shots and the Hearts fly to.
constexpr platform::Point kPlayerBarCentre{APP_WIDTH / 2, 393};

class PlayerBar {
 public:
  explicit PlayerBar(const BattleContext& context);
  ~PlayerBar() { group_.Remove(); }
  PlayerBar(const PlayerBar&) = delete;
  PlayerBar& operator=(const PlayerBar&) = delete;

  const platform::Group& GetGroup() const { return group_; }

  /// A loss since the last call, or at the first from the total, is shown as a hurt.
  void ShowHP(PlayerHP hp);
  /// Counts up from the number that is shown.
  void ShowHeal(double heal);
  void FadeHeal();

  void ShowTimeBar(bool shown) const;
  void RunTime(double ms);
  /// Brings the HP bar back, though its text only with the ball's release.
  void StopTime() const;

 private:
  void ShowLoss(double loss);

  BattleEffects& effects_;
  platform::Random& random_;
  platform::Scope scope_;
  platform::Group group_, bar_;
  platform::Image playerHPBar_Left, playerHPBar_Center, playerTimeBar_Left, playerTimeBar_Center;
  platform::Text playerHPBar_Text, playerHPBar_DmgText, playerHPBar_RegenText;
  std::optional<double> oldText_;
  double shownHeal_ = 0;
};

}  // namespace game::view
