/*
 * Stores fate cards gained as loot, sums what chosen cards are worth as food, and lists the uids
 * in a chosen order. Sorting looks up each card's kind in the game data, since a card itself holds
 * only its kind's id.
 */
#include "core/localdata/FateInv.hpp"

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"

namespace core {
namespace {

constexpr std::array<std::string_view, 5> kTypeOrder{"Human", "Blood", "Illusion", "Hero", "Upgrade"};

/// Lower comes first, and a kind that the data lacks last.
std::array<int, 4> SortKey(const utils::FateKind* kind, const FateInstance& card, std::string_view key) {
  if (key == "uid") return {card.uid};
  if (key == "fateid") return {card.fateid};
  if (key == "lock") return {card.locked ? 0 : 1};
  // An unknown key gives equal keys to all cards.
  if (key != "rank" && key != "type" && key != "attr") return {};
  if (!kind) return {1};
  // A rank 5 card gives {0, -5, ...} and so precedes rank 3 with {0, -3, ...}. For "attr" this
  // place is 0, which leaves the element to decide, then the skill id.
  const int first = key == "rank" ? -kind->rank : key == "type" ? utils::PlaceIn(kTypeOrder, kind->petType.front()) : 0;
  return {0, first, utils::PlaceIn(utils::kElements, kind->targetElement.front()), kind->fateSkillID};
}

}  // namespace

void FateInv::AddFateFromLoot(const utils::Loot& loot) {
  for (const FateInstance& card : loot.fate) AddFate(card);
}

int FateInv::GetFoodSupplyExp(const std::vector<int>& uids) const {
  int exp = 0;
  for (const int uid : uids) {
    // A uid that is not held adds nothing, and one listed twice counts twice.
    if (const FateInstance* card = GetFateByUID(uid)) exp += utils::FateUtils(data_).GetFeedExp(card->fateid);
  }
  return exp;
}

std::vector<int> FateInv::GetSortedFateList(std::string_view key) {
  return SortedUids(
      key, [&](const FateInstance& card) { return SortKey(utils::Find(data_.Fates(), card.fateid), card, key); });
}

}  // namespace core
