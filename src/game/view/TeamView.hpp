// The row of hero portraits, with the damage that each has gathered and the turns for which it is sealed.
#pragma once

#include <functional>

#include "game/BattleContext.hpp"
#include "game/BattleEffects.hpp"
#include "rules/game/BattleState.hpp"

namespace game::view {

class TeamView {
 public:
  using OnTouch = std::function<void(int petIndex, platform::Phase)>;

  TeamView(const BattleContext& context, OnTouch onTouch);
  ~TeamView() { group_.Remove(); }
  TeamView(const TeamView&) = delete;
  TeamView& operator=(const TeamView&) = delete;

  const platform::Group& GetGroup() const { return group_; }
  ShownPet At(int petIndex) const;

  /// Counts up from the number that is shown.
  void ShowDamage(int petIndex, double damage);
  void ResetDamageNumbers();
  /// The number swells and fades as its hit lands.
  void SpendDamage(int petIndex, double ms);
  /// The portrait rises for this long, and sinks back.
  void Hop(int petIndex, double ms) const;
  void ShowSeals() const;

 private:
  struct Portrait {
    platform::Image petButton;
    platform::Point place;
    platform::Text damageField, sealedField;
    double shownDamage = 0;
  };

  static void Hide(Portrait& portrait);

  const BattleState& state_;
  BattleEffects& effects_;
  platform::Group group_;
  std::vector<Portrait> portraits_;
};

}  // namespace game::view
