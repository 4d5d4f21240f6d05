/*
 * Builds the guide menus and the two pages they lead to, the battle rules and the table of ranks.
 * Each step replaces the page before it through LeaveInFavourOf instead of stacking on it. The
 * rules are rows of a scrolling list, while the ranks are cells placed by arithmetic on the page
 * itself.
 */
#include "ui/screen6/Guides.hpp"

#include "core/localdata/PlayerInv.hpp"
#include "rules/utils/pvpRankUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"

namespace ui::screen6 {
namespace {

constexpr Box kRulesPanel{2, TOP_CONTROL_HEIGHT, APP_WIDTH - 18, 602};
/// Inside the panel's frame.
constexpr Box kRulesBox{0, kRulesPanel.top + 18, kListBox.right, kRulesPanel.bottom - 18};
constexpr platform::Size kRuleSize{520, 100};
// Measured within a row: the text is centred 100 / 2 + 12 = 62 below the row's top.
constexpr Point kRuleAt{kRulesPanel.Centre().x + 4, kRuleSize.height / 2 + 12};

constexpr int kRanksPerLine = 5;
constexpr double kRankGap = 10;
constexpr Point kBadgeAt{0, -15}, kRankNameAt{0, 42};
constexpr platform::Size kBadgeSize{80, 80};

}  // namespace

void GameBibleListFrame::Build(const Group& page) {
  TitleStrip(page, Text("game_bible"), [this] { CloseAndRefresh(); });
  kit.MenuList(page, {{Text("pvp_rules"), [this] { LeaveInFavourOf<PVPRulesList>(*this).Init(); }}});
}

void PVPRulesList::Build(const Group& page) {
  TitleStrip(page, Text("pvp_rules"), [this] { CloseAndRefresh(); });
  kit.MenuList(page, {{Text("pvp_battle_rules"), [this] { LeaveInFavourOf<pvpBattleRulesFrame>(*this).Init(); }},
                      {Text("rank_list"), [this] { LeaveInFavourOf<RankListFrame>(*this).Init(); }}});
}

void pvpBattleRulesFrame::Build(const Group& page) {
  TitleStrip(page, Text("pvp_battle_rules"), [this] { CloseAndRefresh(); });
  AddUiImage(page, "bg_panel_580X580.png", kRulesPanel.Centre(), {kRulesPanel.Width(), kRulesPanel.Height()});
  const auto render = [this](const Group& row, int number) {
    // Rows are numbered from 1, which is also the number shown, so the text of row 1 is rules_[0].
    const Label rule = row.AddText(fmt::format("{}.{}", number, rules_[number - 1]), kRuleAt,
                                   {.wrapWidth = kRuleSize.width, .boxHeight = kRuleSize.height});
    uiUtils().AddButtonAnimationCallback(rule, [] {});
  };
  kit.List(page, {.box = kRulesBox, .onRowRender = render})
      .InsertRows(static_cast<int>(rules_.size()), kRuleSize.height);
}

void RankListFrame::Build(const Group& page) {
  TitleStrip(page, Text("pvp_rank_list"), [this] { CloseAndRefresh(); });
  const utils::pvpRankUtils ranks(Data());
  for (int rank = 1; rank <= ranks.GetRankCount(); ++rank) {
    const utils::PvPRank* row = ranks.GetRankData(rank);
    // A rank missing from the data leaves its cell blank, because the places come from the rank
    // number and not from a count of the cells drawn.
    if (!row) continue;
    const Group cell = page.AddGroup();
    const Image ground =
        AddUiImage(cell, Player().pvp_rank >= rank ? "pvp/grades/rank_bg_1.png" : "pvp/grades/rank_bg_0.png");
    // Columns run from -2 to 2 around the centre of the page. Rank 8 has 7 % 5 - 2 = 0 and 7 / 5 =
    // 1, so it stands in the middle of the second line. Centring relies on an odd number of ranks
    // per line.
    const int column = (rank - 1) % kRanksPerLine - kRanksPerLine / 2, line = (rank - 1) / kRanksPerLine;
    // The step between cells is the size of the background image plus the gap, so the image has to
    // be added before the cell can be moved. The extra half line is there because the position is
    // the cell's centre.
    cell.MoveTo({kPageCentreX + column * (ground.Width() + kRankGap),
                 TOP_CONTROL_HEIGHT + (line + 0.5) * (ground.Height() + kRankGap)});
    FitInto(cell.AddImage(ranks.BadgePath(*row), kBadgeAt), kBadgeSize);
    setRankNameColor(
        cell.AddText(row->name, kRankNameAt, {.size = 17, .embossed = true, .maxWidth = ground.Width() * 0.85}), rank);
  }
}

}  // namespace ui::screen6
