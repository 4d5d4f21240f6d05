// The 26 kinds of hero skill: whether one may be cast now, and what it does at the moment of the cast.
#pragma once

#include "rules/game/attacks.hpp"

namespace game {

struct Availability {
  /// The text key of the refusal; empty when the skill is available.
  std::string_view refusal;
  /// The other heroes whose readiness an available "cdBuffAtk" has just used up.
  std::vector<int> spentPets;
};

struct PetSkillResult {
  EffectType type{};
  /// By monster slot, not yet rounded; only the kinds that strike have it.
  std::optional<std::array<double, kMonsterSlots>> arrayBaseDmg;
  bool absolute = false;
  Element colourtype = Element::None;
  /// The marked balls that are shown breaking.
  std::vector<Cell> ballsFoundTable;
};

/// It may change the state, so ask once, when the player confirms.
Availability checkPetSkillAvailable(BattleState& state, const BattlePet& pet);
/// Nothing for a hero without a skill of a known kind. A "reset" only marks the board, which the caller then refills.
std::optional<PetSkillResult> processPetSkill(BattleState& state, const BattlePet& pet);
/// Of a result that strikes.
Attack SkillAttack(const BattlePet& pet, const PetSkillResult& result);

/// Both are a blank for no skill.
std::string getPetSkillName(const utils::Repository<utils::PetSkill>& skills, int skillId);
std::string getPetSkillDesc(const utils::Repository<utils::PetSkill>& skills, int skillId);

}  // namespace game
