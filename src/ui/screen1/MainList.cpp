/*
 * Draws the hub of the battle tab and brings the player back to the right list after a battle.
 * Build makes the team panel and the row of buttons, and OnEnterTransition later drops that same
 * panel, kept in teamPanel_, into place. BattleTab enters its host first and then may put the
 * instance list and the mission list over the hub. It finds the instance in the global
 * Instance_ID, which InstanceList::Open sets.
 */
#include "ui/screen1/MainList.hpp"

#include "core/gameConfig.hpp"
#include "core/localdata/LocalData.hpp"
#include "rules/utils/FateUtils.hpp"
#include "ui/Scenes.hpp"
#include "ui/screen1/ActivityList.hpp"
#include "ui/screen1/InstanceList.hpp"
#include "ui/screen1/Rows.hpp"
#include "ui/screen2/Screen_Formation.hpp"
#include "ui/screen5/MailList.hpp"

namespace ui::screen1 {
namespace {

constexpr Point kPanelAt{kPageCentreX, 200};
constexpr Point kLeaderAt{108, 128}, kFateNameAt{190, 92}, kFateDescAt{190, 112};
constexpr double kMemberPitch = 111, kMembersY = 272;
constexpr double kFirstButtonX = 70, kButtonPitch = 115, kLowBottom = 600, kHighBottom = 530, kButtonHeight = 150;
constexpr double kDropHeight = 300, kDropMs = 700;

}  // namespace

void MainList::Init() {
  Frame::Init();
  // This also runs when the formation page calls back, since OpenFormation hands it Init.
  Local().PvPInv.CheckPvPDataStatus();
}

void MainList::Build(const Group& page) {
  teamPanel_ = page.AddGroup();
  AddUiImage(teamPanel_, "main/team_panel.png", kPanelAt).OnTap([this](auto&&...) {
    OpenFormation();
    return true;
  });
  teamPanel_.AddText(Text("team_pref"), {kPageCentreX, 26}, {.size = 30, .colour = kGold, .embossed = true});
  DrawTeam();

  int place = 0;
  const auto addButton = [&](std::string_view name, Callback action) {
    // The buttons zigzag: the first is centred at (70, 525), the second at (185, 455) and the
    // fifth at (530, 525).
    const Point at{kFirstButtonX + place * kButtonPitch, (place % 2 ? kHighBottom : kLowBottom) - kButtonHeight / 2};
    ++place;
    return platform::Button(page, at,
                            {.image = UI_ASSETS_PATH + fmt::format("main/btn_{}0.png", name),
                             .pressedImage = UI_ASSETS_PATH + fmt::format("main/btn_{}1.png", name),
                             .onRelease = std::move(action)});
  };
  const Object instances = addButton("instance", [this] { OpenInstances(); });
  // The server's setting is read at the tap and not when the page is built, so a change in between
  // counts.
  addButton("ladder", [this] { EnterWhenOpen(Local().ServerSetting.ladder_on, scenes::Ladder); });
  addButton("arena", [this] { EnterWhenOpen(Local().ServerSetting.pvp_on, scenes::Arena); });
  addButton("activity", [this] { Forward<ActivityList>(); });
  addButton("mail", [this] { Forward<screen5::MailList>(); });
  // Its neighbour overlaps it a little, and must not be reached through the spotlight.
  instances.ToFront();
  AttachMaskTo(kLeadToBattle, instances);
}

void MainList::DrawTeam() const {
  const utils::Team team = Player().GetTeam(Local().teamPref);
  // Slot 0 is the leader. If no hero is found for its UID, the portrait and both fate texts are
  // left out.
  if (const PetInstance* leader = Local().PetsInv.GetPetByUID(team[0])) {
    kit.Portrait(teamPanel_, leader->petid, kLeaderAt);
    teamPanel_.AddText(leader->HaveFate() ? Fates().GetFateName(leader->fateid) : Text("no_fate"), kFateNameAt,
                       {.size = 26, .colour = kBlack, .ref = Ref::Left, .maxWidth = 330});
    teamPanel_.AddText(leader->HaveFate() ? Fates().GetFateDesc(leader->fateid) : "", kFateDescAt,
                       {.size = 19, .colour = kInk, .ref = Ref::TopLeft, .wrapWidth = 300});
  }
  for (int slot = 1; slot < utils::kTeamSize; ++slot) {
    if (const PetInstance* member = Local().PetsInv.GetPetByUID(team[slot])) {
      // Slot 1 lies 166.5 left of the page centre and slot 2 lies 55.5 left; an empty slot keeps
      // its gap.
      kit.Portrait(teamPanel_, member->petid, {kPageCentreX + (slot - 2.5) * kMemberPitch, kMembersY});
    }
  }
}

void MainList::OnEnterTransition() {
  Frame::OnEnterTransition();
  // The panel must be moved up and made transparent before the animation starts, which ends at y =
  // 0, the position its contents were laid out for.
  teamPanel_.SetY(-kDropHeight);
  teamPanel_.SetAlpha(0);
  transition_.Animate(teamPanel_, {.time = kDropMs, .y = 0, .alpha = 1, .easing = easeOutElastic});
}

void MainList::OpenInstances() {
  auto& list = LeaveFor<InstanceList>();
  // Until the tutorial reaches FINAL the story is asked for by name, because InstanceList attaches
  // its guide in that mode alone.
  TutorialStep() < TUT_STEP::FINAL ? list.Init({"normal"}) : list.Init();
}

void MainList::OpenFormation() {
  auto& formation = LeaveFor<screen2::Screen_Formation>();
  // PrepareBattleFrame selects a team before it opens the formation; the hub clears such a choice
  // instead.
  formation.ResetSelectedTeam();
  formation.Init([this] { Init(); });
}

void MainList::EnterWhenOpen(bool open, SceneId<> scene) const {
  open ? GotoScene(scene) : Notice(Text("not_ready_yet"));
}

void BattleTab::OnEnter(const std::any& params) {
  HostScene::OnEnter(params);
  const auto [after_battle, with_mail] = scenes::BattleTab.Read(params);
  const std::string instance = Globals().Instance_ID;
  // An ordinary visit, or an ID that does not name an instance, ends at the hub.
  if (!after_battle || !utils::IsInstanceId(instance)) return;
  auto& instances = Get<MainList>().LeaveFor<InstanceList>();
  instances.Init({utils::InstanceType(instance)});
  if (with_mail) return;
  // The instance list is filled although it is hidden at once, because it serves as the mission
  // list's previous page. GotoMissionList leaves the hiding to its caller.
  instances.OnLeaveTransition();
  instances.GotoMissionList(instance, &instances, this);
}

}  // namespace ui::screen1
