// Compares the game's copy of the player's data with the server's.

#include "core/Services.hpp"
#include "server/Archive.hpp"
#include "tests/support/Session.hpp"

namespace support {
namespace {

/// Whatever is absent or 0 has no entry.
using Facts = std::map<std::string, std::string>;

// Takes the record by value, so regenerating stamina and resizing teams change only this copy.
// Each team is brought to kTeamSize with kNone in the added places, so one stored short equals one
// stored with its empty places.
Facts OfPlayer(const utils::GameData& data, utils::PlayerRecord player, platform::EpochSeconds now) {
  utils::RegenerateEnergy(data, player, now);
  for (utils::Team& team : player.teams) team.resize(utils::kTeamSize, utils::kNone);
  Facts facts;
  // Counted up to now by the rule, both copies must also agree on when the next stamina point comes.
  for (const auto& [field, value] : server::archive::Write(player).Members()) {
    facts[field] = value.Dump();
  }
  return facts;
}

// The key joins kind and uid, as in "hero 12", and the value is the item's text, so two copies of
// one item are compared by content.
void AddItems(Facts& facts, std::string_view kind, const auto& items) {
  for (const auto& [uid, item] : items) facts[fmt::format("{} {}", kind, uid)] = item.ToText();
}

// Compares presence only: the value is the same "it" for each. A map gives its keys, a plain
// container its elements, chosen at compile time.
void AddUids(Facts& facts, std::string_view kind, const auto& items) {
  for (const auto& item : items) {
    if constexpr (requires { item.first; }) {
      facts[fmt::format("{} {}", kind, item.first)] = "it";
    } else {
      facts[fmt::format("{} {}", kind, item)] = "it";
    }
  }
}

// Dropping 0 lets a side that keeps an emptied record agree with one that has no record.
void AddFragments(Facts& facts, std::string_view type, utils::Amount amount) {
  if (amount != 0) facts[fmt::format("fragments {}", type)] = std::to_string(amount);
}

// The game holds the all-fit counts apart from its fragment list. They get names such as
// "petallfit" and "petallfitash", because the server's overload finds them among its fragments
// under their type.
void AddHoldings(Facts& facts, const core::LocalData& local) {
  AddItems(facts, "hero", local.PetsInv.GetInv());
  AddItems(facts, "card", local.FateInv.GetInv());
  AddUids(facts, "friend", local.FriendsInv.GetInv());
  AddUids(facts, "request", local.FriendRequestInv.GetInv());
  AddUids(facts, "mail", local.MailInv.GetInv());
  for (const auto& [side, name] : {std::pair(utils::Side::Pet, "pet"), {utils::Side::Fate, "fate"}}) {
    for (const auto& record : local.FragmentInv.GetList(side)) AddFragments(facts, record.type, record.amount);
    AddFragments(facts, fmt::format("{}allfit", name), local.FragmentInv.GetAllFitCount(side));
    AddFragments(facts, fmt::format("{}allfitash", name), local.FragmentInv.GetAllFitAshCount(side));
  }
}

// The kinds must be spelt as in the overload above, or each holding would be reported twice, once
// as missing on either side.
void AddHoldings(Facts& facts, const server::Account& account) {
  AddItems(facts, "hero", account.pets);
  AddItems(facts, "card", account.fates);
  AddUids(facts, "friend", account.friends);
  AddUids(facts, "request", account.requests);
  AddUids(facts, "mail", account.mails);
  for (const auto& [type, amount] : account.fragments) AddFragments(facts, type, amount);
}

}  // namespace

std::vector<std::string> Session::Differences() {
  const server::Account account = OnServer();
  Facts game = OfPlayer(Services().gameData, Local().PlayerInv, clock_->Now());
  Facts server = OfPlayer(Services().gameData, account.player, clock_->Now());
  AddHoldings(game, Local());
  AddHoldings(server, account);

  // Gives the server's facts each name that only the game has, so the loop below meets the names
  // of both. If only the game has mail 7, the line reads "mail 7: the game has it, the server
  // none".
  for (const auto& [name, value] : game) server.try_emplace(name, "none");
  std::vector<std::string> differences;
  for (const auto& [name, value] : server) {
    const std::string& held = game.try_emplace(name, "none").first->second;
    if (held != value) differences.push_back(fmt::format("{}: the game has {}, the server {}", name, held, value));
  }
  return differences;
}

}  // namespace support
