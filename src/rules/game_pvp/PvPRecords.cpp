#include "rules/game_pvp/PvPRecords.hpp"

#include "rules/utils/PetUtils.hpp"

namespace game_pvp {
namespace {

using platform::Json;

/// The name of a hero's level, or its second name.
std::string_view LevelName(bool second) {
  PvPPetRecord hero;
  std::string_view found;
  PvPPetRecord::VisitFields(hero, [&](std::string_view name, const auto& member) {
    if (static_cast<const void*>(&member) == &hero.level) found = second ? PvPPetRecord::SecondNameOf(name) : name;
  });
  return found;
}

}  // namespace

void PvPTeamRecord::KeepLeftOverLevels(const Json& object, LeftOverLevel leftOver) {
  petlevel.clear();
  Json heroes;
  VisitFields(*this, [&](std::string_view name, const auto& member) {
    if (static_cast<const void*>(&member) == &pets) heroes = object[name];
  });
  for (const Json& hero : heroes.Items()) {
    petlevel.push_back(leftOver == LeftOverLevel::None ? std::nullopt
                                                       : hero[LevelName(leftOver == LeftOverLevel::Second)].AsInt());
  }
}

int PvPTeamRecord::LeaderId() const {
  for (const PvPPetRecord& pet : pets) {
    if (pet.petid != utils::kNone) return pet.petid;
  }
  return utils::kNone;
}

bool KnowsHeroes(const utils::GameData& data, const PvPPets& pets) {
  const auto empty = std::ranges::count(pets, utils::kNone, &PvPPetRecord::petid);
  if (empty == std::ssize(pets) || std::ssize(pets) > utils::kTeamSize) return false;
  if (pets.front().HaveFate() && !data.Fates().contains(pets.front().fateid)) return false;
  return std::ranges::all_of(pets, [&](const PvPPetRecord& pet) {
    const utils::PetKind* kind = utils::Find(data.Pets(), pet.petid);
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
