/*
 * Reads the team from local data on each call, so changes to the slots show up without a refresh
 * here.
 */
#include "ui/pvp/MyTeam.hpp"

#include "core/localdata/LocalData.hpp"

namespace ui::pvp {

game_pvp::PvPPets MyTeam::GetMyTeamData() const {
  const std::vector<PetInstance> heroes = Local().PetsInv.HeroesOf(Local().PvPTeam);
  return {heroes.begin(), heroes.end()};
}

game_pvp::PvPTeamRecord MyTeam::Record() const {
  return {Player().nickname, Player().pvp_rank, Local().PvPInv.atk_up_times, GetMyTeamData()};
}

void MyTeam::DropUnowned() const {
  // Taken by reference, so that the stored slot itself is emptied.
  for (int& uid : Local().GetPVPTeam()) {
    if (!Local().PetsInv.GetPetByUID(uid)) uid = kNone;
  }
}

}  // namespace ui::pvp
