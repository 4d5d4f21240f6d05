// Edits the five heroes of the PvP team. Every choice is saved at once, on the device only.
#pragma once

#include "rules/game_pvp/PvPRecords.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/pvp/TabHost.hpp"

namespace ui::pvp {

class pvpTeamSetup : public TabFrame, public Dialogs<pvpTeamSetup>, public Records<pvpTeamSetup> {
 public:
  using TabFrame::TabFrame;

  void OnEnterTransition() override;

 private:
  void Build(const Group& page) override;
  void AddLeader(const Group& page, const PetInstance& leader);
  /// Slots count from 0.
  void AddSlot(const Group& page, int slot, const PetInstance& hero, Point at);
  void GenerateTeamDetailedPanel(const Group& panel, const game_pvp::PvPPets& pets) const;
  void ChooseHero(int slot);
  void OnChosen(int slot, int uid);
  void SaveTeam() const;

  utils::Team team_;
};

}  // namespace ui::pvp
