// The table of PvP ranks, and the score shown beside a PvP team.
#pragma once

#include <cmath>

#include "rules/utils/PetUtils.hpp"
#include "rules/utils/globalVariables.hpp"

namespace utils {

class pvpRankUtils {
 public:
  explicit pvpRankUtils(const GameData& data) : data_(data) {}

  const PvPRank* GetRankData(int rank) const { return Find(data_.PvPRanks(), rank); }
  /// The highest rank.
  int GetRankCount() const { return HighestKey(data_.PvPRanks()); }
  static std::string BadgePath(const PvPRank& rank) {
    return UI_ASSETS_PATH + "pvp/grades/lv" + std::to_string(rank.lvl) + ".png";
  }

  /// Of heroes, or of a PvP team's.
  template <std::convertible_to<PetInstance> Hero = PetInstance>
  double GetTeamScoreByPetStats(const std::vector<Hero>& team) const {
    const PetUtils pets(data_);
    double score = 0;
    for (const Hero& each : team) {
      const PetInstance& pet = each;
      score += std::floor(pets.HitPoints(pet) * 0.1) + std::floor(pets.Attack(pet) * 0.2) +
               std::floor(pets.Recovery(pet) / 3);
    }
    return score;
  }

 private:
  const GameData& data_;
};

}  // namespace utils
