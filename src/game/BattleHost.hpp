// What the engine asks of the scene that it is shown in.
#pragma once

#include <string_view>

#include "platform/Task.hpp"
#include "rules/game/BattleSetup.hpp"

namespace game {

class BattleHost {
 public:
  virtual ~BattleHost() = default;

  /// The round's banner.
  virtual void screenBattle_AdvanceBackground(platform::Callback then) = 0;
  /// The round's dialogue for "start", "encounter" or "end", if it has one.
  virtual void screenBattle_playScript(int round, std::string_view event, platform::Callback then) = 0;
  virtual void screenBattle_ShakeBackground() = 0;
  /// Dims or brightens the balls, which are the children of `ballArrayGroup`.
  virtual void screenBattle_ShowBallsLock(bool locked) = 0;
  virtual LootCounters screenBattle_GetLootInfo() const = 0;
};

}  // namespace game
