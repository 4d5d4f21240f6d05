// The five teams, one at a time. Edits go to a working copy, which is sent when the team or the page is left; the
// player's own team follows only once the server has agreed.
#pragma once

#include "rules/utils/PlayerRecord.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen2 {

class Screen_Formation : public Frame,
                         public Requests<Screen_Formation>,
                         public Dialogs<Screen_Formation>,
                         public Bars<Screen_Formation>,
                         public Tutorial<Screen_Formation>,
                         public Records<Screen_Formation> {
 public:
  using Frame::Frame;

  void ResetSelectedTeam();
  void SetSelectedTeam(int team) { selectedTeam_ = team; }
  void Init() override { Init(nullptr); }
  /// The callback runs once the preferred team has been saved, unless the player has gone elsewhere by then.
  void Init(Callback onSaved);
  void OnEnterTransition() override { FadeIn(400); }

 private:
  struct WorkingCopy {
    int teamid = 1;
    utils::Team teamTable;
    bool changed = false;
    /// Of the player's data, so that one player's edit is never sent for the next.
    int generation = 0;
  };

  void Build(const Group& page) override;
  void OnLeave() override;
  void ReloadFrame();
  void ReloadTeamMember();
  bool IsHeldToFirstTeam() const;
  int TotalCost() const;

  void AddSlot(const Group& page, int slot, const PetInstance& pet);
  void DrawLeaderFate(const Group& page, const PetInstance& leader) const;
  void GenerateTeamLevelOverlay(const Group& page, const std::vector<PetInstance>& heroes) const;
  void GenerateTeamDetailedPanel(const Group& page, const std::vector<PetInstance>& heroes) const;

  void SwitchTeam(int team);
  void OnSlotTap(int slot);
  void OnChoice(int slot, int uid);
  void Save(bool tellOpener = true);
  void TellOpener();

  int selectedTeam_ = 1;
  WorkingCopy copy_;
  Callback onSaved_;
};

}  // namespace ui::screen2
