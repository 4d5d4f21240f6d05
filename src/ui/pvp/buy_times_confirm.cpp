/*
 * Offers one attempt or all of them, checks the price against the player's bc, and sends the
 * purchase. Local counts change only once a successful answer has come.
 */
#include "ui/pvp/buy_times_confirm.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/pvp_arena.hpp"
#include "rules/utils/PvPPrices.hpp"
#include "ui/common/Kit.hpp"

namespace ui::pvp {

void buy_times_confirm::Build(const Group& dialog) {
  Kit::Mask(dialog).OnTouch([this](const Touch& touch) {
    if (touch.phase == Phase::Began) OnLeaveTransition();
    return true;
  });
  const Panel panel = Kit::DialogPanel(dialog, "confirm/fr_confirm.png");
  Kit::DialogTitle(dialog, panel, options_.title);
  GenerateTextWG(dialog, panel.At(0, -0.2), options_.msg, 35, false, panel.image.Width() * 0.9);
  DialogButton(dialog, Text("buy_all"), panel.At(-0.2, 0.27), [this] { Buy(true); });
  DialogButton(dialog, Text("buy_one_time"), panel.At(0.2, 0.27), [this] { Buy(false); });
}

void buy_times_confirm::Buy(bool all) {
  OnLeaveTransition();
  Play("uiCancel");
  if (!Player().MaySpendBC()) return;
  const utils::PvPPrices prices(Data());
  // The count serves the price check here. The request carries just the flag for all, so the new
  // totals come from the answer.
  const int count = prices.ArenaAttemptsToBuy(Local().PvPInv.arena_buy_times, all);
  if (prices.ArenaAttemptsPrice(count) > static_cast<double>(Player().bc)) return Notice(Text("not_enough_bc"));

  protocol::BuyArenaTimes::Request request;
  if (all) request.all = protocol::Token::True();
  Post<protocol::BuyArenaTimes>(request, [this](const protocol::AnswerOf<protocol::BuyArenaTimes>& answer) {
    if (!answer.Succeeded()) return;
    // Each value is optional in the answer, and one that is absent leaves the local value as it
    // was.
    if (answer->new_buy_times) Local().PvPInv.arena_buy_times = *answer->new_buy_times;
    if (answer->new_arena_times) Local().PvPInv.arena_times = *answer->new_arena_times;
    if (answer->newbc) Player().bc = *answer->newbc;
    RefreshStats();
    Notice(Text("buy_success"));
  });
}

}  // namespace ui::pvp
