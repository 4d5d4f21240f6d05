/*
 * Lists the rewards still to be collected, reached or not, and collects them one at a time. Build
 * gathers their indexes, and the list draws a row for each with a button that is live once the
 * reward is due. Both kinds of reward go through Collect, which posts the request, lets the
 * caller's function enter the gain into the local records, and then refreshes the page. Since
 * Build leaves out what is marked as collected, that refresh is what removes a row.
 */
#include "ui/pvp/rewardFrame.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/pvp_arena.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/PvPPrices.hpp"
#include "ui/Layout.hpp"
#include "ui/pvp/PvPKit.hpp"
#include "ui/pvp/pvpmain.hpp"

namespace ui::pvp {
namespace {

constexpr double kRowHeight = 150;
constexpr double kTextX = 142, kButtonX = 476;

}  // namespace

void rewardFrame::Build(const Group& page) {
  constexpr Box kBox{2, 18, 582, 618};
  constexpr double kPadding = 20;
  // The daily reward shares the list with the win-point rewards under index 0, which is why just
  // the table's indexes above 0 are taken below.
  constexpr int kDaily = 0;
  // Collect refreshes the page after an answer, so the tab's badge is brought up to date here too.
  Get<pvpmain>().UpdateNewRewardCue();

  const core::PvPInv& pvp = Local().PvPInv;
  std::vector<int> rewards;
  if (!pvp.pvp_bc_collected) rewards.push_back(kDaily);
  for (const auto& [index, reward] : Data().PvPRewards()) {
    if (index > 0 && std::ranges::count(pvp.collected_award, index) == 0) rewards.push_back(index);
  }

  // The first row and the last are the padding.
  const auto render = [this, rewards](const Group& row, int number) {
    if (number == 1 || number > std::ssize(rewards) + 1) return;
    // Rows count from 1 and the first is padding, so a row's reward stands two places lower. With
    // three rewards there are five rows: row 2 draws rewards[0], row 4 draws rewards[2], and rows
    // 1 and 5 stay empty. The lambda holds its own copy of the indexes, so rows can be drawn after
    // Build has returned.
    const int index = rewards[number - 2];
    index == kDaily ? DrawDailyRow(row) : DrawWinPointRow(row, index);
  };
  const platform::TableView list = kit.List(page, {.box = kBox, .onRowRender = render});
  list.InsertRow(kPadding);
  list.InsertRows(static_cast<int>(rewards.size()), kRowHeight);
  list.InsertRow(kPadding);
}

void rewardFrame::DrawDailyRow(const Group& row) {
  const utils::Amount amount = Local().PvPInv.GetDailyRewardBC();
  DrawReward(row, Text("Pvp_daily_award"), "bc", amount, 92);
  // A rank whose daily reward is 0 still gets its row, but with a dead button.
  AddCollectButton(row, 71, amount > 0, [this] {
    Collect<protocol::CollectDailyRankReward>({}, [this](const protocol::CollectDailyRankReward::Reply& reply) {
      // The gain is taken from the reply and not from the amount shown. The flag then keeps the
      // row out of the next Build.
      Player().bc += reply.bc_gain;
      Local().PvPInv.pvp_bc_collected = true;
    });
  });
}

void rewardFrame::DrawWinPointRow(const Group& row, int index) {
  // The index comes from this same table in Build; at() would throw on an index that is not there.
  const utils::PvPReward& reward = Data().PvPRewards().at(index);
  const auto& [winpoint, type, count] = reward;
  const utils::Amount points = Local().PvPInv.win_point;
  const bool reached = utils::PvPPrices::Reached(reward, points);
  DrawReward(row, Text("Win_point") + std::to_string(winpoint), type, count, 108);
  row.AddText(fmt::format("{}{}/{}", Text("Current_progress"), points, winpoint), {kTextX, 74},
              {.size = 22, .ref = Ref::Left, .maxWidth = 240});
  AddUiImage(row, reached ? "pvp/p4/finished.png" : "pvp/p4/inprogress.png", {kButtonX, 38})
      .SetAlpha(reached ? 1 : 0.7);
  // The button sits lower than in the daily row, to leave room for the progress picture above it.
  AddCollectButton(row, 94, reached, [this, index] {
    Collect<protocol::CollectWinPointReward>(
        {.idx = index}, [this](const protocol::CollectWinPointReward::Reply& reply) { TakeLoot(reply); });
  });
}

// What `count` means depends on `type`. For a pet or a fate it is an id: "pet" with 7 shows the
// hero with id 7. For "bc", "fp" and "gold" it is an amount, so "gold" with 7 shows seven gold.
// Another type gets no icon, and the caption stands without a reward.
void rewardFrame::DrawReward(const Group& row, std::string_view title, const std::string& type, int count,
                             double y) const {
  constexpr Point kIconAt{71, 71}, kTitleAt{kTextX, 38};
  AddUiImage(row, "pvp/p4/row.png", {}, Ref::TopLeft);
  row.AddText(title, kTitleAt, {.size = 28, .colour = kGold, .ref = Ref::Left, .maxWidth = 240});

  std::string reward;
  if (type == "pet") {
    reward = Pets().GetPetName(count);
    kit.Portrait(row, count, kIconAt);
  } else if (type == "fate") {
    reward = Fates().GetFateName(count);
    row.AddImage(Fates().GetFateIconPath(count), kIconAt).SetSize({PORTRAIT_SIZE, PORTRAIT_SIZE});
  } else if (type == "bc" || type == "fp" || type == "gold") {
    reward = std::to_string(count) + Text(type);
    AddUiImage(row, fmt::format("pvp/p4/icon_{}.png", type), kIconAt);
  }
  row.AddText(Text("Award") + reward, {kTextX, y}, {.size = 22, .colour = kCyan, .ref = Ref::Left, .maxWidth = 240});
}

void rewardFrame::AddCollectButton(const Group& row, double y, bool live, Callback collect) const {
  // The callback is attached even to a button that is not live; disabling it afterwards is what
  // keeps it from being tapped.
  const Group button = kit.StyleButton(row, Text("collect"), {kButtonX, y}, std::move(collect));
  if (!live) uiUtils().DisableCallback(button);
}

// The body stands in this source file, so it can be instantiated for the operations used here, but
// not from another source file. `apply` runs on success alone and before RefreshStats, which needs
// the new amounts. The page is refreshed after a refusal or a lost answer too. A lost answer gets
// no notice from here, and a refusal without a reason gets a general one.
template <class Op>
void rewardFrame::Collect(typename Op::Request request, std::function<void(const typename Op::Reply&)> apply) {
  Post<Op>(std::move(request), [this, apply = std::move(apply)](const protocol::AnswerOf<Op>& answer) {
    if (answer.Succeeded()) {
      apply(*answer);
      RefreshStats();
    }
    Refresh();
    if (answer.Lost()) return;
    Notice(answer.Succeeded() ? Text("collect_reward_success")
                              : answer.Refused().reason.value_or(Text("collect_reward_fail")));
  });
}

void rewardFrame::TakeLoot(const protocol::CollectWinPointReward::Reply& reply) const {
  const utils::Loot& loot = reply.loottable;
  Local().PetsInv.AddPetFromLoot(loot);
  Local().FateInv.AddFateFromLoot(loot);
  Player().bc += loot.bc_gain;
  Player().gold += loot.gold_gain;
  Player().fp += loot.fp_gain;
  // The reply's own index marks the reward as collected. Without one nothing is marked, and the
  // row is still listed after the refresh.
  if (reply.index) Local().PvPInv.collected_award.push_back(*reply.index);
  // The list above is changed directly, so the record has to be told that its data changed.
  Local().PvPInv.MarkDataDirty();
}

}  // namespace ui::pvp
