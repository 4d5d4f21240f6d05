#include "ui/screen1/PrepareBattleFrame.hpp"

#include <cmath>

#include "core/gameConfig.hpp"
#include "ui/battle/BattleSceneParams.hpp"
#include "ui/common/PanelConfirm.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/localdata/LocalData.hpp"
#include "ui/screen1/Rows.hpp"
#include "utils/PvEUtils.hpp"
#include "utils/stringtools.hpp"

namespace ui::screen1 {
namespace {

constexpr Box kTabsBox{40, 70, APP_WIDTH - 40, 112};
constexpr Point kPanelAt{kPageCentreX, 262}, kLeaderAt{86, 196}, kAllyAt{514, 196};
constexpr Point kLeaderFateAt{152, 142}, kAllyFateAt{152, 216};
constexpr double kFateWidth = 296;
constexpr double kMemberPitch = 111, kMembersY = 342;
constexpr Point kTotalsAt{kPageCentreX, 480};
constexpr double kTotalsPitch = 29, kLeftColumnEnd = -22, kRightColumnEnd = 252;
constexpr Point kSetupAt{170, 584}, kStartAt{430, 584};

}  // namespace

void PrepareBattleFrame::Build(const Group& page) {
  ally_ = options_.allydata;
  forceClear_ = false;
  team_ = Local().tutstep <= TUT_STEP::LEAD_BATTLE_3 ? 1 : Local().GetTeamPref();
  panel_ = page.AddGroup();
  GenerateTeamPanel();

  std::vector<platform::TabOptions> tabs;
  for (int team = 1; team <= utils::kTeamCount; ++team) {
    tabs.push_back({UI_ASSETS_PATH + "team/team_tab_off.png", UI_ASSETS_PATH + "team/team_tab_on.png",
                    std::to_string(team), [this, team] {
                      team_ = team;
                      GenerateTeamPanel();
                      Play("uiOK");
                    }});
  }
  platform::TabBar(page, kTabsBox, std::move(tabs)).Select(team_);

  kit.StyleButton(page, Text("btn_battle_setup"), kSetupAt, [this] { OpenFormation(); }, ButtonSize::Small, 1.1);
  const Group start =
      kit.StyleButton(page, Text("btn_battle"), kStartAt, [this] { onStartBattleButton(); }, ButtonSize::Small, 1.1);
  AttachMaskTo(kLeadToBattle, start, {.verticalArrow = true});
  SaveStep(TUT_STEP::FINAL);
  TitleStrip(page, Text("battle_prep"), [this] { CloseAndRefresh(); });
}

std::vector<PetInstance> PrepareBattleFrame::TeamRecords() const {
  std::vector<PetInstance> records;
  for (const int uid : Player().GetTeam(team_)) {
    const PetInstance* hero = Local().PetsInv.GetPetByUID(uid);
    records.push_back(hero ? *hero : PetInstance());
  }
  return records;
}

void PrepareBattleFrame::GenerateTeamPanel() {
  panel_.Clear();
  AddUiImage(panel_, "team/prepareteam_bg.png", kPanelAt);
  const std::vector<PetInstance> team = TeamRecords();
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
  GenerateTeamDetailedPanel(
      utils::ApplyPetFateBonus(Data(), team, ally_, utils::GetTeamBonusStats(Data(), team, Player().pvp_rank)));
}

void PrepareBattleFrame::DrawHero(const PetInstance& hero, Point at) {
  kit.Portrait(panel_, hero.petid, at).OnTouch([this, hero](const Touch& touch) {
    if (touch.phase == Phase::Began && Pets().GetPetData(hero.petid)) Forward<PanelHeroDetail>({hero});
    return true;
  });
  const bool fullGrown = hero.level >= Pets().GetPetMaxLevel(hero.petid);
  kit.LevelPlate(panel_, fullGrown ? "Lv MAX" : fmt::format("Lv.{}", hero.level), at + Point{0, 40});
}

void PrepareBattleFrame::DrawFate(const PetInstance& hero, bool counts, Point at) const {
  const bool shown = counts && hero.HaveFate();
  const std::string name = shown ? Fates().GetFateName(hero.fateid) : Text(counts ? "no_fate" : "not_friend_no_fate");
  panel_.AddText(name, at, {.size = 21, .colour = kBlack, .ref = Ref::Left, .maxWidth = kFateWidth});
  if (!shown) return;
  FitInto(panel_.AddText(Fates().GetFateDesc(hero.fateid), at + Point{0, 13},
                         {.size = 15, .colour = kInk, .ref = Ref::TopLeft, .wrapWidth = kFateWidth}),
          {kFateWidth, 42});
}

void PrepareBattleFrame::GenerateTeamDetailedPanel(const utils::TeamTotals& totals) const {
  const Group plate = panel_.AddGroup(kTotalsAt);
  AddUiImage(plate, "team/team_tab_info.png");
  const auto whole = [](double total) { return utils::NumberText(std::floor(total)); };
  const auto attack = [&](std::string_view element) {
    return whole(totals.attack.at(utils::PlaceIn(utils::kElements, element) - 1));
  };
  const auto addColumn = [&](double right, std::initializer_list<std::string> values) {
    for (double line = -1.5; const std::string& value : values) {
      plate.AddText(value, {right, kTotalsPitch * line++}, {.size = 22, .ref = Ref::Right});
    }
  };
  addColumn(kLeftColumnEnd,
            {fmt::format("{}/{}", cost_, Player().GetMaxCost()), whole(totals.Regen), attack("Fire"), attack("Water")});
  addColumn(kRightColumnEnd, {whole(totals.HP), attack("Wood"), attack("Light"), attack("Dark")});
}

void PrepareBattleFrame::OpenFormation() {
  // LATER(growth): LeaveFor<screen2::Screen_Formation>(), SetSelectedTeam(team_), Init with this page's Init
}

void PrepareBattleFrame::onStartBattleButton() {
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
  if (const auto allies = Local().GetSortAllyList("uid"); allies.size() > 1) ally_ = allies.front();
}

void PrepareBattleFrame::SetSelectedTeamForEntrust() { team_ = Local().GetTeamPref(); }

void PrepareBattleFrame::SendStartBattle(Callback onRefused) {
  if (!onRefused) onRefused = [] {};
  const std::vector<PetInstance> pets = TeamRecords();
  if (const bool led = pets.front().petid != kNone; !led || cost_ > Player().GetMaxCost()) {
    onRefused();
    return Notice(Text(led ? "team_no_cost" : "team_not_valid"));
  }

  const bool helper = ally_ && !ally_->isfriend, freshFriend = ally_ && ally_->isfriend && !ally_->used;
  Form form = SignedForm();
  form.Typed("instance", Globals().Instance_ID).Add("battle", Globals().Battle_ID);
  form.Add("leader", pets.front().ToLeaderText()).Add("isfriend", freshFriend ? 1 : helper ? 0 : -1);
  if (freshFriend) form.Add("friendid", ally_->uid);
  if (forceClear_) form.Add("forceclear", 1);
  if (helper) Local().HelperInv.RemoveHelperByUID(ally_->uid);
  Local().SetTeamPref(team_);

  Post("battle/startbattle.php", form, [this, pets, onRefused](const Reply& reply) {
    const std::string setup = reply["data"].Text();
    if (reply.Succeeded() && battle::IsPlayableSetup(setup, Globals().Instance_ID, Data())) {
      return OnStarted(setup, pets);
    }
    onRefused();
    reply.Succeeded() ? NetworkErrorNotice() : OnRefused(reply);
  });
}

void PrepareBattleFrame::OnStarted(const std::string& setup, std::vector<PetInstance> pets) {
  if (ally_ && ally_->isfriend) {
    Local().FriendsInv.SetFriendUseStatus(ally_->uid, true);
    ally_->used = true;
  }
  RefreshStats();
  Player().instanceid = utils::BattleKey(Globals().Instance_ID, Globals().Battle_ID);
  battle::EnterBattle(app_, battle::NewBattle{setup, Globals().Instance_ID, std::move(pets), ally_});
  OnLeaveTransition();
}

void PrepareBattleFrame::OnRefused(const Reply& reply) const {
  if (reply.Has("energy")) {
    reply.Take("energy", Player().energy);
    RefreshStats();
    Notice(Text("energy_not_enough"));
    GotoScene("ui.screen1");
  } else if (reply.Has("reason")) {
    Notice(OutsideText(reply["reason"].Text()));
  }
}

}  // namespace ui::screen1
