// What growth costs and brings: feeding, reincarnation, a fate's enhancement, rank-up and transfer, and combining
// fragments. The pages preview with these rules and the server charges by them.
#pragma once

#include "rules/utils/FragmentUtils.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace utils {

/// The most foods or materials of one operation.
constexpr int kFoodSlots = 5;

/// The fragments that one combination takes.
struct Combination {
  Amount normal_touse = 0, allfit_touse = 0;
};

class GrowthUtils {
 public:
  explicit GrowthUtils(const GameData& data) : data_(data) {}

  Amount FeedCost(const PetInstance& target, std::size_t foods) const;
  /// A locked hero, one in a team and the target itself are never fed.
  static bool IsFood(const PetInstance& food, bool inTeam, int targetuid) {
    return !food.locked && !inTeam && food.uid != targetuid;
  }
  double FeedExp(const std::vector<PetInstance>& foods) const;
  /// In percent, and not limited to 100.
  double SkillChance(const PetInstance& target, const std::vector<PetInstance>& foods) const;

  /// The kind of each material slot; 0 for an empty one.
  std::vector<int> ReincarnationMaterials(int petid) const;
  Amount ReincarnationCost(const PetInstance& pet) const;
  /// Only a hero at its top level reincarnates.
  bool AtTopLevel(const PetInstance& pet) const;
  /// The hero in its next form; unchanged when it has none.
  PetInstance Reincarnated(PetInstance pet) const;

  Amount EnhanceCost(int fateid, std::size_t foods) const;
  /// Every material field counts, also an empty one.
  Amount RankUpCost(int fateid) const;
  /// A rank-up waits until the experience fills the rank.
  bool ReadyToRankUp(int fateid, int exp) const;
  /// The kind of each material field, 0 for an empty one; none for a fate that is not known.
  std::vector<int> RankUpMaterials(int fateid) const;
  Amount TransferCost() const;
  /// In percent.
  double TransferChance(int fateid) const;

  /// Nothing unless the fragments suffice and half of the need, rounded down, are the kind's own.
  static std::optional<Combination> PlanCombination(int need, Amount own, Amount allFit, bool preferAllFit);

 private:
  Amount Price(std::size_t count, int factor, std::string_view constant) const;

  const GameData& data_;
};

}  // namespace utils
