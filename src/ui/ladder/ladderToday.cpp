#include "ui/ladder/ladderToday.hpp"

#include "core/httpHandler/Form.hpp"
#include "core/httpHandler/Reply.hpp"
#include "ui/pvp/PvPKit.hpp"
#include "ui/pvp/preparepvpFrame.hpp"
#include "ui/pvp/viewInfo.hpp"

namespace ui::ladder {

void ladderToday::Build(const Group& page) {
  constexpr double kListBottom = 538;
  const int positions = Data().WholeConstant("LADDER_MAX_COUNT");
  const auto own = std::ranges::find(kept_->holders, Local().UserID, [](const auto& held) { return held.second.uid; });
  ladderRank_ = own == kept_->holders.end() ? positions + std::int64_t{1} : own->first;

  Host().ShowTabs();
  AddList(*this, page,
          {.heading = "ladder/ladder_today/topbar_today.png",
           .bottom = kListBottom,
           .rows = positions,
           .draw = [this](const Group& row, int position) { DrawRow(row, position); },
           .onTap = [this](int position) { ViewHolder(position); }});
  AddInformation(AddFootPanel(page, "ladder/ladder_today/info.png"));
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
  if (ladderRank_ <= position) uiUtils().DisableCallback(attack);
}

void ladderToday::AddInformation(const Group& panel) {
  constexpr double kLeft = 30, kRight = 308, kWidth = 242, kButtonScale = 0.8;
  const core::PvPInv& pvp = Local().PvPInv;
  pvpKit.Fact(panel, {kLeft, 36}, kWidth, "ladder_position", PositionText(*this, ladderRank_));
  pvpKit.Fact(panel, {kRight, 36}, kWidth, "pvp_attempts", std::to_string(pvp.ladder_times));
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
  if (Now() - kept_->fetchedAt <= kFreshSeconds && !kept_->dataDirty) return;
  Post("pvp/ladder_today_info.php", SignedForm(), [this](const Reply& reply) {
    if (!reply.Succeeded()) return;
    kept_->fetchedAt = Now();
    kept_->dataDirty = false;
    kept_->holders = ReadEntries(reply["data"], kFields, Data().WholeConstant("LADDER_MAX_COUNT"));
    reply.Take("bc_box", Local().PvPInv.bc_box);
    if (reply.Has("replays")) kept_->ladderRecords.clear();
    for (const platform::Json& each : reply["replays"].Items()) {
      kept_->ladderRecords.push_back(
          {each["id"].Text(), each["nickname"].Text(), each["pvp_rank"].Int(), each["winner"].Int()});
    }
    Refresh();
  });
}

void ladderToday::ViewHolder(int position) {
  const Entry* holder = utils::Find(kept_->holders, position);
  if (!holder) return;
  const auto show = [this, position, listed = holder->uid](const core::PvPPlayerInfo& info) {
    if (info.playeruid != listed) MarkDataDirty();
    if (!IsShown()) return;
    Get<pvp::viewInfo>().Open(Host().GetScene(), {game_pvp::PvPTeamRecord::FromReply(info.opponent), Host().GetGroup(),
                                                  ladderRank_ > position ? std::optional(position) : std::nullopt});
  };
  Local().PvPInv.GetPlayerPVPInfo(position, show, "today");
}

void ladderToday::ProceedChallenge(int position) {
  if (Local().PvPInv.ladder_times > 0) return OpenPreparation(position);
  const int price = Data().WholeConstant("LADDER_TIME_PRICE");
  Confirm(Text("no_ladder_time"), Text("buy_ladder_time_cost_msg", {{"cost", price}}), [this, position, price] {
    if (!Player().MaySpendBC()) return;
    if (Player().bc < price) return Notice(Text("not_enough_bc"));
    OpenPreparation(position);
  });
}

void ladderToday::OpenPreparation(int position) {
  auto& preparation = SubPage<pvp::preparepvpFrame>();
  preparation.isLadder = true;
  preparation.challengeIdx = kept_->challenged = position;
  preparation.Init();
  Clean();
  Host().HideTabs();
}

void ladderToday::WinLadderBattle() {
  ladderRank_ = kept_->challenged;
  MarkDataDirty();
}

double ladderToday::PrayPrice() const { return (Local().PvPInv.atk_up_times + 1.0) * Constant("LADDER_PRAY_COST"); }

void ladderToday::Pray() {
  if (PrayPrice() > static_cast<double>(Player().gold)) return Notice(Text("not_enough_gold"));
  if (Local().PvPInv.atk_up_times >= Constant("LADDER_PRAY_MAX")) return Notice(Text("max_pray_time_reached"));
  Post("pvp/attack_up.php", SignedForm(), [this](const Reply& reply) {
    if (!reply.Succeeded()) return;
    reply.Take("new_gold", Player().gold);
    reply.Take("new_atk_up_times", Local().PvPInv.atk_up_times);
    RefreshStats();
    Refresh();
  });
}

void ladderToday::CollectBox() {
  if (Local().PvPInv.bc_box <= 0) return Notice(Text("no_bcbox_yet"));
  Post("pvp/collect_bc_box.php", SignedForm(), [this](const Reply& reply) {
    if (!reply.Succeeded()) return;
    Notice(Text("already_send_bcbox_mail", {{"num", reply["bc_box"].Int()}}));
    reply.Take("new_bc", Player().bc);
    Local().PvPInv.bc_box = 0;
    RefreshStats();
    Refresh();
  });
}

}  // namespace ui::ladder
