// The dialogs that a hero's skill opens over the battle: its cool-down, the question before it is used, and a refusal.
#pragma once

#include <string_view>

#include "platform/Task.hpp"
#include "rules/game/BattleState.hpp"

namespace game {

class SkillDialogs {
 public:
  virtual ~SkillDialogs() = default;

  virtual void ShowCooldown(const BattlePet& pet) = 0;
  virtual void Ask(const BattlePet& pet, platform::Callback onConfirm, platform::Callback onCancel) = 0;
  /// Once the question has been answered.
  virtual void CloseQuestion() = 0;
  /// Shows the text of the key.
  virtual void Refuse(std::string_view key) = 0;
};

}  // namespace game
