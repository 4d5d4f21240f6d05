// The player's own PvP team, as a fight and the pages need it.
#pragma once

#include "rules/game_pvp/PvPUtils.hpp"
#include "ui/Module.hpp"
#include "ui/module/Records.hpp"

namespace ui::pvp {

class MyTeam : public Module, public Records<MyTeam> {
 public:
  using Module::Module;

  /// Five slots; one that is empty, or whose hero is no longer owned, has the `petid` -1.
  game_pvp::PvPPets GetMyTeamData() const;
  /// With the player's nickname, rank and prayers.
  game_pvp::PvPTeamRecord Record() const;
  game_pvp::PvPDisplayNumbers GetMyTeamDisplayNumber() const { return stats.GetMyTeamDisplayNumber(Record()); }
  /// Empties the slots of heroes that are no longer owned, without writing the file.
  void DropUnowned() const;

  /// Holds the modifiers of the run's last fight.
  game_pvp::PvPUtils stats{Data()};
};

}  // namespace ui::pvp
