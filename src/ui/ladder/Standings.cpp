/*
 * Fetches a standings list, keeps it for the player, and draws it as scrolling rows whose players
 * can be viewed. The mode given to the constructor chooses the list, both for the fetch and for
 * looking up a player. The pages draw from kept_ alone, so they can be built before the answer
 * comes; the answer fills kept_ and then refreshes the page. The two week pages share BuildWeek,
 * while the legends draw rows of their own.
 */
#include "ui/ladder/Standings.hpp"

#include "protocol/pvp_ladder.hpp"
#include "rules/utils/stringtools.hpp"
#include "ui/ladder/InfoPanels.hpp"
#include "ui/ladder/records.hpp"
#include "ui/pvp/PvPKit.hpp"
#include "ui/pvp/viewInfo.hpp"

namespace ui::ladder {
namespace {

constexpr int kWeeklyRows = 100;

}  // namespace

void Standings::Init() {
  TabFrame::Init();
  RequestLastInfo();
}

void Standings::RequestLastInfo() {
  constexpr std::size_t kFields = 5;
  // The flag is set only by an answer that succeeded, so after a failure the next Init asks again.
  if (kept_->fetched) return;
  const auto onAnswer = [this](const protocol::AnswerOf<protocol::LadderPastInfo>& answer) {
    if (!answer.Succeeded()) return;
    kept_->fetched = true;
    kept_->entries = ReadEntries(answer->data, kFields, Data().WholeConstant("LADDER_MAX_COUNT"));
    // The score sent for the player comes first, and holds when the player is not in the list; an
    // entry of their own found below replaces it.
    kept_->ownScore = answer->myscore;
    for (const auto& [row, entry] : kept_->entries) {
      if (entry.uid != Local().UserID) continue;
      // The entry's own position field counts, and the row's key serves as the fallback when that
      // field is not a number.
      kept_->ownPosition = utils::ToInt(entry.position, row);
      kept_->ownScore = utils::ToInt(entry.score);
    }
    // Comes after kept_ is complete, since the rows and the player's facts are read from it.
    Refresh();
    Local().PvPInv.HeardTheLadder();
  };
  Post<protocol::LadderPastInfo>({.mode = {std::string(mode_)}}, onAnswer);
}

Group Standings::BuildWeek(const Group& page, std::string_view panelImage, double listBottom,
                           std::int64_t initialPosition) {
  constexpr double kFactWidth = 242;
  AddList(*this, page,
          {.heading = "ladder/ladder_week/bar.png",
           .bottom = listBottom,
           .rows = kWeeklyRows,
           .draw = [this](const Group& row, int position) { DrawWeekRow(row, position); },
           .onTap = [this](int position) { ViewPlayer(position); }});
  const Group panel = AddFootPanel(page, panelImage);
  // The caller's initialPosition is shown for as long as no entry of the player's own has been
  // found, which includes the time before the answer.
  pvpKit.Fact(panel, {30, 36}, kFactWidth, "ladder_position",
              PositionText(*this, kept_->ownPosition ? *kept_->ownPosition : initialPosition));
  pvpKit.Fact(panel, {308, 36}, kFactWidth, "ladder_score", std::to_string(kept_->ownScore));
  return panel;
}

void Standings::DrawWeekRow(const Group& row, int position) {
  constexpr double kBadgeX = 136, kScoreX = 488;
  const Entry* entry = utils::Find(kept_->entries, position);
  // A listed player shows the position that came with the entry, which may differ from the row's
  // number; a vacant row has nothing else to show than its number.
  DrawPosition(row, entry ? entry->position : std::to_string(position));
  if (!entry) return DrawVacancy(row, Text("no_player"));
  DrawPlayer(*this, row, *entry, kBadgeX);
  DrawNumber(row, entry->score, kScoreX);
}

void Standings::ViewPlayer(int position) {
  // Vacant rows can be tapped too, but there is nobody to ask about.
  if (!kept_->entries.contains(position)) return;
  const auto show = [this](const core::PvPPlayerInfo& info) {
    // The answer may come after the player has left this tab, and the window must not open over
    // another page then.
    if (!IsShown()) return;
    Get<pvp::viewInfo>().Open(Host().GetScene(), {info.opponent, Host().GetGroup()});
  };
  Local().PvPInv.GetPlayerPVPInfo(position, show, mode_);
}

void ladderWeek::Build(const Group& page) {
  constexpr double kListBottom = 572, kButtonsY = 95;
  // The position to start with is 101, one past the last row of the week's list.
  const Group panel = BuildWeek(page, "ladder/ladder_week/person_rank_bg.png", kListBottom, kWeeklyRows + 1);
  kit.StyleButton(panel, Text("btn_ladder_record"), {106, kButtonsY}, [this] { Host().Forward<records>(); });
  kit.StyleButton(panel, Text("btn_ladder_rules"), {290, kButtonsY}, [this] { Get<rulesFrame>().Init(); });
  kit.StyleButton(panel, Text("btn_ladder_reward"), {474, kButtonsY}, [this] { Get<rewardsInfoFrame>().Init(); });
}

void ladderLastWeek::Build(const Group& page) {
  constexpr double kListBottom = 642;
  // One past the ladder's limit makes PositionText answer the words for being off the ladder until
  // a position is known.
  BuildWeek(page, "ladder/ladder_last_week/bg.png", kListBottom,
            Data().WholeConstant("LADDER_MAX_COUNT") + std::int64_t{1});
}

void ladderLegend::Build(const Group& page) {
  AddList(*this, page,
          {.heading = "ladder/legend/times.png",
           .rows = utils::HighestKey(kept_->entries),
           .draw = [this](const Group& row, int position) { DrawRow(row, position); },
           .onTap = [this](int position) { ViewPlayer(position); }});
}

void ladderLegend::DrawRow(const Group& row, int position) {
  constexpr double kBadgeX = 50, kTitlesX = 384, kWeeksX = 500;
  const Entry* entry = utils::Find(kept_->entries, position);
  if (!entry) return DrawVacancy(row, Text("no_player"));
  DrawPlayer(*this, row, *entry, kBadgeX);
  // In this list the last two fields are figures for two columns, so the entry's position is drawn
  // as a plain number and no place is shown.
  DrawNumber(row, entry->score, kTitlesX);
  DrawNumber(row, entry->position, kWeeksX);
}

}  // namespace ui::ladder
