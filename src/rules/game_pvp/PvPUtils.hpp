// A team's stats in PvP, for the fight and for the pages that show them.
#pragma once

#include "rules/game_pvp/PvPRecords.hpp"
#include "rules/game_pvp/PvPState.hpp"
#include "rules/game_pvp/pvpActiveSkills.hpp"

namespace game_pvp {

/// For display only, like IsSkillPvPUsable: the fight itself never asks.
bool IsFatePvPUsable(const utils::FateKind& fate);

struct PvPBonusInput {
  int rank = 1;
  /// In percent.
  double atkBonus = 0;
  int sameFateCount = 0;
};

struct PvPDisplayNumbers {
  /// Fire, Water, Wood, Light and Dark.
  std::array<double, 5> attack{};
  double Regen = 0, HP = 0, SameFate = 0;
};

class PvPUtils {
 public:
  explicit PvPUtils(const utils::GameData& data) : data_(data) {}

  /// The modifiers stay until the next fight, so the HP that the team pages show follows the last one.
  void SetConstant(const PvPBattleSetting& setting) { setting_ = setting; }

  PvPTeamBonus GetTeamBonusStats(const PvPBonusInput& input) const;
  /// The same-fate bonus in percent.
  double GetFateBonusByPetStats(const PvPPets& pets) const;
  std::vector<PvPPetStats> CalculatPetsStats(const PvPPets& pets, const PvPTeamBonus& bonus) const;
  double calculatePlayerMaxHP(const PvPTeamState& state) const;

  /// A side at the start of a fight; the fate is that of slot 1.
  PvPTeamState StartingState(int side, const PvPTeamRecord& team) const;
  /// Here the fate is that of the first hero present.
  PvPDisplayNumbers GetMyTeamDisplayNumber(const PvPTeamRecord& team) const;

 private:
  double SameFateBonus(int count) const;

  const utils::GameData& data_;
  PvPBattleSetting setting_;
};

}  // namespace game_pvp
