// The last page before a monster battle: the team, the ally and their totals, and the request that starts the battle.
#pragma once

#include "protocol/battle.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen1 {

struct PrepareOptions {
  std::optional<AllyRecord> allydata;
};

class PrepareBattleFrame : public WithOptions<PrepareOptions>,
                           public Requests<PrepareBattleFrame>,
                           public Dialogs<PrepareBattleFrame>,
                           public Bars<PrepareBattleFrame>,
                           public Tutorial<PrepareBattleFrame>,
                           public Records<PrepareBattleFrame>,
                           public SceneChanges<PrepareBattleFrame> {
 public:
  using WithOptions::WithOptions;

  /// The result scene repeats a battle with these three, without showing the page.
  void FindRandomAlly();
  void SetSelectedTeamForEntrust();
  void SendStartBattle(Callback onRefused = {});

 private:
  void Build(const Group& page) override;
  void OnLeave() override { RemoveMask(); }
  /// Five slots; an empty one has the `petid` -1.
  std::vector<PetInstance> TeamRecords() const;
  void GenerateTeamPanel();
  void DrawHero(const PetInstance& hero, Point at);
  void DrawFate(const PetInstance& hero, bool counts, Point at) const;
  void GenerateTeamDetailedPanel(const std::vector<PetInstance>& team) const;
  void OpenFormation();
  void onStartBattleButton();
  void onForceClearStart();
  void OnStarted(const std::string& setup, std::vector<PetInstance> pets);
  void OnRefused(const protocol::StartBattle::Refusal& refusal) const;

  int team_ = 1;
  std::optional<AllyRecord> ally_;
  bool forceClear_ = false;
  /// Of the team last shown, without the ally.
  int cost_ = 0;
  Group panel_;
};

}  // namespace ui::screen1
