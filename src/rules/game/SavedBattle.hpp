// An interrupted battle as it is kept on disk: its set-up, and the team and the board at the start of its round. The
// file's records below are its JSON, field for field, through the one codec both ways.
#pragma once

#include <map>
#include <variant>

#include "platform/Json.hpp"
#include "rules/game/BattleSetup.hpp"
#include "rules/game/Board.hpp"

namespace utils {
class GameData;
}

namespace game {

struct BattleState;

struct Seal {
  int petIndex = 0, duration = 0;

  bool operator==(const Seal&) const = default;

  ORBFATE_FIELDS(petIndex, duration)
};

struct SavedBattle {
  BattleSetup setup;
  int battleID = 0;
  std::vector<int> instanceBalls;

  std::vector<int> petCDStates;
  std::vector<Seal> petSealStates;
  int currentRound = 1, totalTurns = 0;
  Grid<int> ballState;
  double currentPlayerHP = 0, totalPlayerHP = 0;
  LootCounters currLoots;

  static SavedBattle Of(const BattleState& state, int battleID, LootCounters loot);
  /// Nothing for another version, or when a field is missing, out of range or at odds with the game's data.
  static std::optional<SavedBattle> FromJson(const platform::Json& list, int version, const utils::GameData& data);
  platform::Json ToJson(int version) const;
};

/// The saved battle's file, a list that holds one `Record`.
namespace saved {

/// A hero of the team; an empty slot has the `petid` -1.
/// The ally, whose hero's level and fate go as `petlevel` and `petfate` beside the ally's own `level`.
struct Ally {
  int petid = utils::kNone, petlevel = 1, petfate = utils::kNone, skilllevel = 1, atk_bo = 0, hp_bo = 0, reg_bo = 0;
  int uid = utils::kNone;
  std::string nickname;
  int level = utils::kNone, pvp_rank = 1;
  bool isfriend = false;

  ORBFATE_FIELDS(petid, petlevel, petfate, skilllevel, atk_bo, hp_bo, reg_bo, uid, nickname, level, pvp_rank, isfriend)

  static Ally Of(const utils::AllyRecord& ally);
  utils::AllyRecord ToAlly() const;
  /// Its hero, under a team's names.
  utils::LeaderFields HeroFields() const;
};

struct Drop {
  std::string type;
  int data = 0;

  ORBFATE_FIELDS(type, data)
};

struct Init {
  std::string instanceID;
  int battleID = 0;
  /// Each round's monsters, and last the instance's id.
  std::vector<std::variant<RoundMonsters, std::string>> battleSetup;
  /// Each round's drops; 0 for none.
  std::vector<std::array<std::variant<int, Drop>, kMonsterSlots>> lootSetup;
  /// An empty slot has the `petid` -1.
  std::vector<utils::LeaderFields> petsSetup;
  std::vector<int> instanceBalls;
  std::optional<Ally> allyData;

  ORBFATE_FIELDS(instanceID, battleID, battleSetup, lootSetup, petsSetup, instanceBalls, allyData)
};

struct Pets {
  std::vector<int> petCDStates;
  std::vector<Seal> petSealStates;

  ORBFATE_FIELDS(petCDStates, petSealStates)
};

struct Ball {
  int myColour = 0;

  ORBFATE_FIELDS(myColour)
};

struct Progress {
  int currentRound = 1, totalTurns = 0;
  /// By column, then by row.
  std::map<int, std::map<int, Ball>> ballState;

  ORBFATE_FIELDS(currentRound, totalTurns, ballState)
};

struct Player {
  double currentPlayerHP = 0, totalPlayerHP = 0;

  ORBFATE_FIELDS(currentPlayerHP, totalPlayerHP)
};

struct State {
  Init initStateTable;
  Pets petsStateTable;
  Progress gameStateTable;
  Player playerStateTable;

  ORBFATE_FIELDS(initStateTable, petsStateTable, gameStateTable, playerStateTable)
};

struct Record {
  int version = 0;
  State state;
  LootCounters currLoots;

  ORBFATE_FIELDS(version, state, currLoots)
};

}  // namespace saved
}  // namespace game
