// vtpointExchange/: the link to an account of the other edition, and the points that are sent there.

#include "server/Content.hpp"
#include "server/OtherEdition.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

/// The digest of the name, ":" and the password; empty for an unknown name.
std::string DigestOf(const World& world, const std::string& name) {
  return world.content.Data("server/other_edition")[name].Text();
}

Json LinkAccount(World& world, Account& account, const Request& request) {
  ReachOtherEdition(world);
  utils::PlayerRecord& player = account.player;
  const std::string& name = request.Text("vtaccountname");
  Require(player.vtlinkstatus != 1, "why", "vtaccount_already_linked");
  Require(DigestOf(world, name) == platform::Md5(name + ":" + request.Text("vtpassword")), "why", "vtaccount_refused");
  player.vtlinkstatus = 1;
  player.vtusername = name;
  player.unlinkmobiletxid = fmt::format("{}x{}", account.uid, world.now);
  return {};
}

Json UnlinkAccount(World& world, Account& account, const Request& request) {
  ReachOtherEdition(world);
  utils::PlayerRecord& player = account.player;
  Require(player.vtlinkstatus == 1 && request.Text("vtusername") == player.vtusername &&
              request.Text("unlinkmobiletxid") == player.unlinkmobiletxid,
          "why", "mobilelink_status_invalid");
  player.vtlinkstatus = 0;
  player.vtusername = player.unlinkmobiletxid = "";
  return {};
}

Json TransferPoints(World& world, Account& account, const Request& request) {
  OtherEdition& edition = ReachOtherEdition(world);
  utils::Amount& balance = account.player.mobilepoint;
  const std::string& name = request.Text("vtusername");
  const int amount = request.Int("mobilept");
  Require(amount >= 1, "why", "mobilepoint_invalidnumber");
  Require(amount <= balance, "why", "mobilepoint_exceedlimit");
  Require(!DigestOf(world, name).empty(), "why", "vtaccount_unknown");
  balance -= amount;
  edition.points[name] += amount;
  return Json::Object({{"newmobilept", balance}});
}

}  // namespace

void AddPointExchange(Routes& routes) {
  Answer(routes, "vtpointExchange/linkaccount.php", LinkAccount);
  Answer(routes, "vtpointExchange/unlinkaccount.php", UnlinkAccount);
  Answer(routes, "vtpointExchange/txmobilept.php", TransferPoints);
}

}  // namespace server
