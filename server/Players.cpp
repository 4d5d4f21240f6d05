/*
 * Makes accounts from the rows of one content entry and later gives them names. New players,
 * veterans and the computer's players take the same path: the store creates the account, the
 * credential is set, and the row fills in the rest. What only a veteran needs is added after that,
 * since it builds on the filled account.
 */
#include "server/Players.hpp"

#include "protocol/login.hpp"
#include "rules/utils/Accounts.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"
#include "server/Content.hpp"
#include "server/Events.hpp"
#include "server/Request.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

constexpr const char* kPlayers = "server/players";

bool IsCredential(const std::string& text) { return utils::CheckCredential(text) == utils::CredentialFault::None; }

// The first team takes the heroes of `team`; those of `heroes` stay in the bag. Each is in the form of `leadpetinfo`.
void Equip(World& world, Account& account, const Json& row) {
  const auto add = [&](const Json& text) {
    utils::PetInstance hero = utils::PetInstance::FromLeaderText(text.Text());
    // A level outside the hero's range is brought into it: 0 becomes 1, and one above the maximum
    // becomes the maximum.
    hero.level = std::max(1, std::min(hero.level, utils::PetUtils(world.data).GetPetMaxLevel(hero.petid)));
    // The uid comes from the account's own counter, so heroes listed twice in a row become two
    // separate ones.
    hero.uid = ++account.lastItemUid;
    return (account.pets[hero.uid] = hero).uid;
  };
  // Read before anything is added: the steps below build on the fields that the row sets, and
  // reading later could overwrite their results.
  archive::Read(row, account);
  utils::PlayerRecord& player = account.player;
  for (const Json& hero : row["team"].Items()) player.teams[0].push_back(add(hero));
  // Pads each team with empty places to the full size. A longer team is cut, and the heroes cut
  // from it stay in the bag.
  for (utils::Team& team : player.teams) team.resize(utils::kTeamSize, utils::kNone);
  for (const Json& hero : row["heroes"].Items()) add(hero);
  for (const Json& card : row["cards"].Items()) account.AddFate(card.Int());
  player.energy = utils::LimitsOf(world.data, player).energy;
  player.energyupdatetime = world.now;
}

Account& Create(World& world, AccountKind kind, const std::string& credential, const Json& row) {
  Account& account = world.store.Create(kind);
  account.credential = credential;
  Equip(world, account, row);
  return account;
}

}  // namespace

Account& NewPlayer(World& world, AccountKind kind, const std::string& credential) {
  return Create(world, kind, credential, world.content.Data(kPlayers)["newcomer"]);
}

void AddComputerPlayers(World& world) {
  for (const Json& row : world.content.Data(kPlayers)["computer"].Items()) {
    Create(world, AccountKind::Computer, "", row);
  }
}

Account& NewVeteran(World& world, const std::string& deviceId) {
  constexpr int kInstancesCleared = 7;
  // A device has one veteran at a time, so the former account goes before its successor is
  // created.
  if (const Account* former = world.store.FindByDevice(deviceId)) world.store.Delete(former->uid);
  Account& veteran = Create(world, AccountKind::Device, deviceId, world.content.Data(kPlayers)["veteran"]);
  // The instance times 100 plus its highest battle key: a highest key of 10 would give 710.
  veteran.player.highest_normal =
      kInstancesCleared * 100 + utils::HighestKey(world.data.Battles(utils::NormalInstanceId(kInstancesCleared)));
  // The row names the veteran's friends; this adds the other side of each friendship. A uid
  // without an account is passed over.
  for (const int uid : veteran.friends) {
    if (Account* other = world.store.Find(uid)) other->friends.insert(veteran.uid);
  }
  StampsOf(world, veteran) = {"1"};
  veteran.day = veteran.stampCard.day = world.Today();
  return veteran;
}

void StockInbox(World& world, Account& account) {
  const Json inbox = world.content.Data(kPlayers)["inbox"];
  for (const Json& mail : inbox["mails"].Items()) account.AddMail(archive::As<Mail>(mail));
  archive::Read(inbox["requests"], account.requests);
}

void GiveName(World& world, Account& account, const std::string& user, const std::string& password) {
  // Every check comes before the first change, so a refused call leaves the account as it was.
  Require(IsCredential(user) && IsCredential(password));
  const Account* holder = world.store.FindByUser(user);
  // An account may keep its own user name, and so change just its password.
  Require(!holder || holder == &account, protocol::Why{std::string(protocol::NewAccountUser::kNameTaken)});
  account.kind = AccountKind::Named;
  account.user = user;
  account.credential = password;
  account.code.reset();
}

}  // namespace server
