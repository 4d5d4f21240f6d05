// countdown/: buying the stamp of a day that was missed.

#include "protocol/countdown.hpp"

#include "rules/utils/PlayerRecord.hpp"
#include "rules/utils/stringtools.hpp"
#include "server/Events.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using protocol::Reason;

// Sells a stamp of the running stamp event for premium currency. The checks run from the event's
// id through the need for a stamp to the price, and the account pays only after the last of them.
// The reply is filled in after the payment and after AddStamp.
protocol::BuyStamp::Reply BuyStamp(World& world, Account& account, const protocol::BuyStamp::Request& request) {
  const StampEvent event = CurrentStampEvent(world);
  const std::vector<std::string>& stamps = StampsOf(world, account);
  Require(request.countdown == std::to_string(event.id), Reason{"no_countdown"});
  // The day is counted from 0: on the event's first day the difference is 0, on the third it is 2.
  Require(utils::MayBuyStamp(stamps.size(), world.Today() - event.firstDay, event.days), Reason{"no_need_buy_stamp"});
  const utils::Amount price = utils::StampCost(world.data, stamps);
  Require(price <= account.player.bc, Reason{"stamp_not_affordable"});
  PayPremium(account, price);

  protocol::BuyStamp::Reply reply;
  if (AddStamp(world, account, "b")) {
    reply.award = protocol::DecodeReply<protocol::StampAward>(StampAwards(world)[std::to_string(stamps.size())]);
  }
  reply.newbc = account.player.bc;
  reply.stamp = fmt::to_string(fmt::join(stamps, ";"));
  return reply;
}

}  // namespace

void AddCountdown(Routes& routes) { Serve<protocol::BuyStamp>(routes, BuyStamp); }

}  // namespace server
