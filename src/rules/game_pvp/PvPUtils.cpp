/*
 * Turns a team record into the numbers that a fight starts from. The team bonus is worked out
 * first and goes into the heroes' floored stats; those and the leader's fate table then give the
 * one pool of HP. The display numbers reuse that path but swap in another fate table before they
 * add up. A battle's modifiers matter here for the HP alone.
 */
#include "rules/game_pvp/PvPUtils.hpp"

#include "rules/game_pvp/pvpFateskills.hpp"
#include "rules/utils/PetUtils.hpp"

namespace game_pvp {
namespace {

using pvpFateskills::CalculateFateSkillBonusTable;
using pvpFateskills::GetMultiplier;

bool IsPresent(const PvPPetRecord& pet) { return pet.petid != utils::kNone; }

int LeaderFate(const PvPPets& pets) { return !pets.empty() && IsPresent(pets[0]) ? pets[0].fateid : utils::kNone; }

// Slot 1 sets the fate and is not counted itself: fates of 7, 7, 3 and 7 give 2. A first slot that
// is empty or has no fate gives 0.
int SameFateCount(const PvPPets& pets) {
  const int fate = LeaderFate(pets);
  int count = 0;
  for (std::size_t slot = 1; fate != utils::kNone && slot < pets.size() && slot < utils::kTeamSize; ++slot) {
    if (IsPresent(pets[slot]) && pets[slot].fateid == fate) ++count;
  }
  return count;
}

}  // namespace

bool IsFatePvPUsable(const utils::FateKind& fate) {
  constexpr int kFirstUnusable = 105, kLastUnusable = 122;
  return (fate.fateSkillID < kFirstUnusable || fate.fateSkillID > kLastUnusable) && fate.skillType != "move";
}

double PvPUtils::SameFateBonus(int count) const {
  return count > 0 ? data_.Constant(fmt::format("SAME_FATE_BONUS{}", count)) : 0;
}

double PvPUtils::GetFateBonusByPetStats(const PvPPets& pets) const { return SameFateBonus(SameFateCount(pets)); }

PvPTeamBonus PvPUtils::GetTeamBonusStats(const PvPBonusInput& input) const {
  const utils::PvPRank* found = utils::Find(data_.PvPRanks(), input.rank);
  const utils::PvPRank rank = found ? *found : utils::PvPRank();
  const double sameFate = SameFateBonus(input.sameFateCount);
  const double attack = (1 + rank.attack / 100) * (1 + input.atkBonus / 100) * (1 + sameFate / 100);
  // The attack bonus is cut to three decimals: 10, 5 and 3 percent give 1.1 * 1.05 * 1.03 =
  // 1.18965, which becomes 1.189.
  return {.hpBonus = 1 + rank.hp / 100, .atkBonus = std::floor(attack * 1000) / 1000, .sameFateBonus = sameFate};
}

std::vector<PvPPetStats> PvPUtils::CalculatPetsStats(const PvPPets& pets, const PvPTeamBonus& bonus) const {
  // Counted down like any other cool-down, but from so high that it stays above 0 in a fight of
  // ordinary length.
  constexpr double kNeverReady = 99999;
  const utils::PetUtils rules(data_);
  std::vector<PvPPetStats> petStats;
  for (const PvPPetRecord& pet : pets) {
    const utils::PetKind* kind = rules.GetPetData(pet.petid);
    // A slot that is skipped leaves no gap: if slot 1 is passed over, the hero in slot 2 gets the
    // index 1.
    if (!kind) continue;
    const double maxCD = kind->Skill == 0 ? 1 : rules.GetPetSkillCooldown(pet.skilllevel, kind->Skill);
    petStats.push_back({.index = static_cast<int>(petStats.size()) + 1,
                        .id = pet.petid,
                        .colortype = kind->Attribute,
                        .petType = kind->Type,
                        .eleType = utils::PlaceIn(utils::kElements, kind->Attribute) + 1,
                        .hp = std::floor(rules.HitPoints(pet) * bonus.hpBonus),
                        .damage = std::floor(rules.Attack(pet) * bonus.atkBonus),
                        .regen = rules.Recovery(pet),
                        .skillID = kind->Skill,
                        .maxCD = maxCD,
                        .currentCD = kind->Skill == 0 ? kNeverReady : maxCD,
                        .fateid = pet.fateid});
  }
  return petStats;
}

double PvPUtils::calculatePlayerMaxHP(const PvPTeamState& state) const {
  double sum = 0;
  for (const PvPPetStats& pet : state.petStats) sum += pet.hp * GetMultiplier(state.fateEffects, {"buff", "HP", &pet});
  // Floored both before and after the extra HP: a sum of 1001 at 1.5 gives 1501, and 200 extra
  // make 1701.
  sum =
      std::floor(setting_.hpModifier != 1 ? sum * setting_.hpModifier : (sum * data_.Constant("PVP_HP_PERCENT")) / 100);
  return std::floor(sum + (setting_.extraHP > 0 ? setting_.extraHP : data_.Constant("PVP_EXTRA_HP")));
}

PvPTeamState PvPUtils::StartingState(int side, const PvPTeamRecord& team) const {
  PvPTeamState state{.team = side};
  state.bonus = GetTeamBonusStats(
      {team.pvp_rank, team.atk_up_times * data_.Constant("LADDER_PRAY_DMG_INC"), SameFateCount(team.pets)});
  state.petStats = CalculatPetsStats(team.pets, state.bonus);
  for (const PvPPetStats& pet : state.petStats) state.elements.insert(pet.eleType);
  state.fateEffects = CalculateFateSkillBonusTable(data_, LeaderFate(team.pets));
  // The maximum HP reads both the heroes and the fate table, so it comes after them.
  const double maxHP = calculatePlayerMaxHP(state);
  state.playerStats = {maxHP, maxHP};
  return state;
}

PvPDisplayNumbers PvPUtils::GetMyTeamDisplayNumber(const PvPTeamRecord& team) const {
  PvPTeamState state = StartingState(1, team);
  // Replaced before the HP is computed again, so HP, recovery and attack follow this fate, while
  // the same-fate bonus and the stats built on it still follow slot 1.
  if (!state.petStats.empty()) state.fateEffects = CalculateFateSkillBonusTable(data_, state.petStats[0].fateid);
  PvPDisplayNumbers numbers{.HP = calculatePlayerMaxHP(state), .SameFate = state.bonus.sameFateBonus};
  for (const PvPPetStats& pet : state.petStats) {
    numbers.Regen += std::floor(pet.regen * GetMultiplier(state.fateEffects, {"buff", "Reg", &pet}));
    if (pet.eleType > std::ssize(numbers.attack)) continue;
    numbers.attack[pet.eleType - 1] += std::floor(GetMultiplier(state.fateEffects, {"buff", "Atk", &pet}) * pet.damage);
  }
  return numbers;
}

}  // namespace game_pvp
