// The two ways into the battle scene, and the server's setup string from which a new battle is built.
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

/// Tokens between commas; a round is five monster ids, "?", five drops such as "coin^50" or "0", and "|". Missing
/// slots are empty, a round without its "|" is lost, and a monster token that is no number gives the id -1.
game::BattleSetup ParseBattleSetup(std::string_view setup, std::string instanceid);
/// It has a round to fight, and names only monsters of the instance.
bool IsPlayableSetup(std::string_view setup, std::string_view instanceid, const utils::GameData& data);

}  // namespace ui::battle
