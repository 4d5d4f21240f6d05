// The two ways into the battle scene, and whether the server's setup string makes a battle.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game/BattleSetup.hpp"

class App;
namespace game {
struct SavedBattle;
}
namespace utils {
class GameData;
}

namespace ui::battle {

struct NewBattle {
  /// The `data` of the start's reply.
  std::string setup;
  std::string instanceid;
  /// Five slots, the leader first.
  std::vector<utils::PetInstance> pets;
  std::optional<utils::AllyRecord> ally;
};

/// Both fade into the scene. A new battle also reads `Battle_ID` and `Instance_Balls`.
void EnterBattle(App& app, NewBattle battle);
void EnterBattle(App& app, game::SavedBattle loadedstate);

/// It has a round to fight, and names only monsters of the instance.
bool IsPlayableSetup(std::string_view setup, std::string_view instanceid, const utils::GameData& data);

}  // namespace ui::battle
