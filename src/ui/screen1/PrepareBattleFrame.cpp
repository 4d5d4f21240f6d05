/*
 * Shows the chosen team with its ally and asks the server to start the battle. Build takes the
 * ally from the options and picks team_, and GenerateTeamPanel redraws the panel and sums up
 * cost_, which SendStartBattle later checks. A good answer goes to OnStarted, which records the
 * battle and enters it; a refusal goes to OnRefused. The ally, the team and the force-clear flag
 * are members, so the start uses what was last set in them.
 */
#include "ui/screen1/PrepareBattleFrame.hpp"

#include "core/gameConfig.hpp"
#include "core/localdata/LocalData.hpp"
#include "protocol/battle.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/PvEUtils.hpp"
#include "ui/Scenes.hpp"
#include "ui/battle/BattleSceneParams.hpp"
#include "ui/common/PanelConfirm.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/common/TeamBoard.hpp"
#include "ui/screen1/Rows.hpp"
#include "ui/screen2/Screen_Formation.hpp"

namespace ui::screen1 {
namespace {

constexpr double kTabsBottom = 117;
constexpr Point kPanelAt{kPageCentreX, 262}, kLeaderAt{86, 196}, kAllyAt{514, 196};
constexpr Point kLeaderFateAt{152, 142}, kAllyFateAt{152, 216};
constexpr double kFateWidth = 296;
constexpr double kMemberPitch = 111, kMembersY = 342;
constexpr Point kTotalsAt{kPageCentreX, 482};
constexpr double kTotalsScale = 0.78;
constexpr Point kSetupAt{170, 584}, kStartAt{430, 584};

}  // namespace

void PrepareBattleFrame::Build(const Group& page) {
  // This is a working copy: FindRandomAlly may replace it, and OnStarted marks a friend in it as
  // used.
  ally_ = options_.allydata;
  // Reset on each build, so an earlier forced start does not carry over into the next request.
  forceClear_ = false;
  // Up to LEAD_BATTLE_3 the tutorial fights with team 1; after that the preferred team is taken.
  team_ = Local().tutstep <= TUT_STEP::LEAD_BATTLE_3 ? 1 : Local().GetTeamPref();
  AddTeamTabs(page, kTabsBottom, team_, [this](int team) {
    // Changing the tab affects this page alone; the preference is saved when a start is sent.
    team_ = team;
    GenerateTeamPanel();
    Play("uiOK");
  });
  panel_ = page.AddGroup();
  GenerateTeamPanel();

  kit.StyleButton(
      page, Text("btn_battle_setup"), kSetupAt, [this] { OpenFormation(); }, ButtonSize::Small, 1.1);
  const Group start = kit.StyleButton(
      page, Text("btn_battle"), kStartAt, [this] { onStartBattleButton(); }, ButtonSize::Small, 1.1);
  AttachMaskTo(kLeadToBattle, start, {.verticalArrow = true});
  // This comes after the choice of team_ above, which depends on the step reached so far.
  SaveStep(TUT_STEP::FINAL);
  TitleStrip(page, Text("battle_prep"), [this] { CloseAndRefresh(); });
}

// Callers index the result by slot and take a petid of kNone as an empty place, so it must keep
// the order and the length of the team.
std::vector<PetInstance> PrepareBattleFrame::TeamRecords() const {
  return Local().PetsInv.HeroesOf(Player().GetTeam(team_));
}

void PrepareBattleFrame::GenerateTeamPanel() {
  panel_.RemoveChildren();
  AddUiImage(panel_, "team/prepareteam_bg.png", kPanelAt);
  const std::vector<PetInstance> team = TeamRecords();
  // The cost is summed afresh on each redraw, or the heroes of the last tab would still count. The
  // ally, drawn after the loop, adds nothing to it.
  cost_ = 0;
  for (int slot = 0; slot < utils::kTeamSize; ++slot) {
    const PetInstance& hero = team[slot];
    if (hero.petid == kNone) continue;
    DrawHero(hero, slot == 0 ? kLeaderAt : Point{kPageCentreX + (slot - 2.5) * kMemberPitch, kMembersY});
    if (slot == 0) DrawFate(hero, true, kLeaderFateAt);
    cost_ += Pets().GetPetCost(hero.petid);
  }
  if (ally_) {
    DrawHero(ally_->hero, kAllyAt);
    DrawFate(ally_->hero, ally_->isfriend, kAllyFateAt);
  }
  // The totals come last because they show the finished cost_.
  GenerateTeamDetailedPanel(team);
}

void PrepareBattleFrame::DrawHero(const PetInstance& hero, Point at) {
  // The handler copies the hero, since the team it comes from is local to GenerateTeamPanel.
  kit.Portrait(panel_, hero.petid, at).OnTouch([this, hero](const Touch& touch) {
    if (touch.phase == Phase::Began && Pets().GetPetData(hero.petid)) Forward<PanelHeroDetail>({hero});
    return true;
  });
  AddTeamLevel(kit, panel_, hero, at);
}

void PrepareBattleFrame::DrawFate(const PetInstance& hero, bool counts, Point at) const {
  const bool shown = counts && hero.HaveFate();
  // A helper's hero gets "not_friend_no_fate" even if it has a fate; "no_fate" is for one that
  // would count but has none.
  const std::string name = shown ? Fates().GetFateName(hero.fateid) : Text(counts ? "no_fate" : "not_friend_no_fate");
  panel_.AddText(name, at, {.size = 21, .colour = kBlack, .ref = Ref::Left, .maxWidth = kFateWidth});
  if (!shown) return;
  FitInto(panel_.AddText(Fates().GetFateDesc(hero.fateid), at + Point{0, 13},
                         {.size = 15, .colour = kInk, .ref = Ref::TopLeft, .wrapWidth = kFateWidth}),
          {kFateWidth, 42});
}

void PrepareBattleFrame::GenerateTeamDetailedPanel(const std::vector<PetInstance>& team) const {
  // The bonus of the player's own team and rank is worked out first, then passed on to be combined
  // with the fates, where the ally comes in.
  const utils::TeamBonus bonus = utils::GetTeamBonusStats(Data(), team, Player().pvp_rank);
  AddTeamBoard(kit, panel_, kTotalsAt, cost_, utils::ApplyPetFateBonus(Data(), team, ally_, bonus))
      .SetScale(kTotalsScale);
}

void PrepareBattleFrame::OpenFormation() {
  auto& formation = LeaveFor<screen2::Screen_Formation>();
  formation.SetSelectedTeam(team_);
  formation.Init([this] { Init(); });
}

void PrepareBattleFrame::onStartBattleButton() {
  // A battle key in the player's record means that a battle is still open there, so this start
  // must also ask to clear it.
  if (!Player().instanceid.empty()) return onForceClearStart();
  Play("uiOK");
  SendStartBattle();
}

void PrepareBattleFrame::onForceClearStart() {
  Get<PanelConfirm>().OnLeaveTransition();
  forceClear_ = true;
  SendStartBattle();
}

void PrepareBattleFrame::FindRandomAlly() {
  // With fewer than two allies ally_ stays as it was; otherwise the first by "uid" is taken.
  if (const auto allies = Local().GetSortAllyList("uid"); allies.size() > 1) ally_ = allies.front();
}

void PrepareBattleFrame::SetSelectedTeamForEntrust() { team_ = Local().GetTeamPref(); }

void PrepareBattleFrame::SendStartBattle(Callback onRefused) {
  // An empty callback is replaced here, so the failure paths below can call it without a test.
  if (!onRefused) onRefused = [] {};
  const std::vector<PetInstance> pets = TeamRecords();
  // A cost equal to the maximum passes: 40 of 40 is accepted, 41 is not. A missing leader is
  // reported first, whatever the cost.
  if (const bool led = pets.front().petid != kNone; !led || cost_ > Player().GetMaxCost()) {
    onRefused();
    return Notice(Text(led ? "team_no_cost" : "team_not_valid"));
  }

  const bool helper = ally_ && !ally_->isfriend, freshFriend = ally_ && ally_->isfriend && !ally_->used;
  protocol::StartBattle::Request request{{.instance = Globals().Instance_ID, .battle = Globals().Battle_ID}};
  request.leader = {pets.front().ToLeaderText()};
  // The value is 1 for a friend not yet used, 0 for a helper, and -1 for a used friend or no ally.
  // Only the first case also sends the friend's ID.
  request.isfriend = freshFriend ? 1 : helper ? 0 : -1;
  if (freshFriend) request.friendid = ally_->uid;
  if (forceClear_) request.forceclear = 1;
  // ally_ is a copy, so the helper can still be passed to the battle after its record has gone.
  if (helper) Local().HelperInv.RemoveHelperByUID(ally_->uid);
  Local().SetTeamPref(team_);

  Post<protocol::StartBattle>(
      request, [this, pets, onRefused](const protocol::AnswerOf<protocol::StartBattle>& answer) {
        // A successful answer whose setup cannot be played for this instance does not start a
        // battle; it ends in the network notice below.
        if (answer.Succeeded() && battle::IsPlayableSetup(answer->data, Globals().Instance_ID, Data())) {
          return OnStarted(answer->data, pets);
        }
        // The callback runs for a lost answer, an unplayable setup and a refusal alike.
        onRefused();
        // Asked for again, a lost one goes with the same key and is answered as the first time.
        if (answer.Lost()) return;
        if (answer.Succeeded()) return NetworkErrorNotice();
        // A start whose reply was lost may have opened a battle that this game knows nothing of. The player's record
        // names it, and the next start then clears it.
        Resynchronize<protocol::PlayerCategory>();
        // Lost and successful answers have returned by now, so the refusal can be read.
        OnRefused(answer.Refused());
      });
}

void PrepareBattleFrame::OnStarted(const std::string& setup, std::vector<PetInstance> pets) {
  // The friend is marked in the inventory and in ally_, so a further start from this page would
  // send -1 for them.
  if (ally_ && ally_->isfriend) {
    Local().FriendsInv.SetFriendUseStatus(ally_->uid, true);
    ally_->used = true;
  }
  RefreshStats();
  // From now on the record names this battle, and another start would take the path that clears it
  // first.
  Player().instanceid = utils::BattleKey(Globals().Instance_ID, Globals().Battle_ID);
  battle::EnterBattle(app_, battle::NewBattle{setup, Globals().Instance_ID, std::move(pets), ally_});
  OnLeaveTransition();
}

void PrepareBattleFrame::OnRefused(const protocol::StartBattle::Refusal& refusal) const {
  // A refusal that carries energy updates the player's stamina and leads back to the battle tab;
  // its reason is shown only when there is no energy in it.
  if (const protocol::Stamina& stamina = refusal.stamina.value; stamina.energy) {
    Player().TakeEnergy(stamina.energy, stamina.energyupdatetime);
    Notice(Text("energy_not_enough"));
    GotoScene(scenes::BattleTab, {});
  } else if (refusal.reason) {
    Notice(OutsideText(*refusal.reason));
  }
}

}  // namespace ui::screen1
