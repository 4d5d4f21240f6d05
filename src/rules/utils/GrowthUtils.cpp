/*
 * Computes prices, chances and results of growth from the game constants, without changing
 * anything a player owns. The costs go through Price, except for the transfer, whose cost is one
 * constant. Heroes are looked up through PetUtils and cards through FateUtils, and Reincarnated
 * returns a changed copy. The caller makes the checks, such as AtTopLevel or ReadyToRankUp, since
 * the cost and result methods do not.
 */
#include "rules/utils/GrowthUtils.hpp"

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"

namespace utils {

Amount GrowthUtils::Price(std::size_t count, int factor, std::string_view constant) const {
  // The count becomes a double first, so the product is not computed in integers and is rounded
  // once, at the end. With 3 foods, level 10 and a constant of 0.5 the price is 15. A negative
  // factor counts as 0, so a price cannot turn into a gain through it.
  return FloorToInt(static_cast<double>(count) * std::max(0, factor) * data_.Constant(constant));
}

Amount GrowthUtils::FeedCost(const PetInstance& target, std::size_t foods) const {
  return Price(foods, target.level, "PET_UPGRADE_COST_PER_LEVEL");
}

double GrowthUtils::FeedExp(const std::vector<PetInstance>& foods) const {
  double gain = 0;
  for (const PetInstance& food : foods) gain += PetUtils(data_).GetPetExpValue(food);
  return gain;
}

double GrowthUtils::SkillChance(const PetInstance& target, const std::vector<PetInstance>& foods) const {
  const PetUtils pets(data_);
  const int skill = pets.GetPetSkillID(target.petid);
  double chance = 0;
  for (const PetInstance& food : foods) {
    // A food helps only if it has the target's own skill; a target without a skill gains nothing.
    if (skill <= 0 || pets.GetPetSkillID(food.petid) != skill) continue;
    const int rarity = pets.GetPetRarity(food.petid);
    // Only rarities 5 and 6 have their own constants; all others share the general one. Two
    // matching foods of rarity 5 and one of rarity 4 add up to twice the first constant plus the
    // general one.
    chance += rarity == 5   ? data_.Constant("SKILL_LVLUP_CHANCE5")
              : rarity == 6 ? data_.Constant("SKILL_LVLUP_CHANCE6")
                            : data_.Constant("SKILL_LVLUP_CHANCE");
  }
  return chance;
}

std::vector<int> GrowthUtils::ReincarnationMaterials(int petid) const {
  std::vector<int> kinds;
  for (const std::string& field : PetUtils(data_).KindOf(petid).materials) {
    kinds.push_back(field == "0" || field.empty() ? 0 : PetIDToInt(field));
  }
  return kinds;
}

Amount GrowthUtils::ReincarnationCost(const PetInstance& pet) const {
  std::vector<int> kinds = ReincarnationMaterials(pet.petid);
  // Only filled slots are paid for, so the zeros that mark empty ones must go before counting.
  std::erase(kinds, 0);
  return Price(kinds.size(), pet.level, "PET_REINCAR_COST_PER_LEVEL");
}

bool GrowthUtils::AtTopLevel(const PetInstance& pet) const {
  return pet.level >= PetUtils(data_).GetPetMaxLevel(pet.petid);
}

PetInstance GrowthUtils::Reincarnated(PetInstance pet) const {
  const PetUtils pets(data_);
  const int next = pets.GetPetReincarID(pet.petid).value_or(0);
  if (next <= 0) return pet;
  // The two skills must be compared before petid is overwritten. The skill level survives only if
  // the next form has the same skill; uid, lock, fate and bonuses are carried over in any case.
  if (pets.GetPetSkillID(next) != pets.GetPetSkillID(pet.petid)) pet.skilllevel = 1;
  pet.petid = next;
  pet.level = 1;
  pet.exp = 0;
  return pet;
}

Amount GrowthUtils::EnhanceCost(int fateid, std::size_t foods) const {
  return Price(foods, FateUtils(data_).GetFateRank(fateid), "FATE_ENHANCE_COST_PER_RANK");
}

Amount GrowthUtils::RankUpCost(int fateid) const {
  const FateKind* fate = FateUtils(data_).GetFateInfo(fateid);
  return fate ? Price(fate->materials.size(), fate->rank, "FATE_RANKUP_COST_PER_RANK") : 0;
}

bool GrowthUtils::ReadyToRankUp(int fateid, int exp) const { return exp >= FateUtils(data_).GetRankExp(fateid); }

std::vector<int> GrowthUtils::RankUpMaterials(int fateid) const {
  const FateKind* fate = FateUtils(data_).GetFateInfo(fateid);
  return fate ? fate->materials : std::vector<int>{};
}

Amount GrowthUtils::TransferCost() const { return data_.WholeConstant("FATE_TRANSFER_GOLD"); }

double GrowthUtils::TransferChance(int fateid) const {
  const int rank = FateUtils(data_).GetFateRank(fateid);
  // Only ranks 1 to 3 have a constant; any other rank transfers with certainty.
  return rank >= 1 && rank <= 3 ? data_.Constant(fmt::format("FATE_RANK{}_TRANS_CHANCE", rank)) : 100;
}

// With a need of 10, 7 own and 6 all-fit, the half is 5. Without the preference 3 are borrowed,
// giving 7 and 3; with it 5 are, giving 5 and 5. An odd need of 9 with 4 own borrows 5, one more
// than the half.
std::optional<Combination> GrowthUtils::PlanCombination(int need, Amount own, Amount allFit, bool preferAllFit) {
  const Amount half = need / 2;
  if (need > own + allFit || half > own) return std::nullopt;
  const Amount borrowed = std::max({Amount{0}, need - own, preferAllFit ? std::min(half, allFit) : 0});
  return Combination{need - borrowed, borrowed};
}

}  // namespace utils
