// The scene that replays one PvP fight, then shows the server's outcome on the result panel.
#pragma once

#include "rules/game_pvp/PvPRecords.hpp"
#include "ui/HostScene.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/SceneChanges.hpp"

namespace game_pvp {

class pvp_scene : public ui::Module,
                  public platform::Scene,
                  public ui::Requests<pvp_scene>,
                  public ui::Dialogs<pvp_scene>,
                  public ui::Bars<pvp_scene>,
                  public ui::Records<pvp_scene>,
                  public ui::SceneChanges<pvp_scene> {
 public:
  using Module::Module;

  /// Enters the scene afresh, with the `setting` of a reply, which is absent unless it came whole. A fight that cannot
  /// be replayed gets the network-error notice instead.
  void Open(PvPBattleRecord record, const std::optional<PvPBattleSetting>& setting) const;

  void OnCreate(const ui::Group& view, const std::any& params) override;
  void OnEnter(const std::any& params) override;
  void OnExit() override;

 private:
  void SetUp();
  void Start() const;
  void OnSimulationFinished();
  void ShowResultFrame();
  void AddLeader(const PvPTeamRecord& team, ui::Point at, bool lost) const;
  void AddButtons();
  void ViewOpponent();

  PvPBattleRecord record_;
  ui::Group view_, panel_;
  /// The opponent's team and the detail pages that it opens.
  ui::PageHost pages_;
};

}  // namespace game_pvp
