#include "ui/pvp/MyTeam.hpp"

#include "core/localdata/LocalData.hpp"

namespace ui::pvp {

game_pvp::PvPPets MyTeam::GetMyTeamData() const { return Local().PetsInv.HeroesOf(Local().PvPTeam); }

game_pvp::PvPTeamRecord MyTeam::Record() const {
  return {Player().nickname, Player().pvp_rank, Local().PvPInv.atk_up_times, GetMyTeamData()};
}

void MyTeam::DropUnowned() const {
  for (int& uid : Local().GetPVPTeam()) {
    if (!Local().PetsInv.GetPetByUID(uid)) uid = kNone;
  }
}

}  // namespace ui::pvp
