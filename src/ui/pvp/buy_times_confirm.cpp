#include "ui/pvp/buy_times_confirm.hpp"

#include "core/httpHandler/Form.hpp"
#include "core/httpHandler/Reply.hpp"
#include "core/localdata/LocalData.hpp"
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
  const double count = all ? Constant("BUY_ARENA_TIMES") - Local().PvPInv.arena_buy_times : 1;
  if (count * Constant("ARENA_TIME_PRICE") > static_cast<double>(Player().bc)) return Notice(Text("not_enough_bc"));

  Form form = SignedForm();
  if (all) form.Add("all", "true");
  Post("pvp/buyArenaTimes.php", form, [this](const Reply& reply) {
    if (!reply.Succeeded()) return;
    reply.Take("new_buy_times", Local().PvPInv.arena_buy_times);
    reply.Take("new_arena_times", Local().PvPInv.arena_times);
    reply.Take("newbc", Player().bc);
    RefreshStats();
    Notice(Text("buy_success"));
  });
}

}  // namespace ui::pvp
