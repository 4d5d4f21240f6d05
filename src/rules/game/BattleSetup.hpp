// What a battle is built from: the server's monsters and drops, the team and the ally.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/utils/Instances.hpp"

namespace game {

constexpr int kMonsterSlots = 5;

struct LootDrop {
  /// "coin", "pet", "petplus" or "fate".
  std::string lootType;
  /// The amount of coins, or the kind.
  int lootID = 0;

  bool operator==(const LootDrop&) const = default;
};

/// The monster id of each slot; 0 for an empty one.
using RoundMonsters = std::array<int, kMonsterSlots>;
using RoundDrops = std::array<std::optional<LootDrop>, kMonsterSlots>;

struct BattleSetup {
  std::string instanceID;
  /// A round with no monster ends the battle's rounds.
  std::vector<RoundMonsters> battleSetup;
  /// Rounds that it lacks drop nothing.
  std::vector<RoundDrops> lootSetup;
  /// Five slots, the leader first; an empty one has the `petid` -1.
  std::vector<utils::PetInstance> petsSetup;
  std::optional<utils::AllyRecord> allyData;
};

/// A round of the setup string as the server deals it: the monster ids of its slots, and their drops ("coin^50",
/// "pet^7", or "0" for none).
struct DealtRound {
  std::vector<std::string> monsters, drops;
};

/// The setup string of a battle's start: tokens between commas, each round being five monster ids, "?", five drops and
/// "|". Empty slots are "0", and slots beyond the fifth are left out.
std::string WriteBattleSetup(std::vector<DealtRound> rounds);
/// Missing slots are empty, a round without its "|" is lost, and a monster token that is no number gives the id -1.
BattleSetup ParseBattleSetup(std::string_view setup, std::string instanceid);

/// The battle scene's three counters.
struct LootCounters {
  int gold = 0, petcount = 0, fatecount = 0;

  bool operator==(const LootCounters&) const = default;

  ORBFATE_FIELDS(gold, petcount, fatecount)
};

}  // namespace game
