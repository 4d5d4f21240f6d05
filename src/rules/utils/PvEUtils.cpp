/*
 * Works out a team's bonuses for a monster battle and adds up its attack by element, recovery and
 * HP. GetTeamBonusStats comes first, and its rank factors go into ApplyPetFateBonus, which applies
 * them to each hero and then the fate buffs. The same-fate bonus is only handed back; the totals
 * do not include it.
 */
#include "rules/utils/PvEUtils.hpp"

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"

namespace utils {

TeamBonus GetTeamBonusStats(const GameData& data, const std::vector<PetInstance>& team, int pvpRank) {
  constexpr std::ptrdiff_t kMostSameFates = 4;
  TeamBonus bonus;
  if (const PvPRank* rank = Find(data.PvPRanks(), pvpRank)) {
    bonus.hpBonus = 1 + rank->hp / 100;
    // Cut to three decimals: a factor of 1.0375 becomes 1.037.
    bonus.atkBonus = std::floor((1 + rank->attack / 100) * 1000) / 1000;
  }
  if (team.empty() || !team.front().HaveFate()) return bonus;
  // The count includes the leader, hence the - 1. Three heroes with one fate make 2 others and use
  // SAME_FATE_BONUS2; more than 4 others count as 4.
  const auto others = std::ranges::count(team, team.front().fateid, &PetInstance::fateid) - 1;
  if (others > 0)
    bonus.sameFateBonus = data.Constant(fmt::format("SAME_FATE_BONUS{}", std::min(others, kMostSameFates)));
  return bonus;
}

TeamTotals ApplyPetFateBonus(const GameData& data, const std::vector<PetInstance>& team,
                             const std::optional<AllyRecord>& ally, const TeamBonus& bonus) {
  const PetUtils pets(data);
  const FateUtils fates(data);
  std::vector<PetInstance> heroes = team;
  std::vector<FateBuff> buffs = fates.getFateBonusForPrepareBattleFrame(team.empty() ? kNone : team.front().fateid);
  // The ally stands right behind the leader, or first in an empty team.
  if (ally) heroes.insert(heroes.begin() + (team.empty() ? 0 : 1), ally->hero);
  if (ally && ally->isfriend) {
    std::ranges::copy(fates.getFateBonusForPrepareBattleFrame(ally->hero.fateid), std::back_inserter(buffs));
  }

  TeamTotals totals;
  for (const PetInstance& hero : heroes) {
    const PetKind* kind = pets.GetPetData(hero.petid);
    // Skips empty slots and kinds that the data lacks.
    if (!kind) continue;
    // Attack and HP are rounded down after the rank factor but before the buffs; recovery has no
    // rank factor.
    double attack = std::floor(pets.Attack(hero) * bonus.atkBonus);
    double recovery = pets.Recovery(hero);
    double hp = std::floor(pets.HitPoints(hero) * bonus.hpBonus);
    // "0" matches every type or element. The percent is the whole factor and buffs multiply: 150
    // and 200 together triple the value. A buff that is neither attack nor recovery goes to HP.
    for (const FateBuff& buff : buffs) {
      if (buff.petType != "0" && buff.petType != kind->Type) continue;
      if (buff.element != "0" && buff.element != kind->Attribute) continue;
      (buff.type == "fateBuffAtk" ? attack : buff.type == "fateBuffReg" ? recovery : hp) *= buff.percent / 100;
    }
    // A hero of an unknown element adds no attack, as its place would lie past the array, but its
    // recovery and HP still count.
    if (const int element = PlaceIn(kElements, kind->Attribute); element < std::ssize(kElements)) {
      totals.attack[element] += attack;
    }
    totals.Regen += recovery;
    totals.HP += hp;
  }
  return totals;
}

}  // namespace utils
