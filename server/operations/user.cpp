// user/: the account, the nickname, helpers and the PvP counters.

#include "server/Ladder.hpp"
#include "server/Players.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

Json BindEasyAccount(World& world, Account& account, const Request& request) {
  Require(account.kind == AccountKind::Device);
  GiveName(world, account, request.Text("user"), request.Text("newpwd"));
  account.email = request.Text("email");
  return {};
}

Json ChangeAccountPassword(World& world, Account& account, const Request& request) {
  Require(account.kind == AccountKind::Named && request.Text("user") == account.user &&
          request.Text("oldpwd") == account.credential);
  GiveName(world, account, request.Text("user"), request.Text("newpwd"));
  return {};
}

Json DeleteAccount(World& world, Account& account, const Request&) {
  Require(account.kind == AccountKind::Device);
  for (const int uid : account.friends) {
    if (Account* other = world.store.Find(uid)) other->friends.erase(account.uid);
  }
  world.store.Delete(account.uid);
  return {};
}

/// Whole characters, none of them a control.
bool IsPrintable(const std::string& text) {
  const bool survivesJson = Json::Parse(Json(text).Dump()).value_or(Json()).Text() == text;
  return survivesJson && std::ranges::none_of(text, [](unsigned char byte) { return byte < ' '; });
}

Json ChangeNickname(World& world, Account& account, const Request& request) {
  constexpr std::size_t kLongest = 64;
  const std::string& nickname = request.Text("nickname");
  Require(!nickname.empty() && nickname.size() <= kLongest && IsPrintable(nickname));
  const Account* holder = world.store.FindByNickname(nickname);
  Require(!holder || holder == &account);
  account.player.nickname = nickname;
  return {};
}

// From the players nearest in level, so that a stranger's hero neither wins a beginner's battles nor drags behind.
Json GetRandomHelper(World& world, Account& account, const Request&) {
  constexpr std::size_t kCandidates = 12, kHelpers = 5;
  std::vector<const Account*> others;
  for (const int uid : world.store.Uids()) {
    const Account* other = world.store.Find(uid);
    if (uid != account.uid && !account.friends.contains(uid) && other->LeadHero()) others.push_back(other);
  }
  std::ranges::stable_sort(others, {},
                           [&](const Account* other) { return std::abs(other->player.level - account.player.level); });
  others.resize(std::min(others.size(), kCandidates));
  world.random.Shuffle(others);
  others.resize(std::min(others.size(), kHelpers));
  Json helpers = Json::Array();
  for (const Account* other : others) helpers.Push(other->Entry());
  return Json::Object({{"data", helpers}});
}

}  // namespace

void AddUser(Routes& routes) {
  Answer(routes, "user/bind_easy_account.php", BindEasyAccount);
  Answer(routes, "user/change_account_password.php", ChangeAccountPassword);
  Answer(routes, "user/change_nickname.php", ChangeNickname);
  Answer(routes, "user/delete_account.php", DeleteAccount);
  Answer(routes, "user/get_random_helper.php", GetRandomHelper);
}

}  // namespace server
