/*
 * Draws the arena's landing page from the local records and leads on to the preparation page.
 * Build puts the standing at the top, the team under it and the battle button at the foot. A tap
 * on that button sets the preparation page up for the arena, starts it, and then takes this page
 * and the host's tabs away.
 */
#include "ui/pvp/pvpFrame.hpp"

#include "core/localdata/LocalData.hpp"
#include "rules/utils/PvPPrices.hpp"
#include "ui/pvp/MyTeam.hpp"
#include "ui/pvp/PvPKit.hpp"
#include "ui/pvp/preparepvpFrame.hpp"

namespace ui::pvp {

void pvpFrame::Build(const Group& page) {
  constexpr Point kStandingAt{10, 38}, kFightAt{kPageCentreX, 534};
  constexpr double kTeamTop = 286;
  // OpenPreparation hides the tabs, so building this page has to bring them back.
  Host().ShowTabs();
  AddStanding(page.AddGroup(kStandingAt));
  // This precedes GetMyTeamData, so that the panel is drawn from the team after the clean-up.
  Get<MyTeam>().DropUnowned();
  pvpKit.TeamPanel(page, kTeamTop, Get<MyTeam>().GetMyTeamData());
  kit.StyleButton(
      page, Text("btn_battle"), kFightAt, [this] { OpenPreparation(); }, ButtonSize::Big, kPressScale);
}

void pvpFrame::AddStanding(const Group& panel) const {
  constexpr Point kBadgeAt{110, 98}, kNameAt{110, 197}, kFirstFactAt{238, 40};
  constexpr double kFactPitch = 53, kFactWidth = 306;
  AddUiImage(panel, "pvp/p1/standing.png", {}, Ref::TopLeft);
  pvpKit.RankBadge(panel, Player().pvp_rank, kBadgeAt, 1.3);
  // The badge needs the rank's number alone, but the name needs a table entry; without one the
  // name is left out.
  if (const utils::PvPRank* rank = utils::Find(Data().PvPRanks(), Player().pvp_rank)) {
    PvPKit::RankName(panel, rank->name, Player().pvp_rank, kNameAt, {.size = 30, .maxWidth = 146});
  }

  const core::PvPInv& pvp = Local().PvPInv;
  const std::array<std::pair<std::string_view, std::string>, 4> facts{{
      {"pvp_honor", std::to_string(pvp.honor)},
      {"pvp_record", std::to_string(pvp.win_count) + Text("win")},
      {"pvp_attempts", fmt::format("{}/{}", pvp.arena_times, pvp.arena_buy_times + utils::kFreeArenaAttempts)},
      {"pvp_win_points", std::to_string(pvp.win_point)},
  }};
  for (Point at = kFirstFactAt; const auto& [caption, value] : facts) {
    pvpKit.Fact(panel, at, kFactWidth, caption, value);
    at.y += kFactPitch;
  }
}

void pvpFrame::OpenPreparation() {
  auto& preparation = SubPage<preparepvpFrame>();
  // Both fields are written before Init, so the page starts as an arena fight whatever they held
  // before.
  preparation.isLadder = false;
  preparation.challengeIdx = 0;
  preparation.Init();
  OnLeaveTransition();
  Host().HideTabs();
}

}  // namespace ui::pvp
