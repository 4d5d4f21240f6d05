/*
 * Turns a tab's number into a visit, and a scene's name into the module that runs it. Names are
 * compared with the registry's constants, and the modules come from the App.
 */
#include "ui/Scenes.hpp"

#include "game_pvp/pvp_scene.hpp"
#include "ui/HostScene.hpp"
#include "ui/SplashScreen.hpp"
#include "ui/battle/screenBattle.hpp"
#include "ui/battle/screenLoot.hpp"
#include "ui/ladder/laddermain.hpp"
#include "ui/pvp/pvpmain.hpp"
#include "ui/screen1/MainList.hpp"
#include "ui/screen2/HeroTab.hpp"
#include "ui/screen3/MainList.hpp"
#include "ui/screen4/MainList.hpp"
#include "ui/screen5/MainList.hpp"
#include "ui/screen6/MainList.hpp"

namespace ui {

namespace scenes {

SceneVisit Tab(int number) {
  switch (number) {
    case 1:
      // The empty braces build default parameters; a tab without parameters converts from its
      // constant alone.
      return {BattleTab, {}};
    case 2:
      return HeroTab;
    case 3:
      return DrawTab;
    case 4:
      return ShopTab;
    case 5:
      return {FriendsTab, {}};
    // Besides 6, any number outside 1 to 5 lands here: 0 or 9 also opens the settings.
    default:
      return {SettingsTab, {}};
  }
}

}  // namespace scenes

platform::Scene* FindScene(App& app, std::string_view name) {
  using namespace scenes;
  if (name == Title.name) return &app.Get<SplashScreen>();
  if (name == Battle.name) return &app.Get<battle::screenBattle>();
  if (name == Loot.name) return &app.Get<battle::screenLoot>();

  if (name == BattleTab.name) return &app.Get<screen1::BattleTab>();
  if (name == HeroTab.name) return &app.Get<screen2::HeroTab>();
  // HostOf serves where a root page is all that the scene needs; the others have a scene class of
  // their own.
  if (name == DrawTab.name) return &app.Get<HostOf<screen3::MainList>>();
  if (name == ShopTab.name) return &app.Get<HostOf<screen4::MainList>>();
  if (name == FriendsTab.name) return &app.Get<screen5::FriendsTab>();
  if (name == SettingsTab.name) return &app.Get<screen6::SettingsTab>();

  if (name == Arena.name) return &app.Get<HostOf<pvp::pvpmain>>();
  if (name == Ladder.name) return &app.Get<ladder::screen_ladder>();
  if (name == Replay.name) return &app.Get<game_pvp::pvp_scene>();

  // A constant added to the registry ends here until it has a line above.
  return nullptr;
}

}  // namespace ui
