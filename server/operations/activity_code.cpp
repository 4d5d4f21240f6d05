// activity_code/: the codes of server/codes.json. A player may use each activity code once, and one invitation.

#include "protocol/activity_code.hpp"

#include "rules/utils/DateTimeParser.hpp"
#include "server/Content.hpp"
#include "server/Redemptions.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

/// Refuses with the operation's own refusal.
template <class Refusal>
Json FindCode(World& world, std::string_view table, const std::string& code) {
  const Json row = world.content.Data("server/codes")[table][code];
  // A row that is not an object is refused with the same reason as a code sent while redeeming is
  // switched off.
  Require(world.store.Shared<Switches>().redeem && row.IsObject(), Refusal{"code_invalid"});
  return row;
}

protocol::CodeRewards Reward(const World& world, Account& account, const Json& code) {
  protocol::CodeReward data;
  if (const int days = code["vipdays"].Int(); days > 0) {
    std::optional<EpochSeconds>& expiry = account.player.vipexpiry;
    // Days are added to whichever is later, now or the present expiry. With 10 days left, a code
    // of 30 gives 40 from now; an expiry that is unset or past gives 30.
    expiry = std::max(world.now, expiry.value_or(0)) + days * utils::kSecondsPerDay;
    data.vipexpiry = utils::FormatDateTime(*expiry);
  }
  if (code.Has("mail")) {
    account.AddMail(archive::As<Mail>(code["mail"]));
    data.mailsend = protocol::Flag{};
  }
  return {.data = data};
}

protocol::CodeRewards RedeemActivityCode(World& world, Account& account, const protocol::CodeRequest& request) {
  const std::string& code = request.code;
  const Json row = FindCode<protocol::Reason>(world, "activity", code);
  // Each code has its own set of uids, made at its first use; the insertion fails when the player
  // is already in it. FindCode comes first, so that an unknown code never gets a set.
  Require(world.store.Shared<Redemptions>().activity[code].insert(account.uid).second, protocol::Reason{"code_used"});
  return Reward(world, account, row);
}

protocol::CodeRewards AcceptInviteCode(World& world, Account& account, const protocol::CodeRequest& request) {
  const Json row = FindCode<protocol::Result>(world, "invitation", request.code);
  // One set serves all invitation codes, so a player who has accepted one is refused every other
  // as well.
  Require(world.store.Shared<Redemptions>().invited.insert(account.uid).second, protocol::Result{"invitation_used"});
  return Reward(world, account, row);
}

}  // namespace

void AddActivityCode(Routes& routes) {
  Serve<protocol::RedeemActivityCode>(routes, RedeemActivityCode);
  Serve<protocol::AcceptInviteCode>(routes, AcceptInviteCode);
}

}  // namespace server
