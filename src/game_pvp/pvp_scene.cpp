/*
 * Plays a recorded fight through the shared pvp_result_simulator, then lays a result panel over
 * the board. Open passes the record as the scene's parameter, OnCreate reads it and sets the
 * simulator up, and OnEnter starts it. When the simulator calls back, the panel is filled from the
 * record, not from what was simulated. The replay button goes round again with the same record_,
 * so SetUp has to come before each Start.
 */
#include "game_pvp/pvp_scene.hpp"

#include "game_pvp/pvp_result_simulator.hpp"
#include "protocol/pvp_arena.hpp"
#include "ui/Layout.hpp"
#include "ui/Scenes.hpp"
#include "ui/common/Kit.hpp"
#include "ui/ladder/ladderToday.hpp"
#include "ui/pvp/viewInfo.hpp"

namespace game_pvp {
namespace {

using namespace ui;

constexpr Point kPanelCentre{APP_WIDTH / 2, 510};

}  // namespace

void pvp_scene::Open(PvPBattleRecord record, const std::optional<PvPBattleSetting>& setting) const {
  if (!setting || !CanReplay(Data(), record)) return NetworkErrorNotice();
  record.setting = *setting;
  // record_ is read only in OnCreate, so a Replay scene left from an earlier fight goes first, to
  // have the new record picked up.
  Platform().scenes.RemoveScene(scenes::Replay.name);
  GotoScene(scenes::Replay, std::move(record));
}

void pvp_scene::OnCreate(const Group& view, const std::any& params) {
  view_ = view;
  record_ = scenes::Replay.Read(params);
  SetUp();
}

void pvp_scene::OnEnter(const std::any& /*params*/) {
  Start();
  Platform().native.idleTimer = false;
  pages_.Open(view_);
}

void pvp_scene::OnExit() {
  Get<pvp_result_simulator>().Stop();
  pages_.Close();
  pages_.GetGroup().Remove();
  panel_.Remove();
  // The fight may be left midway, while the bars are still hidden by Start.
  ShowBars(true);
  Platform().native.idleTimer = true;
}

void pvp_scene::SetUp() {
  Get<pvp_result_simulator>().SetUp(record_, [this] { OnSimulationFinished(); });
}

void pvp_scene::Start() const {
  ShowBars(false);
  Get<pvp_result_simulator>().StartSimulation();
}

void pvp_scene::OnSimulationFinished() {
  // A mismatch is only reported; the panel still goes by the recorded winner.
  if (Get<pvp_result_simulator>().RetWinner() != record_.winner) {
    Post<protocol::ReportSimulationError>(
        {.pvp_params = protocol::EncodeReply(protocol::SimulationReport::Of(record_)).Dump()});
  }
  ShowBars(true);
  ShowResultFrame();
}

void pvp_scene::ShowResultFrame() {
  constexpr Point kTitleAt{0, -270}, kFirstLineAt{220, 24}, kSecondLineAt{220, 92}, kLeaderAt{175, -128};
  const bool isLadder = record_.battle_type == BattleType::Ladder;
  // With def_result the player is team 2, so winner 2 is a win and winner 1 a loss; without it,
  // winner 1 is the win.
  const bool won = record_.winner == (record_.def_result ? 2 : 1);
  if (isLadder && won && !record_.def_result) Get<ladder::ladderToday>().WinLadderBattle();

  panel_ = view_.AddGroup(kPanelCentre);
  AddUiImage(panel_, isLadder ? "pvp/result/panel_ladder.png" : "pvp/result/panel.png");
  std::string first = std::to_string(record_.win_point_gain.value_or(0));
  // A ladder fight shows the rank in place of the points, and an empty line when the record has no
  // rank.
  if (isLadder) first = record_.ladder_rank ? ladder::PositionText(*this, *record_.ladder_rank) : "";
  constexpr TextStyle kLine{.size = 40, .ref = Ref::Right};
  panel_.AddText(first, kFirstLineAt, kLine);
  panel_.AddText(std::to_string(record_.honor_gain.value_or(0)), kSecondLineAt, kLine);
  AddUiImage(panel_, won ? "pvp/result/win_text.png" : "pvp/result/lose_text.png", kTitleAt);
  // Team 1 stands on the left whichever side the player had, and exactly one of the two leaders
  // gets the cross.
  AddLeader(record_.team1, {-kLeaderAt.x, kLeaderAt.y}, record_.winner != 1);
  AddLeader(record_.team2, kLeaderAt, record_.winner == 1);
  AddButtons();
}

void pvp_scene::AddLeader(const PvPTeamRecord& team, Point at, bool lost) const {
  constexpr double kSize = 120, kNameDrop = 84;
  Get<Kit>().Portrait(panel_, team.LeaderId(), at, kSize);
  panel_.AddText(team.nickname, at + Point{0, kNameDrop}, {.size = 25, .colour = kBlack, .maxWidth = 200});
  if (lost) AddUiImage(panel_, "pvp/result/x_btn.png", at);
}

void pvp_scene::AddButtons() {
  // The buttons' x offsets are in the row's own units: 229 at scale 0.86 lands about 197 from the
  // panel's centre.
  constexpr double kRowY = 174, kRowScale = 0.86, kPressScale = 1.1;
  const Group row = panel_.AddGroup({0, kRowY});
  row.SetScale(kRowScale);
  const auto add = [&](std::string_view key, double x, ButtonSize size, Callback action) {
    Get<Kit>().StyleButton(row, Text(key), {x, 0}, std::move(action), size, kPressScale);
  };
  add("btn_view_opp", -174, ButtonSize::Big, [this] { ViewOpponent(); });
  add("btn_replay", 55, ButtonSize::Small, [this] {
    panel_.Remove();
    SetUp();
    Start();
  });
  add("btn_exit", 229, ButtonSize::Small,
      [this] { GotoScene(record_.battle_type == BattleType::Ladder ? scenes::Ladder : scenes::Arena); });
}

void pvp_scene::ViewOpponent() {
  Get<pvp::viewInfo>().Open(pages_,
                            {.opponent = record_.def_result ? record_.team1 : record_.team2, .prevGroup = panel_});
}

}  // namespace game_pvp
