/*
 * Builds two dialogs from images that close them when touched. The rules are one picture. The
 * rewards are two tables made from the same records, one for the day and one for the week, which
 * differ in their heading and in the share that divides each amount.
 */
#include "ui/ladder/InfoPanels.hpp"

#include "rules/utils/GameData.hpp"
#include "rules/utils/PvPPrices.hpp"
#include "ui/common/Kit.hpp"

namespace ui::ladder {

Image InfoPanel::AddPanel(const Group& parent, std::string_view file, Point at, Ref ref) {
  const Image panel = AddUiImage(parent, file, at, ref);
  panel.OnTouch([this](const Touch& touch) {
    // Touches that arrive while the dialog is not shown, such as a second tap during the closing,
    // are still answered with true but do not start another leave.
    if (touch.phase != Phase::Ended || !IsShown()) return true;
    OnLeaveTransition();
    Play("uiOK");
    return true;
  });
  return panel;
}

void rulesFrame::Build(const Group& dialog) {
  Kit::Mask(dialog);
  AddPanel(dialog, "ladder/ladder_week/rulespanel.png", kScreenCentre);
}

void rewardsInfoFrame::Build(const Group& dialog) {
  constexpr Point kHalfPanel{146, 0}, kNoteAt{275, 640};
  Kit::Mask(dialog);
  // Both tables read the weekly amounts: the daily one divides them by the daily share, the weekly
  // one by 1.
  AddTable(dialog.AddGroup(kScreenCentre - kHalfPanel), "daily_rank", utils::kLadderDailyShare);
  AddTable(dialog.AddGroup(kScreenCentre + kHalfPanel), "weekly_rank", 1);
  AddUiImage(dialog, "ladder/ladder_week/note.png", {kScreenCentre.x, kNoteAt.y + 35});
  GenerateTextWG(dialog, kNoteAt, "獎勵將於每日結算後郵寄給玩家！", 30, true);
}

void rewardsInfoFrame::AddTable(const Group& table, std::string_view heading, double share) {
  constexpr double kBandX = -56, kAmountX = 76, kHeadingY = -246, kFirstY = -186, kRoom = 400, kWidestPitch = 56;
  constexpr std::int64_t kLastPosition = 100;
  AddPanel(table, "ladder/ladder_week/rewardpanel.png", {});
  table.AddText(Text(heading), {kBandX, kHeadingY}, {.size = 28, .colour = kGold});
  table.AddText(Text("bc"), {kAmountX, kHeadingY}, {.size = 28, .colour = kGold});

  const auto& bands = Data().LadderRewards();
  double y = kFirstY;
  for (auto band = bands.begin(); band != bands.end(); ++band) {
    const auto [first, reward] = band->second;
    const auto next = std::next(band);
    // A record holds just the first position of its band, so the band ends one before the next
    // begins, and the final one ends at 100. Bands that start at 1, 2 and 4 are shown as 1, 2~3
    // and 4~100. This relies on the records being in rising order of position.
    const std::int64_t last = next == bands.end() ? kLastPosition : next->second.ladderRank - std::int64_t{1};
    table.AddText(first == last ? std::to_string(first) : fmt::format("{}~{}", first, last), {kBandX, y}, {.size = 28});
    table.AddText(fmt::to_string(reward / share), {kAmountX, y}, {.size = 28, .colour = kCyan});
    // Rows share a room of 400 but are never more than 56 apart: 5 bands would allow 80 and get
    // 56, while 10 bands get 40.
    y += std::min(kWidestPitch, kRoom / static_cast<double>(bands.size()));
  }
}

}  // namespace ui::ladder
