/*
 * Starts the battle scene with a fade, for a new battle or a saved one, and checks a setup string
 * against the instance's monsters.
 */
#include "ui/battle/BattleSceneParams.hpp"

#include <algorithm>

#include "App.hpp"
#include "platform/Platform.hpp"
#include "rules/game/SavedBattle.hpp"
#include "rules/utils/GameData.hpp"
#include "ui/Scenes.hpp"

namespace ui::battle {
namespace {

constexpr double kFadeMs = 400;

void FadeIntoScene(App& app, SceneVisit visit) {
  // The name is a view that moving the parameters out leaves alone, so the order in which the
  // arguments are evaluated does not matter.
  app.Platform().scenes.GotoScene(visit.Name(), {platform::SceneEffect::Fade, kFadeMs, std::move(visit).TakeParams()});
}

}  // namespace

void EnterBattle(App& app, NewBattle battle) { FadeIntoScene(app, {scenes::Battle, std::move(battle)}); }
void EnterBattle(App& app, game::SavedBattle loadedstate) {
  FadeIntoScene(app, {scenes::Battle, std::move(loadedstate)});
}

bool IsPlayableSetup(std::string_view setup, std::string_view instanceid, const utils::GameData& data) {
  const std::vector<game::RoundMonsters> rounds = game::ParseBattleSetup(setup, {}).battleSetup;
  if (rounds.empty() || rounds.front() == game::RoundMonsters{}) return false;
  const auto& known = data.Monsters(instanceid);
  return std::ranges::all_of(rounds, [&](const game::RoundMonsters& round) {
    // An id of 0 passes without a lookup, while a single unknown id refuses the whole setup.
    return std::ranges::all_of(round, [&](int id) { return id == 0 || utils::Find(known, id); });
  });
}

}  // namespace ui::battle
