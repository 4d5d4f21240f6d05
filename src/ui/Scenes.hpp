// The registry of the game's scenes: each name, written here alone, with the type of the parameters that the scene is
// entered with. FindScene in Scenes.cpp gives each its module.
#pragma once

#include <string_view>
#include <variant>

#include "ui/SceneId.hpp"

class App;
namespace platform {
class Scene;
}
namespace game {
struct LootSceneParams;
struct SavedBattle;
}  // namespace game
namespace game_pvp {
struct PvPBattleRecord;
}

namespace ui {
namespace battle {
struct NewBattle;
}

/// For the battle tab, on the way back from a battle.
struct BattleTabParams {
  bool after_battle = false;
  bool with_mail = false;
};

/// For the friends tab.
struct FriendsTabParams {
  bool show_mail = false;
};

/// For the settings tab.
struct SettingsTabParams {
  bool show_login_award = false;
  bool show_bind_account = false;
};

namespace scenes {

inline constexpr SceneId<> Title{"ui.SplashScreen"};
/// A new battle, or one resumed from its saved file.
inline constexpr SceneId<std::variant<battle::NewBattle, game::SavedBattle>> Battle{"ui.battle.screenBattle"};
inline constexpr SceneId<game::LootSceneParams> Loot{"ui.battle.screenLoot"};

/// The six tabs. A tab reads the defaults when it is entered without parameters, as the tab bar does.
inline constexpr SceneId<BattleTabParams> BattleTab{"ui.screen1"};
inline constexpr SceneId<> HeroTab{"ui.screen2"};
inline constexpr SceneId<> DrawTab{"ui.screen3"};
inline constexpr SceneId<> ShopTab{"ui.screen4"};
inline constexpr SceneId<FriendsTabParams> FriendsTab{"ui.screen5"};
inline constexpr SceneId<SettingsTabParams> SettingsTab{"ui.screen6"};

inline constexpr SceneId<> Arena{"ui.screen_pvp"};
inline constexpr SceneId<> Ladder{"ui.screen_ladder"};
inline constexpr SceneId<game_pvp::PvPBattleRecord> Replay{"game_pvp.pvp_scene"};

/// The tab of the tab bar's button `number`, from 1 to 6, with the defaults.
SceneVisit Tab(int number);

}  // namespace scenes

/// Null for a name that is not in the registry.
platform::Scene* FindScene(App& app, std::string_view name);

}  // namespace ui
