/*
 * Converts heroes and cards to and from lines of numbers joined by ";", and reduces heroes to the
 * fields a leader shows. ReadText and WriteText walk the same form, declared with each struct, so
 * its order is the order in the text and both directions agree. Changing a form's order changes
 * the meaning of texts already written.
 */
#include "rules/utils/Instances.hpp"

#include <fmt/format.h>

#include "rules/utils/stringtools.hpp"

namespace utils {
namespace {

/// Fills the members of the form in its order, as far as the text's numbers go, and answers how many it had.
template <class Record, class Form>
std::size_t ReadText(std::string_view text, Record& record, Form form) {
  const std::vector<int> numbers = splitToInt(text, ";");
  std::size_t next = 0;
  form(record, [&](const char*, auto& member) {
    // A short text leaves the remaining members at the values the record had before, which is how
    // defaults get in.
    if (next >= numbers.size()) return;
    const int number = numbers[next++];
    using Member = std::remove_reference_t<decltype(member)>;
    // A flag is true only for exactly 1; plain assignment would make a bool true for any other
    // nonzero number as well.
    if constexpr (std::is_same_v<Member, bool> || std::is_same_v<Member, Bit>) {
      member = number == 1;
    } else {
      member = number;
    }
  });
  // This counts the text's numbers, which can be more than the form has members; the surplus is
  // ignored.
  return numbers.size();
}

template <class Record, class Form>
std::string WriteText(const Record& record, Form form) {
  std::vector<int> numbers;
  form(record, [&](const char*, const auto& member) { numbers.push_back(static_cast<int>(member)); });
  return fmt::format("{}", fmt::join(numbers, ";"));
}

// These wrap the forms as objects that can be passed as arguments. The auto& parameter binds to
// const and mutable records alike, so one wrapper serves reading and writing.
constexpr auto kHeroText = [](auto& hero, auto&& visit) { PetInstance::VisitText(hero, visit); };
constexpr auto kLeaderText = [](auto& hero, auto&& visit) { PetInstance::VisitLeader(hero, visit); };
constexpr auto kCardText = [](auto& card, auto&& visit) { FateInstance::VisitText(card, visit); };

}  // namespace

std::optional<PetInstance> PetInstance::FromText(std::string_view text) {
  /// Up to `petid`, which the text holds seventh.
  constexpr std::size_t kUpToKind = 7;
  PetInstance pet;
  // "12;5;0;1;-1;0;301" has just enough numbers: uid 12, level 5, locked, no fate, kind 301. Skill
  // level and bonuses keep their defaults.
  return ReadText(text, pet, kHeroText) >= kUpToKind ? std::optional(pet) : std::nullopt;
}

std::string PetInstance::ToText() const { return WriteText(*this, kHeroText); }

PetInstance PetInstance::FromLeaderText(std::string_view text) {
  // Starts at level -1 instead of 1, so a text too short to hold a level remains recognisable.
  PetInstance pet{.level = kNone};
  ReadText(text, pet, kLeaderText);
  return pet;
}

std::string PetInstance::ToLeaderText() const { return WriteText(*this, kLeaderText); }

std::optional<FateInstance> FateInstance::FromText(std::string_view text) {
  FateInstance card;
  return ReadText(text, card, kCardText) >= 2 ? std::optional(card) : std::nullopt;
}

std::string FateInstance::ToText() const { return WriteText(*this, kCardText); }

void Loot::AfterReading(Loot& loot) {
  for (auto* heroes : {&loot.pet, &loot.petplus}) {
    // Builds a new hero from three fields and assigns it whole, which resets all others to their
    // defaults, including any added to the struct later.
    for (PetInstance& hero : *heroes) hero = {.petid = hero.petid, .uid = hero.uid, .level = hero.level};
  }
  for (FateInstance& card : loot.fate) card = {.uid = card.uid, .fateid = card.fateid};
}

LeaderFields LeaderFields::Of(const PetInstance& hero) {
  return {.petid = hero.petid,
          .level = hero.level,
          .fateid = hero.fateid,
          .skilllevel = hero.skilllevel,
          .atk_bo = hero.atk_bo,
          .hp_bo = hero.hp_bo,
          .reg_bo = hero.reg_bo};
}

PetInstance LeaderFields::AsHero() const {
  return {.petid = petid,
          .level = level,
          .fateid = fateid,
          .skilllevel = skilllevel,
          .atk_bo = atk_bo,
          .hp_bo = hp_bo,
          .reg_bo = reg_bo};
}

// An empty slot may carry a level of -1 from FromLeaderText. AsHero would pass that on, while this
// answers a plain default hero with level 1.
PetInstance LeaderFields::ToHero() const { return petid == kNone ? PetInstance{} : AsHero(); }

}  // namespace utils
