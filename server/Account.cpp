/*
 * Keeps a player's account on the server: it hands out heroes and cards, describes the player to
 * others, starts a new day and checks a session's proof. Entry encodes what Ally gathers, and Ally
 * relies on LeadHero for the hero shown.
 */
#include "server/Account.hpp"

#include "platform/Random.hpp"
#include "protocol/Replies.hpp"
#include "rules/utils/Accounts.hpp"

namespace server {

using platform::Json;

// Heroes and cards draw on the same counter, so no uid that it gives out is used for both.
utils::PetInstance& Account::AddPet(int petid, int level) {
  const int petUid = ++lastItemUid;
  return pets[petUid] = {.petid = petid, .uid = petUid, .level = level};
}

utils::FateInstance& Account::AddFate(int fateid) {
  const int cardUid = ++lastItemUid;
  return fates[cardUid] = {.uid = cardUid, .fateid = fateid};
}

bool Account::InTeam(int petUid) const {
  return std::ranges::any_of(player.teams,
                             [&](const utils::Team& team) { return std::ranges::count(team, petUid) > 0; });
}

// The chosen leader comes first, then the first member of the first team. The result is null if
// neither is found, and Ally then writes "-1".
const utils::PetInstance* Account::LeadHero() const {
  if (const auto* hero = utils::Find(pets, leader)) return hero;
  return player.teams[0].empty() ? nullptr : utils::Find(pets, player.teams[0][0]);
}

protocol::AllyEntry Account::Ally() const {
  const utils::PetInstance* hero = LeadHero();
  return {.unique_id = uid,
          .nickname = player.nickname,
          .level = player.level,
          .pvp_rank = player.pvp_rank,
          .leadpetinfo = hero ? hero->ToLeaderText() : "-1"};
}

Json Account::Entry() const { return protocol::EncodeReply(Ally()); }

void Account::TurnDay(int today) {
  // A second call on the same day changes nothing, so that day's counts survive.
  if (day == today) return;
  day = today;
  pvp.today = {};
  for (auto& [battle, count] : plays) count.today = 0;
}

bool Account::Proves(std::string_view hash, int sessionCode) const {
  return kind != AccountKind::Computer && hash == utils::SessionHash(credential, sessionCode);
}

}  // namespace server
