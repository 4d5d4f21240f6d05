// What the parts of a battle share. The chains and views are given a BattleContext in place of the App: the battle's
// state and ports, and the few services of the run that a battle uses. The fight makes it and outlives every part.
#pragma once

#include <vector>

#include "platform/Object.hpp"

namespace core {
class PlayerInv;
class SoundManager;
}  // namespace core
namespace platform {
class Clock;
class Directory;
class Random;
class Scheduler;
}  // namespace platform
namespace ui {
class UiUtils;
}
namespace utils {
class GameData;
}

namespace game {

class BattleDirector;
class BattleEffects;
class BattleHost;
class SkillDialogs;
class gameState;
struct BattleState;

struct BattleContext {
  BattleState& state;
  BattleHost& host;
  BattleEffects& effects;
  /// Null outside the tutorial.
  BattleDirector* director;
  SkillDialogs& dialogs;
  /// The saved-battle file: written at the start of each round, removed once the battle is decided.
  gameState& store;
  /// The battle's number in its instance, which the saves record.
  int battleID;
  const core::SoundManager& sounds;
  platform::Scheduler& scheduler;
  /// Its wall time seeds the draws of a monster phase.
  const platform::Clock& clock;
  /// For what only shows, such as a shake; the battle's own draws come from its state.
  platform::Random& random;
  /// The top level of the display, where the views make their groups for the scene to stack.
  platform::Group stage;
  const utils::GameData& data;
  /// The shipped files, asked whether a monster has a picture of its own aura.
  const platform::Directory& resources;
  /// Asked at each spin, since a VIP's days may run out during a battle.
  const core::PlayerInv& player;
  /// Plays the monsters' idle animations.
  ui::UiUtils& decorations;
};

enum class InputMode { None, firstInit, resumeGameLost };

/// The views' groups, as the engine hands them to the scene.
struct DisplayObjects {
  platform::Group monsterGroup, monsterHPGroup, monsterCDGroup, petGroup, playerBarGroup, ballArrayGroup, autoSpinGroup,
      gameVFXGroup, comboCounterGroup;

  /// From the back.
  std::vector<platform::Group> InOrder() const {
    return {monsterGroup,   monsterHPGroup, monsterCDGroup, petGroup,         playerBarGroup,
            ballArrayGroup, autoSpinGroup,  gameVFXGroup,   comboCounterGroup};
  }
};

}  // namespace game
