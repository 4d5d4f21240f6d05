/*
 * Shows the current rank and the next one as two cards, with the price and an upgrade button
 * between them. The button is set from the gold and honour known when the page is built, and
 * Upgrade checks both again before it asks the server. A successful answer is written into the
 * player's record, and the notice that follows refreshes the page.
 */
#include "ui/pvp/rankUpgradeFrame.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/pvp_arena.hpp"
#include "rules/utils/PvPPrices.hpp"
#include "rules/utils/Records.hpp"
#include "rules/utils/stringtools.hpp"
#include "ui/pvp/PvPKit.hpp"
#include "ui/pvp/pvpmain.hpp"

namespace ui::pvp {
namespace {

constexpr Colour kShort{242, 43, 10};

}  // namespace

void rankUpgradeFrame::Build(const Group& page) {
  constexpr Point kCurrentAt{10, 38}, kNextAt{10, 362};
  const utils::Amount honor = Local().PvPInv.honor;
  // A rank that the table lacks leaves the page without cards. The next rank is looked up by
  // number, so rank 3 looks for 4; at the top of the table nothing is found, and the current card
  // stands alone without an offer.
  if (const utils::PvPRank* rank = utils::Find(Data().PvPRanks(), Player().pvp_rank)) {
    AddCard(page.AddGroup(kCurrentAt), *rank, "Current_pvp_rank", Text("Current_honor") + std::to_string(honor), kInk);
    if (const utils::PvPRank* next = utils::Find(Data().PvPRanks(), utils::FloorToInt(rank->lvl + 1.0))) {
      AddCard(page.AddGroup(kNextAt), *next, "Next_pvp_rank", Text("Next_honor") + std::to_string(next->pvppoint),
              honor < next->pvppoint ? kShort : kInk);
      AddOffer(page, *next);
    }
  }
  // An upgrade ends in a refresh that comes through here, so the tab's badge follows the new rank.
  Get<pvpmain>().UpdateRankUpgradableCue();
}

void rankUpgradeFrame::AddCard(const Group& card, const utils::PvPRank& rank, std::string_view heading,
                               const std::string& honor, Colour honorColour) const {
  constexpr Point kBadgeAt{86, 86}, kFirstBonusAt{83, 185};
  constexpr double kLinesX = 166, kBonusPitch = 138;
  AddUiImage(card, "pvp/p3/rank.png", {}, Ref::TopLeft);
  pvpKit.RankBadge(card, rank.lvl, kBadgeAt, 1.15);
  PvPKit::RankName(card, Text(heading) + rank.name, rank.lvl, {kLinesX, 44},
                   {.size = 32, .ref = Ref::Left, .maxWidth = 390});
  card.AddText(honor, {kLinesX, 92}, {.size = 26, .colour = honorColour, .ref = Ref::Left});
  card.AddText(fmt::format("{}{}{}", Text("Pvp_rank_award"), rank.dailybc, Text("bc")), {kLinesX, 132},
               {.size = 26, .colour = kInk, .ref = Ref::Left});

  // Health and attack are percentages, while energy and team cost are plain additions. They stand
  // in this order from left to right, at x 83, 221, 359 and 497.
  const std::array bonuses{
      fmt::format("{} +{}%", Text("hp"), rank.hp), fmt::format("{} +{}%", Text("atk"), rank.attack),
      fmt::format("{} +{}", Text("energy_max"), rank.stamina), fmt::format("{} +{}", Text("cost_max"), rank.teamcost)};
  for (Point at = kFirstBonusAt; const std::string& bonus : bonuses) {
    card.AddText(bonus, at, {.size = 22, .maxWidth = 122});
    at.x += kBonusPitch;
  }
}

void rankUpgradeFrame::AddOffer(const Group& page, const utils::PvPRank& next) {
  constexpr Point kPriceAt{226, 311}, kButtonAt{500, 311};
  // Gold equal to the price is enough, as is honour equal to the rank's requirement below.
  const bool affordable = Player().gold >= next.goldcost;
  AddUiImage(page, "pvp/p3/price.png", kPriceAt);
  page.AddText(Text("Next_gold") + std::to_string(next.goldcost), kPriceAt,
               {.size = 28, .colour = affordable ? kInk : kShort, .maxWidth = 320});

  const Group button = page.AddGroup(kButtonAt);
  // The lit picture is animated on top of the dark one, so the button keeps a face while the upper
  // picture fades.
  AddUiImage(button, "pvp/p3/upgrade_dark.png");
  uiUtils().PlayAnimationOnTarget(AddUiImage(button, "pvp/p3/upgrade_lit.png"),
                                  {.type = "fading", .duration = 100000, .auto_repeat = true, .repeat_interval = 0});
  // The lambda copies the rank record, so a later tap does not depend on the reference passed in
  // here.
  uiUtils().AddButtonAnimationCallback(
      button, [this, next] { Upgrade(next); }, 1.5);
  if (!affordable || Local().PvPInv.honor < next.pvppoint) uiUtils().DisableCallback(button);
}

void rankUpgradeFrame::Upgrade(const utils::PvPRank& next) {
  // Gold and honour may have changed since the button was drawn, so they are read afresh. A
  // shortfall is a text key for the notice, and nothing is sent.
  const auto shortfall = utils::PvPPrices::UpgradeShortfall(next, Player().gold, Local().PvPInv.honor);
  if (shortfall) return Notice(Text(*shortfall));
  Post<protocol::UpgradeRank>({}, [this](const protocol::AnswerOf<protocol::UpgradeRank>& answer) {
    // A lost answer ends here without a notice from this page, and so does a refusal that gives no
    // reason. The record is left untouched in either case.
    if (!answer.Succeeded()) {
      if (!answer.Lost() && answer.Refused().reason) Notice(*answer.Refused().reason);
      return;
    }
    // The rank goes in before the stamina, so that the energy is taken over under the new rank's
    // cap.
    if (answer->new_rank) Player().SetPvPRank(*answer->new_rank);
    // Under the higher cap a full stamina counts again, from the moment at which the server raised it.
    const protocol::Stamina& stamina = answer->stamina.value;
    Player().TakeEnergy(stamina.energy, stamina.energyupdatetime);
    // The server reports the new total and not the cost, so it replaces the gold. Subtracting the
    // price here as well would charge it twice.
    if (answer->new_gold) Player().gold = *answer->new_gold;
    RefreshStats();
    // The cards keep showing the old rank until the notice's callback refreshes the page.
    Notice(Text("rank_upgrade_success"), [this] { Refresh(); });
  });
}

}  // namespace ui::pvp
