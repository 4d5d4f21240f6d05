/*
 * Keeps the counts, flags and hit points of a running battle within their rules. Healing goes
 * through the same clamp as any other change of the team's hit points.
 */
#include "rules/game/BattleState.hpp"

#include <algorithm>

namespace game {

void BattleMonster::AddIcon(EffectType type) {
  if (!IconOf(type).png.empty()) effectImages.push_back(type);
}

// Removes one icon at most, so a type added twice still shows once.
void BattleMonster::game_RemoveEffectIcon(EffectType type) {
  if (const auto icon = std::ranges::find(effectImages, type); icon != effectImages.end()) effectImages.erase(icon);
}

// Counts by hit points, so a monster with a lethal hit drops out before isDead is set.
int BattleState::game_GetMonstersAliveCount() const {
  return static_cast<int>(std::ranges::count_if(monsters, &BattleMonster::HasHP));
}

bool BattleState::game_IsMultiStrike() const { return std::ranges::count(multiStrike, true) > 0; }

void BattleState::game_SetMultiStrike(bool on) {
  for (int colour = 1; colour <= kColourCount; ++colour) multiStrike[colour] = on && colour != Code(Element::Heart);
}

void BattleState::game_SetPlayerCurrentHP(double value) { hp.currHP = std::max(0.0, std::min(value, hp.totalHP)); }

void BattleState::Heal(double amount) {
  if (!IsDefeated()) game_SetPlayerCurrentHP(hp.currHP + amount);
}

}  // namespace game
