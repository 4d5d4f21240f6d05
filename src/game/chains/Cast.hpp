// The use of a hero's skill: the touch on its portrait, the question, the banner and the result. It costs no turn.
#pragma once

#include "game/chains/Chain.hpp"
#include "rules/game/petskills.hpp"

namespace game::chains {

class Cast : Chain {
 public:
  using Chain::Chain;

  void OnPortraitTouch(int petIndex, platform::Phase phase);

 private:
  void ShowCooldown(const BattlePet& pet) const;
  void Ask(const BattlePet& pet);
  void OnConfirm(int petIndex);
  void Use(BattlePet& pet);
  void PlayResult(int petIndex, const PetSkillResult& result);
  void Strike(int petIndex, const PetSkillResult& result);
  void Finish();
};

}  // namespace game::chains
