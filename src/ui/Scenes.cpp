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

platform::Scene* FindScene(App& app, std::string_view name) {
  if (name == "ui.SplashScreen") return &app.Get<SplashScreen>();
  if (name == "ui.battle.screenBattle") return &app.Get<battle::screenBattle>();
  if (name == "ui.battle.screenLoot") return &app.Get<battle::screenLoot>();

  if (name == "ui.screen1") return &app.Get<screen1::BattleTab>();
  if (name == "ui.screen2") return &app.Get<screen2::HeroTab>();
  if (name == "ui.screen3") return &app.Get<HostOf<screen3::MainList>>();
  if (name == "ui.screen4") return &app.Get<HostOf<screen4::MainList>>();
  if (name == "ui.screen5") return &app.Get<screen5::FriendsTab>();
  if (name == "ui.screen6") return &app.Get<screen6::SettingsTab>();

  if (name == "ui.screen_pvp") return &app.Get<HostOf<pvp::pvpmain>>();
  if (name == "ui.screen_ladder") return &app.Get<ladder::screen_ladder>();
  if (name == "game_pvp.pvp_scene") return &app.Get<game_pvp::pvp_scene>();

  return nullptr;
}

}  // namespace ui
