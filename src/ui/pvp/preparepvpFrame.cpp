/*
 * Shows the player's team with its leader fate and skills, and starts arena and ladder fights from
 * it. Fight runs the local checks, PostFight sends the team, and one reply handler for each mode
 * stores the new numbers before it opens the fight scene. OwnSide supplies the player's half of
 * that scene and may update the stored rank on the way.
 */
#include "ui/pvp/preparepvpFrame.hpp"

#include "core/localdata/LocalData.hpp"
#include "game_pvp/pvp_scene.hpp"
#include "protocol/pvp_ladder.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/PvPPrices.hpp"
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

// Cooldowns and crosses share this right edge, so they line up in one column.
constexpr double kLineEndX = 546;

}  // namespace

void preparepvpFrame::Build(const Group& page) {
  constexpr Point kSkillsAt{10, 236}, kFightAt{398, 550}, kSetupAt{146, 550};
  constexpr double kTeamTop = 38, kFirstSkillY = 77, kSkillPitch = 40;
  const MyTeam& team = Get<MyTeam>();
  // Clears slots of heroes that are gone before the team is read for the page.
  team.DropUnowned();
  const game_pvp::PvPPets pets = team.GetMyTeamData();
  pvpKit.TeamPanel(page, kTeamTop, pets, team.GetMyTeamDisplayNumber().SameFate);

  const Group panel = page.AddGroup(kSkillsAt);
  AddUiImage(panel, "pvp/p1/skills.png", {}, Ref::TopLeft);
  // The first slot is the leader's, and its fate is the one shown here.
  AddLeaderFate(panel, pets.front().fateid);
  for (int slot = 0; const game_pvp::PvPPetRecord& hero : pets)
    AddSkill(panel, hero, kFirstSkillY + kSkillPitch * slot++);

  // The set-up page is opened by its own Init rather than by the host, so this page has to leave
  // by itself. SubPage has made it the place the back button returns to.
  const auto setUp = [this] {
    SubPage<pvpTeamSetup>().Init();
    OnLeaveTransition();
  };
  kit.StyleButton(
      page, Text("btn_battle"), kFightAt, [this] { Fight(); }, ButtonSize::Big, kPressScale);
  kit.StyleButton(page, Text("btn_battle_setup"), kSetupAt, setUp, ButtonSize::Small, kPressScale);
}

// The caption is drawn even without a fate. A fate that cannot be used in PvP keeps its name and
// gets a cross.
void preparepvpFrame::AddLeaderFate(const Group& panel, int fateid) const {
  constexpr double kY = 31, kCaptionX = 34, kNameX = 150;
  panel.AddText(Text("pvp_leader_fate"), {kCaptionX, kY}, {.size = 23, .ref = Ref::Left});
  const utils::FateKind* fate = Fates().GetFateInfo(fateid);
  if (!fate) return;
  panel.AddText(fate->name, {kNameX, kY}, {.size = 26, .colour = kGold, .ref = Ref::Left, .maxWidth = 310});
  if (!game_pvp::IsFatePvPUsable(*fate)) AddUiImage(panel, "pvp_x.png", {kLineEndX, kY}, Ref::Right);
}

// A slot without a skill leaves its line blank, and the others keep their places because y comes
// from the slot. The right end shows either the cooldown or a cross.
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

// The checks run from general to special, and the first that fails ends the call with its notice.
// Level, leader and team rules hold for both modes.
void preparepvpFrame::Fight() {
  if (!utils::PvPPrices(Data()).MayFight(Player().level)) return Notice(Text("level_requirement_15"));
  if (Local().PvPTeam.front() == kNone) return Notice(Text("team_no_leader"));
  if (!Local().ValidPvPTeam()) return Notice(Text("pvp_team_no_same_pet"));
  // The ladder branches off here, as the attempts counted below belong to the arena.
  if (isLadder) return PostFight<protocol::LadderBattle>({.rank = challengeIdx}, &preparepvpFrame::OnLadderReply);

  const core::PvPInv& pvp = Local().PvPInv;
  const int forSale = utils::PvPPrices(Data()).ArenaAttemptsForSale(pvp.arena_buy_times);
  // With no attempts left and 2 for sale, the player is offered more; with none for sale, there is
  // just the notice. One attempt or more goes straight to the fight.
  if (pvp.arena_times == 0 && forSale > 0) return OfferAttempts();
  if (pvp.arena_times == 0 && forSale == 0) return Notice(Text("reach_daily_arena_times"));
  StartPvPArenaBattle();
}

