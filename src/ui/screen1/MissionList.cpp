/*
 * Lists the battles of one instance and checks the player's choice before the ally is picked.
 * Missions joins the battle data with the story progress and the recorded plays, and Build draws
 * one row for each result. A tap runs Choose, which asks Refusal first, then stores Battle_ID and
 * Stamina_Cost in the globals and opens AllyList if the requirements are met. Instance_ID must be
 * set before Init, as InstanceList::Open does.
 */
#include "ui/screen1/MissionList.hpp"

#include "core/gameConfig.hpp"
#include "core/localdata/LocalData.hpp"
#include "ui/Layout.hpp"
#include "ui/common/PlayerUtils.hpp"
#include "ui/screen1/AllyList.hpp"
#include "ui/screen1/Rows.hpp"

namespace ui::screen1 {
namespace {

constexpr double kDetailHeight = 255, kDetailTextX = 150;
constexpr platform::Size kDetailTextSize{315, 200};
/// The event points' box at the top right, a little in from the edge, and the room left around its text.
constexpr double kPointsEdge = 6, kPointsMargin = 5, kPointsSize = 17;
// The box is 130 wide and 50 high; with a margin of 5 on both sides its text may be 120 wide.
constexpr platform::Box kPointsBox{APP_WIDTH - kPointsEdge - 130, kTitleY - 25, APP_WIDTH - kPointsEdge, kTitleY + 25};

}  // namespace

std::vector<MissionList::Mission> MissionList::Missions() const {
  const std::string& instance = Globals().Instance_ID;
  const int newest = options_.isNew ? Player().GetNextNormalBattleID() : kNone;
  std::vector<Mission> missions;
  for (const auto& [id, battle] : Data().Battles(instance)) {
    // In the newest instance the battles beyond the player's next one are held back: with newest =
    // 5, battle 5 is listed and marked, battle 6 is not.
    if (battle.clientHidden || (options_.isNew && id > newest)) continue;
    Mission mission{.id = id,
                    .battleID = battle.battleID,
                    .staminaCost = utils::StaminaCost(battle, options_.halfStamina),
                    .vtloot = battle.vtLootChance > 0,
                    .newest = id == newest};
    // Without a limit remainingTimes keeps its default of 99, which passes the check in Refusal.
    if (options_.times) {
      const auto record = Local().ActivityInv.GetBattleRecord(utils::BattleKey(instance, id));
      // A battle without a record counts as unplayed: of 3 plays, 2 recorded ones leave 1, and no
      // record leaves 3. A record above the limit gives a negative number, which Refusal treats
      // like zero.
      mission.remainingTimes = utils::Amount{*options_.times} - (record ? record->current_times : 0);
    }
    missions.insert(missions.begin(), std::move(mission));
  }
  return missions;
}

void MissionList::Build(const Group& page) {
  const std::vector<Mission> missions = Missions();
  const int count = static_cast<int>(missions.size());
  const auto render = [this, missions, count](const Group& row, int index) {
    // With 4 missions, rows 1 to 4 are battles and row 5 is the event's description.
    index <= count ? DrawMission(row, missions[index - 1]) : DrawDetail(row);
  };
  const platform::TableView list = AddRowList(kit, page, {.onRowRender = render});
  list.InsertRows(count, kMenuRowHeight);
  // DrawDetail reads the activity without a test, so its row may be added only when there is one.
  if (options_.activity && !options_.activity->detail.empty()) list.InsertRow(kDetailHeight);

  TitleStrip(page, OutsideText(Globals().Instance_ID), [this] { CloseAndRefresh(); });
  if (options_.instanceType != "activity") return;
  // The points go under their label, and a long number is set smaller, so that both stay inside the box.
  page.AddText(Text("current_mobilepoint") + "\n" + std::to_string(Player().mobilepoint), kPointsBox.Centre(),
               {.size = kPointsSize,
                .colour = kCyan,
                .align = Align::Centre,
                .maxWidth = kPointsBox.Width() - 2 * kPointsMargin});
}

void MissionList::DrawMission(const Group& row, const Mission& mission) {
  const bool story = options_.instanceType == "normal";
  // A listed story battle that is not the newest shows as cleared, because Missions has already
  // left out the later ones.
  const Progress progress = mission.newest ? Progress::New : story ? Progress::Clear : Progress::None;
  const auto [button, background] =
      AddNamedRow(kit, row, Text(mission.battleID), progress, [this, mission] { Choose(mission); });
  AddNote(button, Text("stamina_cost") + std::to_string(mission.staminaCost), kUpperNoteAt, kCyan);
  if (options_.times) {
    AddNote(button, Text("remaining_times") + std::to_string(mission.remainingTimes), kLowerNoteAt, kGold);
  }
  // The guide never points at a battle that would only refuse the player.
  if (mission.newest && Refusal(mission).empty()) AttachMaskTo(kLeadToBattle, background);
}

void MissionList::DrawDetail(const Group& row) const {
  AddUiImage(row, "bg_panel_480X250.png", {kRowWidth / 2, kDetailHeight / 2});
  AddUiImage(row, "main/cat.png", {90, kDetailHeight / 2}).SetScale(0.75);
  const Label detail = row.AddText(options_.activity->detail, {kDetailTextX, kDetailHeight / 2},
                                   {.size = 24, .ref = Ref::Left, .wrapWidth = kDetailTextSize.width});
  // Wrapping already limits the width, so the height decides whether the text must shrink.
  if (detail.Height() > kDetailTextSize.height) FitInto(detail, kDetailTextSize);
}

std::string MissionList::Refusal(const Mission& mission) const {
  // An unlinked account is reported before used-up plays when both apply.
  if (mission.vtloot && !Player().IsLinkToVantora()) return "vtaccount_not_linked";
  if (mission.remainingTimes <= 0) return "max_activity_times";
  return {};
}

void MissionList::Choose(const Mission& mission) {
  if (const std::string refusal = Refusal(mission); !refusal.empty()) return Notice(Text(refusal));
  // The globals are written before the requirements are checked, so they keep this battle even if
  // the check fails. PrepareBattleFrame builds its request from Battle_ID.
  Globals().Battle_ID = mission.id;
  Globals().Stamina_Cost = mission.staminaCost;
  if (Get<PlayerUtils>().ValidateBattleRequirement(this, mission.staminaCost)) Forward<AllyList>();
}

}  // namespace ui::screen1
