// countdown/: buying the stamp of a day that was missed.

#include "rules/utils/stringtools.hpp"
#include "server/Events.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

Json BuyStamp(World& world, Account& account, const Request& request) {
  const StampEvent event = CurrentStampEvent(world);
  const std::vector<std::string>& stamps = StampsOf(world, account);
  Require(request.Text("countdown") == std::to_string(event.id), "reason", "no_countdown");
  Require(std::ssize(stamps) <= world.Today() - event.firstDay, "reason", "no_need_buy_stamp");
  const int price = utils::StampCost(world.data, stamps);
  Require(price <= account.player.bc, "reason", "stamp_not_affordable");
  PayPremium(account, price);

  Json reply;
  if (AddStamp(world, account, "b")) reply.Set("award", StampAwards(world)[std::to_string(stamps.size())]);
  return reply.Set("newbc", account.player.bc).Set("stamp", fmt::to_string(fmt::join(stamps, ";")));
}

}  // namespace

void AddCountdown(Routes& routes) { Answer(routes, "countdown/BuyStamp.php", BuyStamp); }

}  // namespace server
