/*
 * Checks whether a recorded fight can be replayed: CanReplay puts both teams to KnowsHeroes, and
 * one unknown rank, hero or leader's fate is enough to refuse.
 */
#include "rules/game_pvp/PvPRecords.hpp"

#include "rules/utils/PetUtils.hpp"

namespace game_pvp {

int PvPTeamRecord::LeaderId() const {
  for (const PvPPetRecord& pet : pets) {
    if (pet.petid != utils::kNone) return pet.petid;
  }
  return utils::kNone;
}

bool KnowsHeroes(const utils::GameData& data, const PvPPets& pets) {
  const auto empty = std::ranges::count(pets, utils::kNone, &PvPPetRecord::petid);
  // An empty list ends here too, as 0 equals 0, so front() below has a slot to read.
  if (empty == std::ssize(pets) || std::ssize(pets) > utils::kTeamSize) return false;
  if (pets.front().HaveFate() && !data.Fates().contains(pets.front().fateid)) return false;
  return std::ranges::all_of(pets, [&](const PvPPetRecord& pet) {
    const utils::PetKind* kind = utils::Find(data.Pets(), pet.petid);
    // A kind outside the known elements is refused, because the place of its element becomes its
    // ball colour.
    return pet.petid == utils::kNone || (kind && std::ranges::count(utils::kElements, kind->Attribute) > 0);
  });
}

bool CanReplay(const utils::GameData& data, const PvPBattleRecord& record) {
  const auto known = [&](const PvPTeamRecord& team) {
    return data.PvPRanks().contains(team.pvp_rank) && KnowsHeroes(data, team.pets);
  };
  return (record.winner == 1 || record.winner == 2) && known(record.team1) && known(record.team2);
}

}  // namespace game_pvp
