/*
 * Shows today's ladder, where a player attacks those who stand higher, prays for an attack bonus
 * and collects a box. Build works out the player's own rank from the kept list, draws everything
 * from it and then asks for newer data if the list is old or marked dirty. Answers update the kept
 * list or the player's stock before they refresh the page. A challenge leaves for the preparation
 * page, and the challenged position is kept so that a win can be entered afterwards.
 */
#include "ui/ladder/ladderToday.hpp"

#include "protocol/pvp_ladder.hpp"
#include "rules/utils/PvPPrices.hpp"
#include "ui/pvp/PvPKit.hpp"
#include "ui/pvp/preparepvpFrame.hpp"
#include "ui/pvp/viewInfo.hpp"

namespace ui::ladder {

void ladderToday::Build(const Group& page) {
  constexpr double kListBottom = 538;
  const int positions = Data().WholeConstant("LADDER_MAX_COUNT");
  // The list is keyed by position, so finding the player's own means searching the holders by uid.
  const auto own = std::ranges::find(kept_->holders, Local().UserID, [](const auto& held) { return held.second.uid; });
  // The rank must be set before the rows and the panel are drawn, as both read it. A player who is
  // not listed gets one past the last position: this leaves every row open to attack and makes
  // PositionText show the words for being off the ladder.
  ladderRank_ = own == kept_->holders.end() ? positions + std::int64_t{1} : own->first;

  Host().ShowTabs();
  AddList(*this, page,
          {.heading = "ladder/ladder_today/topbar_today.png",
           .bottom = kListBottom,
           .rows = positions,
           .draw = [this](const Group& row, int position) { DrawRow(row, position); },
           .onTap = [this](int position) { ViewHolder(position); }});
  AddInformation(AddFootPanel(page, "ladder/ladder_today/info.png"));
  // The page is drawn from what is kept first, so the player sees the old list while the request
  // runs.
  RequestLastInfo();
}

void ladderToday::DrawRow(const Group& row, int position) {
  constexpr double kBadgeX = 136, kAttackX = 488;
  DrawPosition(row, std::to_string(position));
  if (const Entry* holder = utils::Find(kept_->holders, position)) {
    DrawPlayer(*this, row, *holder, kBadgeX);
  } else {
    DrawVacancy(row, Text("no_player_can_occupy"));
  }
  const Group attack = kit.ImageButton(row, "ladder/ladder_today/attack.png", {kAttackX, kRowMiddle},
                                       [this, position] { ProceedChallenge(position); });
  // Only positions above the player's own can be attacked: at rank 5 the buttons of rows 1 to 4
  // work, while row 5 and those below it are disabled.
  if (ladderRank_ <= position) uiUtils().DisableCallback(attack);
}

void ladderToday::AddInformation(const Group& panel) {
  constexpr double kLeft = 30, kRight = 308, kWidth = 242, kButtonScale = 0.8;
  const core::PvPInv& pvp = Local().PvPInv;
  pvpKit.Fact(panel, {kLeft, 36}, kWidth, "ladder_position", PositionText(*this, ladderRank_));
  pvpKit.Fact(panel, {kRight, 36}, kWidth, "pvp_attempts", std::to_string(pvp.ladder_times));
  // Every prayer adds the same percentage: 3 prayers with a constant of 5 would show 15%.
  pvpKit.Fact(panel, {kLeft, 82}, kWidth, "ladder_attack_bonus",
              fmt::format("{}%", pvp.atk_up_times * Constant("LADDER_PRAY_DMG_INC")));
  pvpKit.Fact(panel, {kRight, 82}, kWidth, "ladder_box", std::to_string(pvp.bc_box));
  pvpKit.Fact(panel, {kLeft, 128}, kWidth, "ladder_pray_price", fmt::format("{}{}", PrayPrice(), Text("gold")));

  const Group buttons = panel.AddGroup({429, 134});
  buttons.SetScale(kButtonScale);
  kit.StyleButton(buttons, Text("btn_pray"), {-86, 0}, [this] { Pray(); });
  kit.StyleButton(buttons, Text("btn_collect_bcbox"), {86, 0}, [this] { CollectBox(); });
}

void ladderToday::RequestLastInfo() {
  constexpr platform::EpochSeconds kFreshSeconds = 60;
  constexpr std::size_t kFields = 3;
  // A list that is exactly 60 seconds old still counts as fresh, and one of 61 is fetched again.
  // The dirty mark overrides the age.
  if (Now() - kept_->fetchedAt <= kFreshSeconds && !kept_->dataDirty) return;
  Post<protocol::LadderTodayInfo>({}, [this](const protocol::AnswerOf<protocol::LadderTodayInfo>& answer) {
    // A failure leaves the time and the dirty mark alone, so the next build tries again.
    if (!answer.Succeeded()) return;
    // The time and the mark are settled before Refresh, so that a build which it causes finds the
    // list fresh and does not post again.
    kept_->fetchedAt = Now();
    kept_->dataDirty = false;
    kept_->holders = ReadEntries(answer->data, kFields, Data().WholeConstant("LADDER_MAX_COUNT"));
    answer->bc_box ? Local().PvPInv.TakeBox(*answer->bc_box) : Local().PvPInv.HeardTheLadder();
    // An answer without replays leaves the earlier records in place.
    if (answer->replays) kept_->ladderRecords = *answer->replays;
    Refresh();
  });
}

void ladderToday::ViewHolder(int position) {
  const Entry* holder = utils::Find(kept_->holders, position);
  if (!holder) return;
  const auto show = [this, position, listed = holder->uid](const core::PvPPlayerInfo& info) {
    // Somebody else holds the position by now, so the kept list is out of date. This is noted even
    // if the page has been left, which is why it comes before the check for being shown.
    if (info.playeruid != listed) MarkDataDirty();
    if (!IsShown()) return;
    // The position is handed over only when it is above the player's own, the same rule that
    // enables the attack buttons; otherwise the window gets none.
    Get<pvp::viewInfo>().Open(Host().GetScene(), {info.opponent, Host().GetGroup(),
                                                  ladderRank_ > position ? std::optional(position) : std::nullopt});
  };
  Local().PvPInv.GetPlayerPVPInfo(position, show, protocol::LadderMode::kToday);
}

void ladderToday::ProceedChallenge(int position) {
  const int attempts = Local().PvPInv.ladder_times;
  // With attempts left the battle is prepared at once; from here on the count is zero or less, and
  // the price is worked out from it.
  if (attempts > 0) return OpenPreparation(position);
  const utils::Amount price = utils::PvPPrices(Data()).LadderFightPrice(attempts);
  Confirm(Text("no_ladder_time"), Text("buy_ladder_time_cost_msg", {{"cost", price}}), [this, position, price] {
    // The balance is checked when the player confirms, not when the question opens, since it may
    // have changed in between. The price is the captured one that the question named. Nothing is
    // deducted here.
    if (!Player().MaySpendBC()) return;
    if (Player().bc < price) return Notice(Text("not_enough_bc"));
    OpenPreparation(position);
  });
}

void ladderToday::OpenPreparation(int position) {
  auto& preparation = SubPage<pvp::preparepvpFrame>();
  preparation.isLadder = true;
  // Both fields are set before Init, so the page can rely on them while it is being built. The
  // position is also kept on this side, because WinLadderBattle is not told which one was fought
  // for.
  preparation.challengeIdx = kept_->challenged = position;
  preparation.Init();
  Clean();
  Host().HideTabs();
}

// Must follow a challenge opened by OpenPreparation, whose position the player now takes over. The
// dirty mark makes the next build fetch the list even within the 60 seconds.
void ladderToday::WinLadderBattle() {
  ladderRank_ = kept_->challenged;
  MarkDataDirty();
}

double ladderToday::PrayPrice() const { return utils::PvPPrices(Data()).PrayerPrice(Local().PvPInv.atk_up_times); }

void ladderToday::Pray() {
  // Gold is checked before the number of prayers, so a player who is short of gold and also at the
  // limit is told about the gold. The price is a double, hence the cast for the comparison.
  if (PrayPrice() > static_cast<double>(Player().gold)) return Notice(Text("not_enough_gold"));
  if (!utils::PvPPrices(Data()).MayPray(Local().PvPInv.atk_up_times)) return Notice(Text("max_pray_time_reached"));
  Post<protocol::PrayForAttack>({}, [this](const protocol::AnswerOf<protocol::PrayForAttack>& answer) {
    if (!answer.Succeeded()) return;
    // Values that the answer leaves out keep what the player has now; the client does not work out
    // the new gold or bonus by itself.
    if (answer->new_gold) Player().gold = *answer->new_gold;
    if (answer->new_atk_up_times) Local().PvPInv.atk_up_times = *answer->new_atk_up_times;
    RefreshStats();
    Refresh();
  });
}

void ladderToday::CollectBox() {
  // An empty box is turned down here without a request.
  if (Local().PvPInv.bc_box <= 0) return Notice(Text("no_bcbox_yet"));
  Post<protocol::CollectLadderBox>({}, [this](const protocol::AnswerOf<protocol::CollectLadderBox>& answer) {
    if (!answer.Succeeded()) return;
    Notice(Text("already_send_bcbox_mail", {{"num", answer->bc_box}}));
    if (answer->new_bc) Player().bc = *answer->new_bc;
    // Emptied only after the server has agreed, so a failed request leaves the box to be collected
    // again. It comes before Refresh, which would otherwise show the old amount.
    Local().PvPInv.bc_box = 0;
    RefreshStats();
    Refresh();
  });
}

}  // namespace ui::ladder
