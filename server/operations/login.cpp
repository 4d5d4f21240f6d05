// login/: the patch list, new accounts and logins.

#include "protocol/login.hpp"

#include "rules/utils/Accounts.hpp"
#include "server/Content.hpp"
#include "server/Players.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

// Answers the calls that come without an account: which patches to fetch, how to register, and how
// to log in. The handlers find or create the account themselves, and both logins meet in LogIn,
// differing only in the lookup and in the kind under which failures are counted. A login succeeds
// by proving the password for a session code, which the account then keeps.
protocol::GetPatchList::Reply GetPatchList(World& world, const std::string& origin,
                                           const protocol::GetPatchList::Request& request) {
  const int held = utils::VersionNumber(request.build_version);
  // A build version that does not yield a positive number is refused.
  Require(held > 0);
  protocol::GetPatchList::Reply reply;
  for (const int version : world.content.Patches()) {
    // A client at 3, with patches 2, 3, 4 and 5 present, is sent v4 and v5, in the order in which
    // Patches lists them.
    if (version > held)
      reply.path.push_back({fmt::format("{}/patches/v{}/", origin, version), fmt::format("v{}", version)});
  }
  return reply;
}

protocol::Registered NewEasyUser(World& world, const protocol::NewEasyUser::Request& request) {
  constexpr std::size_t kLongestDeviceId = 128;
  const std::string& device = request.deviceid;
  // Spaces, control characters and bytes outside ASCII all fail, whether char is signed or not.
  const auto visible = [](char c) { return c > ' ' && c <= '~'; };
  Require(!device.empty() && device.size() <= kLongestDeviceId && std::ranges::all_of(device, visible));
  Require(request.secret.text == utils::DeviceSecret(world.secretKey, device));
  // The known uid is disclosed only after the secret has matched the device id, so this has to
  // stay below that check.
  if (const Account* known = world.store.FindByDevice(device))
    Require(false, protocol::KnownDevice{{.uid = known->uid}});
  return {.uid = NewPlayer(world, AccountKind::Device, device).uid};
}

protocol::Nothing NewAccountUser(World& world, const protocol::NewAccountUser::Request& request) {
  Account& account = NewPlayer(world, AccountKind::Named, "");
  GiveName(world, account, request.user, request.pwd);
  account.email = request.email;
  return {};
}

protocol::LoggedIn LogIn(World& world, Account* account, LoginKind kind, const protocol::LoginProof& proof) {
  const int code = proof.code;
  // The account is null when the lookup found nothing. It is tested before its first use below,
  // and an unknown account gets the same refusal as a code out of range.
  Require(code >= utils::kLowestSessionCode && code <= utils::kHighestSessionCode && account);
  const bool proven = account->Proves(proof.pwd.text, code);
  // A device account's proof is made from the device's own id of 128 random bits, which no guessing finds, so
  // strangers' tries never keep the device out; a password is what the limit guards.
  const bool ownDevice = proven && account->kind == AccountKind::Device;
  // During the wait even a right password gets this answer, so the answer does not tell whether
  // the guess was right. Tries refused here are not counted as failures.
  Require(ownDevice || !world.logins.Waits(account->uid, kind, world.now),
          protocol::Reason{std::string(protocol::kLoginsWait)});
  // The failure is recorded before the next line refuses and ends the call.
  if (!proven) world.logins.Failed(account->uid, kind, world.now);
  Require(proven);
  world.logins.Succeeded(account->uid, kind);
  account->code = code;
  protocol::LoggedIn reply{.uid = account->uid};
  if (const std::string& link = world.store.Shared<Switches>().link; !link.empty()) reply.link = link;
  return reply;
}

// It serves named accounts too, whose silent re-login comes this way.
protocol::LoggedIn EasyLogIn(World& world, const protocol::EasyLogIn::Request& request) {
  return LogIn(world, world.store.Find(request.uid), LoginKind::ByUid, request.proof);
}

protocol::LoggedIn AccountLogIn(World& world, const protocol::AccountLogIn::Request& request) {
  return LogIn(world, world.store.FindByUser(request.user), LoginKind::ByName, request.proof);
}

}  // namespace

void AddLogin(Routes& routes) {
  ServeFrom<protocol::GetPatchList>(routes, GetPatchList);
  Serve<protocol::NewEasyUser>(routes, NewEasyUser);
  Serve<protocol::NewAccountUser>(routes, NewAccountUser);
  Serve<protocol::EasyLogIn>(routes, EasyLogIn);
  Serve<protocol::AccountLogIn>(routes, AccountLogIn);
}

}  // namespace server
