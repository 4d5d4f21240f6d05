// user/: the account, the nickname, helpers and the PvP counters.

#include "protocol/user.hpp"

#include "rules/utils/Accounts.hpp"
#include "server/Ladder.hpp"
#include "server/Players.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

protocol::Nothing BindEasyAccount(World& world, Account& account, const protocol::BindEasyAccount::Request& request) {
  // Only an account that is still known by its device can be given a name and password this way; a
  // named one goes through ChangeAccountPassword.
  Require(account.kind == AccountKind::Device);
  GiveName(world, account, request.user, request.newpwd);
  account.email = request.email;
  return {};
}

protocol::Nothing ChangeAccountPassword(World& world, Account& account,
                                        const protocol::ChangeAccountPassword::Request& request) {
  // The name and the old password must both match what the account holds. The name is then passed
  // on unchanged, so only the password is new.
  Require(account.kind == AccountKind::Named && request.user == account.user && request.oldpwd == account.credential);
  GiveName(world, account, request.user, request.newpwd);
  return {};
}

protocol::Nothing DeleteAccount(World& world, Account& account, const protocol::DeleteAccount::Request&) {
  Require(account.kind == AccountKind::Device);
  // Takes this player out of the lists of all friends first, since they would otherwise show a
  // deleted entry.
  for (const int uid : account.friends) {
    if (Account* other = world.store.Find(uid)) other->friends.erase(account.uid);
  }
  // Kept last, because the loop above still reads the account's own friends.
  world.store.Delete(account.uid);
  return {};
}

/// Whole characters, none of them a control.
bool IsPrintable(const std::string& text) {
  // Text with broken characters does not come back the same from JSON, which is how a cut or
  // malformed one is found.
  const bool survivesJson = Json::Parse(Json(text).Dump()).value_or(Json()).Text() == text;
  // Bytes are compared as unsigned, since those of characters outside ASCII could otherwise be
  // negative and count as below the space.
  return survivesJson && std::ranges::none_of(text, [](unsigned char byte) { return byte < ' '; });
}

protocol::Nothing ChangeNickname(World& world, Account& account, const protocol::ChangeNickname::Request& request) {
  // The game bounds a nickname by its width on the screen, which only the game can measure; here by its bytes.
  constexpr std::size_t kLongest = 64;
  const std::string& nickname = request.nickname;
  Require(!utils::CheckNickname(nickname, account.player.nickname, world.data.ForbiddenWords()));
  Require(nickname.size() <= kLongest && IsPrintable(nickname));
  const Account* holder = world.store.FindByNickname(nickname);
  // A nickname must be unique, but finding this same account as its holder is no conflict.
  Require(!holder || holder == &account);
  account.player.nickname = nickname;
  return {};
}

// From the players nearest in level, so that a stranger's hero neither wins a beginner's battles nor drags behind.
protocol::GetRandomHelper::Reply GetRandomHelper(World& world, Account& account,
                                                 const protocol::GetRandomHelper::Request&) {
  constexpr std::size_t kCandidates = 12, kHelpers = 5;
  std::vector<const Account*> others;
  for (const int uid : world.store.Uids()) {
    const Account* other = world.store.Find(uid);
    // Leaves out the player, the friends and anyone without a lead hero to lend.
    if (uid != account.uid && !account.friends.contains(uid) && other->LeadHero()) others.push_back(other);
  }
  // Sorts by distance in level, up or down alike: for a player of level 20, levels 18, 23 and 20
  // are ordered 20, 18, 23.
  std::ranges::stable_sort(others, {},
                           [&](const Account* other) { return std::abs(other->player.level - account.player.level); });
  // The cut to the nearest 12 comes before the shuffle, so chance picks only among them. With
  // fewer than 5 candidates all are sent, and with none the list is empty.
  others.resize(std::min(others.size(), kCandidates));
  world.random.Shuffle(others);
  others.resize(std::min(others.size(), kHelpers));
  protocol::GetRandomHelper::Reply reply;
  for (const Account* other : others) reply.data.push_back(other->Ally());
  return reply;
}

}  // namespace

void AddUser(Routes& routes) {
  Serve<protocol::BindEasyAccount>(routes, BindEasyAccount);
  Serve<protocol::ChangeAccountPassword>(routes, ChangeAccountPassword);
  Serve<protocol::ChangeNickname>(routes, ChangeNickname);
  Serve<protocol::DeleteAccount>(routes, DeleteAccount);
  Serve<protocol::GetRandomHelper>(routes, GetRandomHelper);
}

}  // namespace server
