// login/: the patch list, new accounts and logins.

#include "server/Content.hpp"
#include "server/Players.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

Json GetPatchList(World& world, const Request& request) {
  const int held = VersionNumber(request.Text("build_version"));
  Require(held > 0);
  Json patches = Json::Array();
  for (const int version : world.content.Patches()) {
    if (version <= held) continue;
    patches.Push(Json::Array({fmt::format("{}/patches/v{}/", request.Origin(), version), fmt::format("v{}", version)}));
  }
  return Json::Object({{"path", patches}});
}

Json NewEasyUser(World& world, const Request& request) {
  constexpr std::size_t kLongestDeviceId = 128;
  const std::string& device = request.Text("deviceid");
  const auto visible = [](char c) { return c > ' ' && c <= '~'; };
  Require(!device.empty() && device.size() <= kLongestDeviceId && std::ranges::all_of(device, visible));
  Require(request.Text("secret") == platform::Md5(world.secretKey + device));
  if (const Account* known = world.store.FindByDevice(device)) throw Refusal{Json::Object({{"uid", known->uid}})};
  return Json::Object({{"uid", NewPlayer(world, AccountKind::Device, device).uid}});
}

Json NewAccountUser(World& world, const Request& request) {
  Account& account = NewPlayer(world, AccountKind::Named, "");
  GiveName(world, account, request.Text("user"), request.Text("pwd"));
  account.email = request.Text("email");
  return {};
}

Json LogIn(World& world, Account* account, const Request& request) {
  constexpr int kLowestCode = 1000, kHighestCode = 9999;
  const int code = request.Int("code");
  Require(code >= kLowestCode && code <= kHighestCode && account && account->Proves(request.Text("pwd"), code));
  account->code = code;
  Json reply = Json::Object({{"uid", account->uid}});
  if (const std::string& link = world.store.Shared<Switches>().link; !link.empty()) reply.Set("link", link);
  return reply;
}

// It serves named accounts too, whose silent re-login comes this way.
Json EasyLogIn(World& world, const Request& request) {
  return LogIn(world, world.store.Find(request.Int("uid")), request);
}

Json AccountLogIn(World& world, const Request& request) {
  return LogIn(world, world.store.FindByUser(request.Text("user")), request);
}

}  // namespace

void AddLogin(Routes& routes) {
  Answer(routes, "login/get_patch_list.php", GetPatchList);
  Answer(routes, "login/new_easy_user.php", NewEasyUser);
  Answer(routes, "login/new_account_user.php", NewAccountUser);
  Answer(routes, "login/easy_login.php", EasyLogIn);
  Answer(routes, "login/account_login.php", AccountLogIn);
}

}  // namespace server
