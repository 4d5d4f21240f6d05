/*
 * Lets the player arrange a team in a working copy and posts it when it has changed. Build draws
 * from copy_, OnSlotTap hides the page behind the hero list, and OnChoice writes the pick into
 * copy_ and draws again. The changed flag steers both loading and saving: while it is set, Build
 * keeps the edit, and Save clears it as it sends. Up to a certain tutorial step the page is held
 * to team 1.
 */
#include "ui/screen2/Screen_Formation.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/growth.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/PvEUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelHeroList.hpp"
#include "ui/common/TeamBoard.hpp"

namespace ui::screen2 {
namespace {

using namespace TUT_STEP;

constexpr double kTabsBottom = 121;
constexpr Point kBackgroundAt{kPageCentreX, 268}, kBoardAt{kPageCentreX, 510};
// The first slot is the leader's, set above the row of the other four, which are 130 apart.
constexpr std::array<Point, utils::kTeamSize> kSlotsAt{{{105, 200}, {105, 342}, {235, 342}, {365, 342}, {495, 342}}};
constexpr Point kFateNameAt{205, 169}, kFateTextAt{205, 187}, kNoFateAt{366, 204};
constexpr double kFateWidth = 300;

}  // namespace

// Moves the selection but not the copy. Init notices the difference, saves any edit under its old
// team, and Build then loads the new one.
void Screen_Formation::ResetSelectedTeam() { selectedTeam_ = Local().GetTeamPref(); }

bool Screen_Formation::IsHeldToFirstTeam() const { return Local().tutstep <= LEAD_BATTLE_3; }

void Screen_Formation::Init(Callback onSaved) {
  onSaved_ = std::move(onSaved);
  if (IsHeldToFirstTeam()) selectedTeam_ = 1;
  // Must come before the save below. Reloading resets the changed flag, so an edit made under an
  // earlier generation is dropped and not sent.
  if (IsHeldToFirstTeam() || copy_.generation != Local().Generation()) ReloadTeamMember();
  // An edit is still here when the scene was changed from the hero list.
  if (copy_.teamid != selectedTeam_) Save(false);
  Frame::Init();
}

// Redraws in place without going through Init, so onSaved_ and the working copy survive. Setting
// shown_ undoes what OnSlotTap did to hide the page.
void Screen_Formation::ReloadFrame() {
  Rebuild(Getparent()->GetGroup());
  Build(GetGroup());
  Getparent()->SetCurrentFrame(*this);
  shown_ = true;
}

void Screen_Formation::ReloadTeamMember() {
  // The changed flag is not named here and so falls back to false.
  copy_ = {.teamid = selectedTeam_, .teamTable = Player().GetTeam(selectedTeam_), .generation = Local().Generation()};
}

void Screen_Formation::Build(const Group& page) {
  // An edited copy is left alone, or the redraw after OnChoice would throw the choice away.
  if (IsHeldToFirstTeam()) {
    selectedTeam_ = 1;
  } else if (!copy_.changed) {
    ReloadTeamMember();
  }
  AddTeamTabs(page, kTabsBottom, selectedTeam_, [this](int team) { SwitchTeam(team); });
  AddUiImage(page, "team/setteam_bg.png", kBackgroundAt);
  // One entry per slot, in slot order; an empty slot has a petid of kNone.
  const std::vector<PetInstance> heroes = Local().PetsInv.HeroesOf(copy_.teamTable);
  for (int slot = 0; slot < utils::kTeamSize; ++slot) AddSlot(page, slot, heroes[slot]);
  if (heroes[0].petid != kNone) DrawLeaderFate(page, heroes[0]);
  GenerateTeamLevelOverlay(page, heroes);
  GenerateTeamDetailedPanel(page, heroes);
  TitleStrip(page, Text("setteam"), [this] { CloseAndRefresh(); });
}

void Screen_Formation::OnLeave() {
  RemoveMaskOf({TEAM_FORMATION, HERO_UPGRADE});
  Save();
}

void Screen_Formation::AddSlot(const Group& page, int slot, const PetInstance& pet) {
  const Image image = pet.petid != kNone
                          ? kit.Portrait(page, pet.petid, kSlotsAt[slot])
                          : AddUiImage(page, "heroList/icon_bg.png", kSlotsAt[slot], {PORTRAIT_SIZE, PORTRAIT_SIZE});
  // Nearly invisible but still there to be tapped. The test is on the uid, so a slot whose uid
  // belongs to no owned hero keeps its visible background.
  if (copy_.teamTable[slot] == kNone) image.SetAlpha(0.01);
  uiUtils().AddButtonAnimationCallback(image, [this, slot] { OnSlotTap(slot); });
  if (slot == utils::kTeamSize - 1) AttachMaskTo(TEAM_FORMATION, image);
}

void Screen_Formation::DrawLeaderFate(const Group& page, const PetInstance& leader) const {
  if (!leader.HaveFate()) {
    page.AddText(Text("no_fate"), kNoFateAt, {.size = 27, .colour = kBlack});
    return;
  }
  page.AddText(Fates().GetFateName(leader.fateid), kFateNameAt,
               {.colour = kBlack, .ref = Ref::Left, .maxWidth = kFateWidth});
  page.AddText(Fates().GetFateDesc(leader.fateid), kFateTextAt,
               {.size = 20,
                .colour = kInk,
                .ref = Ref::TopLeft,
                .wrapWidth = kFateWidth,
                .boxHeight = kFateWidth,
                .face = platform::Face::System});
}

void Screen_Formation::GenerateTeamLevelOverlay(const Group& page, const std::vector<PetInstance>& heroes) const {
  for (int slot = 0; slot < utils::kTeamSize; ++slot) {
    if (heroes[slot].petid != kNone) AddTeamLevel(kit, page, heroes[slot], kSlotsAt[slot]);
  }
}

int Screen_Formation::TotalCost() const {
  int cost = 0;
  for (const PetInstance& pet : Local().PetsInv.HeroesOf(copy_.teamTable)) cost += Pets().GetPetCost(pet.petid);
  return cost;
}

void Screen_Formation::GenerateTeamDetailedPanel(const Group& page, const std::vector<PetInstance>& heroes) const {
  // The heroes' own figures, without any fate or bonus.
  std::vector<PetInstance> plain = heroes;
  // Clearing the fates and passing empty lists for the rest leaves the sum of the bare figures.
  for (PetInstance& pet : plain) pet.fateid = kNone;
  AddTeamBoard(kit, page, kBoardAt, TotalCost(), utils::ApplyPetFateBonus(Data(), plain, {}, {}));
}

void Screen_Formation::SwitchTeam(int team) {
  if (team == selectedTeam_) return;
  // Cleared before the save, so that its answer does not open another page while the player is
  // still switching teams.
  onSaved_ = nullptr;
  // Has to precede ReloadFrame: with the flag still set, Build would go on showing the old team
  // under the new tab.
  Save();
  selectedTeam_ = team;
  ReloadFrame();
  Play("uiOK");
}

void Screen_Formation::OnSlotTap(int slot) {
  // The leader must be set first; slot 0 itself can be tapped at any time.
  if (slot != 0 && copy_.teamTable[0] == kNone) return Notice(Text("team_no_leader"));
  const int slotCost = Pets().GetPetCost(Local().PetsInv.HeroesOf(copy_.teamTable)[slot].petid);
  // Hidden and not left, since leaving would save.
  shown_ = false;
  // A fade still running would bring the page back to view over the list.
  transition_.Cancel();
  GetGroup().SetAlpha(0);
  Register<PanelHeroList>().Open(
      HeroListMode::team, {.teamTable = copy_.teamTable, .costallowed = Player().GetMaxCost() - TotalCost() + slotCost},
      [this, slot](int uid) { OnChoice(slot, uid); });
  Play("uiOK");
}

void Screen_Formation::OnChoice(int slot, int uid) {
  // Picking the hero already in the slot is no edit, so nothing is marked or sent.
  if (std::exchange(copy_.teamTable[slot], uid) != uid) {
    copy_.changed = true;
    // During the tutorial the team is sent at once and does not wait for the page to be left.
    if (Local().tutstep <= TEAM_FORMATION) Save();
    AttachAvatar(TEAM_FORMATION, {"現在你的隊伍已經準備就緒，並獲得5個獎勵魂石"}, [this] {
      ShowBars(true);
      AttachMaskTo(HERO_UPGRADE, Get<btmOverlay>().GetBaseIcon(), {.verticalArrow = true});
    });
    SaveStep(TEAM_FORMATION);
  }
  // Needed after an unchanged choice too, since OnSlotTap made the page transparent.
  ReloadFrame();
}

void Screen_Formation::Save(bool tellOpener) {
  // Clearing the flag while testing it sends an edit once, even when leaving follows straight
  // after a switch.
  if (!std::exchange(copy_.changed, false)) return;
  Post<protocol::SetTeam>({.teamid = copy_.teamid, .teamlist = copy_.teamTable},
                          [this, sent = copy_, tellOpener](const protocol::AnswerOf<protocol::SetTeam>& answer) {
                            if (answer.Lost()) return;
                            if (!answer.Succeeded()) return Resynchronize<protocol::PlayerCategory>();
                            Player().UpdateTeamInfo(sent.teamid, sent.teamTable);
                            if (tellOpener && sent.teamid == Local().GetTeamPref()) TellOpener();
                            RefreshStats();
                          });
}

// The callback builds the opener, which must not happen in a scene that was left, or on top of another page.
void Screen_Formation::TellOpener() {
  // Taken out first, so the callback runs at most once and is forgotten even when the test below
  // rejects it.
  const Callback onSaved = std::exchange(onSaved_, nullptr);
  if (!onSaved || !(IsShown() || GetPrevious()->IsShown())) return;
  // This page has to leave before the callback puts the opener in its place.
  if (IsShown()) OnLeaveTransition();
  onSaved();
}

}  // namespace ui::screen2
