// The scenes by name, and the parameters that the tab scenes are entered with.
#pragma once

#include <any>
#include <string_view>

class App;
namespace platform {
class Scene;
}

namespace ui {

/// For "ui.screen1", on the way back from a battle.
struct BattleTabParams {
  bool after_battle = false;
  bool with_mail = false;
};

/// For "ui.screen5".
struct FriendsTabParams {
  bool show_mail = false;
};

/// For "ui.screen6".
struct SettingsTabParams {
  bool show_login_award = false;
  bool show_bind_account = false;
};

/// The defaults when the scene was entered without parameters.
template <class Params>
Params ParamsOf(const std::any& params) {
  const auto* given = std::any_cast<Params>(&params);
  return given ? *given : Params();
}

platform::Scene* FindScene(App& app, std::string_view name);

}  // namespace ui
