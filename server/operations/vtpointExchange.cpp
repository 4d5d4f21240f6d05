// vtpointExchange/: the link to an account of the other edition, and the points that are sent there.

#include "protocol/vtpointExchange.hpp"

#include <charconv>

#include "rules/utils/PlayerRecord.hpp"
#include "server/Content.hpp"
#include "server/OtherEdition.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using protocol::Why;

/// The digest of the name, ":" and the password; empty for an unknown name.
std::string DigestOf(const World& world, const std::string& name) {
  return world.content.Data("server/other_edition")[name].Text();
}

protocol::Nothing LinkAccount(World& world, Account& account, const protocol::LinkAccount::Request& request) {
  ReachOtherEdition(world);
  utils::PlayerRecord& player = account.player;
  const std::string& name = request.vtaccountname;
  Require(player.vtlinkstatus != 1, Why{"vtaccount_already_linked"});
  // An unknown name gives an empty digest, which no Md5 result equals, so it gets the same refusal
  // as a wrong password.
  Require(DigestOf(world, name) == platform::Md5(name + ":" + request.vtpassword), Why{"vtaccount_refused"});
  player.vtlinkstatus = 1;
  player.vtusername = name;
  // Joins the player's id, an "x" and the current time. UnlinkAccount asks for this same text,
  // which ties an unlinking to the link it was issued for.
  player.unlinkmobiletxid = fmt::format("{}x{}", account.uid, world.now);
  return {};
}

protocol::Nothing UnlinkAccount(World& world, Account& account, const protocol::UnlinkAccount::Request& request) {
  ReachOtherEdition(world);
  utils::PlayerRecord& player = account.player;
  // The link must exist, and both the name and the id must be those stored by LinkAccount; any
  // mismatch gives the same reason.
  Require(player.vtlinkstatus == 1 && request.vtusername == player.vtusername &&
              request.unlinkmobiletxid == player.unlinkmobiletxid,
          Why{"mobilelink_status_invalid"});
  player.vtlinkstatus = 0;
  // Clears the name and the id together with the status, after which LinkAccount accepts the
  // player again.
  player.vtusername = player.unlinkmobiletxid = "";
  return {};
}

/// A whole number, or a refusal.
utils::Amount WholeAmount(const std::string& text) {
  utils::Amount amount = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  // The parse must succeed and use up the whole text, so "", "12a", " 12" and a number too large
  // for the type are all refused. Whether the amount is allowed is left to the caller.
  Require(error == std::errc() && end == text.data() + text.size());
  return amount;
}

protocol::TransferMobilePoints::Reply TransferPoints(World& world, Account& account,
                                                     const protocol::TransferMobilePoints::Request& request) {
  OtherEdition& edition = ReachOtherEdition(world);
  // A reference, so the subtraction below changes the account itself.
  utils::Amount& balance = account.player.mobilepoint;
  const std::string& name = request.vtusername;
  const utils::Amount amount = WholeAmount(request.mobilept);
  // The fault is a text that also serves as the reason sent to the client; an empty one means the
  // amount may go.
  const std::string_view fault = utils::MobilePointFault(amount, balance);
  Require(fault.empty(), Why{std::string(fault)});
  Require(!DigestOf(world, name).empty(), Why{"vtaccount_unknown"});
  // Both sides change only after every check: sending 120 from a balance of 500 leaves 380 and
  // adds 120 to the name's points.
  balance -= amount;
  edition.points[name] += amount;
  return {.newmobilept = balance};
}

}  // namespace

void AddPointExchange(Routes& routes) {
  Serve<protocol::LinkAccount>(routes, LinkAccount);
  Serve<protocol::UnlinkAccount>(routes, UnlinkAccount);
  Serve<protocol::TransferMobilePoints>(routes, TransferPoints);
}

}  // namespace server
