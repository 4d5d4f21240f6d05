#include "ui/pvp/preparepvpFrame.hpp"

#include "core/httpHandler/Form.hpp"
#include "core/httpHandler/Reply.hpp"
#include "core/localdata/LocalData.hpp"
#include "game_pvp/pvp_scene.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Scenes.hpp"
#include "ui/ladder/ladderToday.hpp"
#include "ui/pvp/MyTeam.hpp"
#include "ui/pvp/PvPKit.hpp"
#include "ui/pvp/buy_times_confirm.hpp"
#include "ui/pvp/pvpTeamSetup.hpp"

namespace ui::pvp {
namespace {

using game_pvp::BattleType;
using game_pvp::PvPTeamRecord;

constexpr double kLineEndX = 546;

}  // namespace

void preparepvpFrame::Build(const Group& page) {
  constexpr Point kSkillsAt{10, 236}, kFightAt{398, 550}, kSetupAt{146, 550};
  constexpr double kTeamTop = 38, kFirstSkillY = 77, kSkillPitch = 40;
  const MyTeam& team = Get<MyTeam>();
  team.DropUnowned();
  const game_pvp::PvPPets pets = team.GetMyTeamData();
  pvpKit.TeamPanel(page, kTeamTop, pets, team.GetMyTeamDisplayNumber().SameFate);

  const Group panel = page.AddGroup(kSkillsAt);
  AddUiImage(panel, "pvp/p1/skills.png", {}, Ref::TopLeft);
  AddLeaderFate(panel, pets.front().fateid);
  for (int slot = 0; const PetInstance& hero : pets) AddSkill(panel, hero, kFirstSkillY + kSkillPitch * slot++);

  const auto setUp = [this] {
    SubPage<pvpTeamSetup>().Init();
    OnLeaveTransition();
  };
  kit.StyleButton(
      page, Text("btn_battle"), kFightAt, [this] { Fight(); }, ButtonSize::Big, kPressScale);
  kit.StyleButton(page, Text("btn_battle_setup"), kSetupAt, setUp, ButtonSize::Small, kPressScale);
}

void preparepvpFrame::AddLeaderFate(const Group& panel, int fateid) const {
  constexpr double kY = 31, kCaptionX = 34, kNameX = 150;
  panel.AddText(Text("pvp_leader_fate"), {kCaptionX, kY}, {.size = 23, .ref = Ref::Left});
  const utils::FateKind* fate = Fates().GetFateInfo(fateid);
  if (!fate) return;
  panel.AddText(fate->name, {kNameX, kY}, {.size = 26, .colour = kGold, .ref = Ref::Left, .maxWidth = 310});
  if (!game_pvp::IsFatePvPUsable(*fate)) AddUiImage(panel, "pvp_x.png", {kLineEndX, kY}, Ref::Right);
}

void preparepvpFrame::AddSkill(const Group& panel, const PetInstance& hero, double y) const {
  constexpr double kNameX = 64;
  const utils::PetSkill* skill = Pets().GetPetSkill(hero.petid);
  if (!skill) return;
  panel.AddText(skill->name, {kNameX, y}, {.size = 24, .ref = Ref::Left, .maxWidth = 380});
  if (game_pvp::IsSkillPvPUsable(*skill)) {
    const int cooldown = Pets().GetPetSkillCooldown(hero.skilllevel, Pets().GetPetSkillID(hero.petid));
    panel.AddText(fmt::format("CD:{}", cooldown), {kLineEndX, y}, {.size = 24, .colour = kRed, .ref = Ref::Right});
  } else {
    AddUiImage(panel, "pvp_x.png", {kLineEndX, y}, Ref::Right);
  }
}

void preparepvpFrame::Fight() {
  if (Player().level < Constant("PVP_LEVEL_REQ")) return Notice(Text("level_requirement_15"));
  if (Local().PvPTeam.front() == kNone) return Notice(Text("team_no_leader"));
  if (!Local().ValidPvPTeam()) return Notice(Text("pvp_team_no_same_pet"));
  if (isLadder) {
    return PostFight("pvp/ladder_battle.php", SignedForm().Add("rank", challengeIdx), &preparepvpFrame::OnLadderReply);
  }

  const core::PvPInv& pvp = Local().PvPInv;
  const double forSale = Constant("BUY_ARENA_TIMES") - pvp.arena_buy_times;
  if (pvp.arena_times == 0 && forSale > 0) return OfferAttempts();
  if (pvp.arena_times == 0 && forSale == 0) return Notice(Text("reach_daily_arena_times"));
  StartPvPArenaBattle();
}

void preparepvpFrame::OfferAttempts() {
  Confirm(Text("buy_arena_times_confirm"), "", [this] {
    Get<buy_times_confirm>().Init({.title = Text("buy_arena_times"),
                                   .msg = Text("buy_arena_times_msg", {{"cost", Constant("ARENA_TIME_PRICE")}})});
  });
}

void preparepvpFrame::StartPvPArenaBattle() {
  PostFight("pvp/ArenaBattle.php", SignedForm(), &preparepvpFrame::OnArenaReply);
}

void preparepvpFrame::PostFight(std::string_view path, Form form, void (preparepvpFrame::*onSuccess)(const Reply&)) {
  utils::Team uids = Local().PvPTeam;
  std::erase(uids, kNone);
  Post(path, form.List("pets", uids), [this, onSuccess](const Reply& reply) {
    if (!reply.Succeeded()) return Notice(OutsideText(reply["reason"].Text()));
    (this->*onSuccess)(reply);
  });
}

void preparepvpFrame::OnArenaReply(const Reply& reply) {
  core::PvPInv& pvp = Local().PvPInv;
  const int winner = reply["winner"].Int();
  if (winner == 1) ++pvp.win_count;
  ++pvp.total_count;
  reply.Take("new_honor", pvp.honor);
  reply.Take("new_win_point", pvp.win_point);
  reply.Take("new_arena_times", pvp.arena_times);
  Get<game_pvp::pvp_scene>().Open({.battle_type = BattleType::Arena,
                                   .team1 = OwnSide(reply),
                                   .team2 = PvPTeamRecord::FromReply(reply["opponent"], ""),
                                   .winner = winner,
                                   .honor_gain = reply["honor_gain"].AsInt(),
                                   .win_point_gain = reply["win_point_gain"].AsInt()},
                                  reply["setting"]);
}

void preparepvpFrame::OnLadderReply(const Reply& reply) {
  reply.Take("new_ladder_times", Local().PvPInv.ladder_times);
  reply.Take("new_honor", Local().PvPInv.honor);
  reply.Take("new_bc", Player().bc);
  if (reply.Has("new_bc")) RefreshStats();
  Get<ladder::ladderToday>().MarkDataDirty();
  // The position was empty, and has been taken without a fight.
  if (!reply.Has("opponent")) return GotoScene(scenes::Ladder);

  Get<game_pvp::pvp_scene>().Open({.battle_type = BattleType::Ladder,
                                   .team1 = OwnSide(reply),
                                   .team2 = PvPTeamRecord::FromReply(reply["opponent"]),
                                   .winner = reply["winner"].Int(),
                                   .honor_gain = reply["honor_gain"].AsInt(),
                                   .ladder_rank = reply["new_rank"].AsInt()},
                                  reply["setting"]);
}

PvPTeamRecord preparepvpFrame::OwnSide(const Reply& reply) const {
  if (!reply.Has("myteam")) return Get<MyTeam>().Record();
  const PvPTeamRecord team = PvPTeamRecord::FromReply(reply["myteam"], "level");
  if (Data().PvPRanks().contains(team.pvp_rank)) {
    Player().SetPvPRank(team.pvp_rank);
    Local().PvPInv.atk_up_times = team.atk_up_times;
  }
  return team;
}

}  // namespace ui::pvp
