// The bonuses of a team in a monster battle, and the totals that the preparation page shows.
#pragma once

#include "rules/utils/GameData.hpp"
#include "rules/utils/Instances.hpp"

namespace utils {

struct TeamBonus {
  double hpBonus = 1, atkBonus = 1;
  /// Percent points added to the combo multiplier.
  double sameFateBonus = 0;
};

/// Not yet rounded.
struct TeamTotals {
  /// In the order of kElements.
  std::array<double, 5> attack{};
  double Regen = 0, HP = 0;
};

/// The first hero leads; an empty slot has the `petid` -1.
TeamBonus GetTeamBonusStats(const GameData& data, const std::vector<PetInstance>& team, int pvpRank);
/// Only a friend's fate counts; a helper brings just the hero.
TeamTotals ApplyPetFateBonus(const GameData& data, const std::vector<PetInstance>& team,
                             const std::optional<AllyRecord>& ally, const TeamBonus& bonus);

}  // namespace utils
