// The twelve kinds of hero skill that act in a PvP fight.
#pragma once

#include "rules/game_pvp/PvPRecords.hpp"
#include "rules/game_pvp/PvPState.hpp"
#include "rules/game_pvp/mt_random.hpp"

namespace game_pvp {

bool IsSkillPvPUsable(const utils::PetSkill& skill);

/// The skills of one side in one turn.
class pvpActiveSkills {
 public:
  struct Turn {
    const utils::GameData& data;
    const PvPBattleSetting& setting;
    mersenne_twister& mt;
    PvPTeamState& myStats;
    PvPTeamState& enemyStats;
    /// The other side's, with sudden death.
    double defendModifier = 1;
  };

  explicit pvpActiveSkills(const Turn& turn) : turn_(turn) {}

  /// Nothing, and no change, when the hero's skill does not take effect.
  std::optional<PvPSkillVisual> processPetSkill(const PvPPetStats& hero) const;

 private:
  std::optional<PvPSkillVisual> Dispatch(const PvPPetStats& hero, const utils::PetSkill& skill) const;
  PvPSkillVisual Damage(SkillKind kind, const utils::PetSkill& skill, double base) const;
  double RandomBase(const PvPPetStats& hero, const utils::PetSkill& skill) const;
  PvPSkillVisual Heal(PvPSkillVisual visual, double amount) const;
  std::optional<PvPSkillVisual> Delay(double rounds) const;
  std::optional<PvPSideEffect> EffectOf(const PvPPetStats& hero, const utils::PetSkill& skill) const;
  std::optional<PvPSkillVisual> Apply(const PvPSideEffect& effect) const;

  Turn turn_;
};

}  // namespace game_pvp
