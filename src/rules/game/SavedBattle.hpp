// An interrupted battle as it is kept on disk: its set-up, and the team and the board at the start of its round.
#pragma once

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

}  // namespace game