// Asks first and then opens the dialog with the two choices. Neither starts the fight, so the
// player presses the button again after buying.
void preparepvpFrame::OfferAttempts() {
  Confirm(Text("buy_arena_times_confirm"), "", [this] {
    Get<buy_times_confirm>().Init({.title = Text("buy_arena_times"),
                                   .msg = Text("buy_arena_times_msg", {{"cost", Constant("ARENA_TIME_PRICE")}})});
  });
}

void preparepvpFrame::StartPvPArenaBattle() { PostFight<protocol::ArenaBattle>({}, &preparepvpFrame::OnArenaReply); }

// Common path of both modes: the caller fills in what is special to its request, and the team is
// added here. The handler runs only for a successful answer.
template <class Op>
void preparepvpFrame::PostFight(typename Op::Request request,
                                void (preparepvpFrame::*onSuccess)(const typename Op::Reply&)) {
  request.pets = Local().PvPTeam;
  // Empty slots are left out and the order stays: 7, empty, 9 is sent as 7, 9.
  std::erase(request.pets, kNone);
  Post<Op>(std::move(request), [this, onSuccess](const protocol::AnswerOf<Op>& answer) {
    // A lost answer changes nothing here, while a refusal shows its reason.
    if (answer.Lost()) return;
    if (!answer.Succeeded()) return Notice(OutsideText(answer.Refused().reason));
    (this->*onSuccess)(*answer);
  });
}

void preparepvpFrame::OnArenaReply(const protocol::ArenaBattle::Reply& reply) {
  core::PvPInv& pvp = Local().PvPInv;
  // Winner 1 is the player's own team. Wins and fights are counted up here, whereas honor, points
  // and attempts are taken over from the reply if it has them.
  if (reply.winner == 1) ++pvp.win_count;
  ++pvp.total_count;
  if (reply.new_honor) pvp.honor = *reply.new_honor;
  if (reply.new_win_point) pvp.win_point = *reply.new_win_point;
  if (reply.new_arena_times) pvp.arena_times = *reply.new_arena_times;
  Get<game_pvp::pvp_scene>().Open({.battle_type = BattleType::Arena,
                                   .team1 = OwnSide(reply.myteam),
                                   .team2 = reply.opponent,
                                   .winner = reply.winner,
                                   .honor_gain = reply.honor_gain,
                                   .win_point_gain = reply.win_point_gain},
                                  reply.setting);
}

void preparepvpFrame::OnLadderReply(const protocol::LadderBattle::Reply& reply) {
  if (reply.new_ladder_times) Local().PvPInv.ladder_times = *reply.new_ladder_times;
  if (reply.new_honor) Local().PvPInv.honor = *reply.new_honor;
  if (reply.new_bc) {
    Player().bc = *reply.new_bc;
    RefreshStats();
  }
  // Marked before the branch below, so the ladder's data counts as outdated with or without a
  // fight.
  Get<ladder::ladderToday>().MarkDataDirty();
  // The position was empty, and has been taken without a fight.
  if (!reply.opponent) return GotoScene(scenes::Ladder);

  Get<game_pvp::pvp_scene>().Open({.battle_type = BattleType::Ladder,
                                   .team1 = OwnSide(reply.myteam),
                                   .team2 = *reply.opponent,
                                   .winner = reply.winner,
                                   .honor_gain = reply.honor_gain,
                                   .ladder_rank = reply.new_rank},
                                  reply.setting);
}

// Falls back on the local team when the reply has none. Otherwise the reply's team is answered
// unchanged, and its rank and prayers are also stored locally, provided the rank is in the data;
// an unknown rank leaves both stored values alone.
PvPTeamRecord preparepvpFrame::OwnSide(const std::optional<game_pvp::PvPTeamRecord>& team) const {
  if (!team) return Get<MyTeam>().Record();
  if (Data().PvPRanks().contains(team->pvp_rank)) {
    Player().SetPvPRank(team->pvp_rank);
    Local().PvPInv.atk_up_times = team->atk_up_times;
  }
  return *team;
}

}  // namespace ui::pvp
