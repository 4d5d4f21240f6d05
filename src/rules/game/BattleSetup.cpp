/*
 * Turns the rounds of a battle into one comma-separated string and reads such a string back.
 * Writing pads or cuts each round to the slot count, so the reader can place monsters and drops
 * purely by position. Reading gathers one open round token by token, and its closing mark files
 * monsters and drops at the same index of two parallel lists.
 */
#include "rules/game/BattleSetup.hpp"

#include <algorithm>

#include "rules/utils/stringtools.hpp"

namespace game {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kEmptySlot = "0";

// With no match the prefix removed is the whole token, so the result is empty; it is a view into
// the token's own text.
std::string_view FirstRun(std::string_view token, std::string_view characters) {
  token.remove_prefix(std::min(token.find_first_of(characters), token.size()));
  return token.substr(0, token.find_first_not_of(characters));
}

std::optional<LootDrop> DropOf(std::string_view token) {
  if (token.find('^') == token.npos) return {};
  return LootDrop{std::string(FirstRun(token, kLetters)), utils::ToInt(FirstRun(token, kDigits))};
}

}  // namespace

std::string WriteBattleSetup(std::vector<DealtRound> rounds) {
  std::vector<std::string> tokens;
  for (DealtRound& round : rounds) {
    round.monsters.resize(kMonsterSlots, kEmptySlot);
    round.drops.resize(kMonsterSlots, kEmptySlot);
    tokens.push_back(fmt::format("{},?,{},|", fmt::join(round.monsters, ","), fmt::join(round.drops, ",")));
  }
  return fmt::to_string(fmt::join(tokens, ","));
}

BattleSetup ParseBattleSetup(std::string_view setup, std::string instanceid) {
  struct OpenRound {
    RoundMonsters monsters{};
    RoundDrops drops;
    int monsterCount = 0, dropCount = 0;
    bool inDrops = false;
  } round;

  BattleSetup parsed{.instanceID = std::move(instanceid)};
  for (const std::string& token : utils::split(",", setup)) {
    const std::string_view digits = FirstRun(token, kDigits);
    // Digits are tested first, so "0" takes up a slot and keeps later ones in place, while "0|"
    // would count as a slot and not close the round.
    if (!digits.empty()) {
      if (round.inDrops && round.dropCount < kMonsterSlots) round.drops[round.dropCount++] = DropOf(token);
      if (!round.inDrops && round.monsterCount < kMonsterSlots) {
        round.monsters[round.monsterCount++] = digits == token ? utils::ToInt(token, utils::kNone) : utils::kNone;
      }
    } else if (token.find('|') != token.npos) {
      parsed.battleSetup.push_back(round.monsters);
      parsed.lootSetup.push_back(round.drops);
      round = {};
    } else if (token.find('?') != token.npos) {
      round.inDrops = true;
    }
  }
  return parsed;
}

}  // namespace game
