// A page can go to a scene only with the parameters that the scene reads; the rest does not compile.

#include "game/Battle.hpp"
#include "rules/game_pvp/PvPRecords.hpp"
#include "ui/Module.hpp"
#include "ui/Scenes.hpp"
#include "ui/battle/BattleSceneParams.hpp"
#include "ui/module/SceneChanges.hpp"

namespace {

using namespace ui;

/// A page that goes to scenes, with the short way made public for the test.
class Page : public Module, public SceneChanges<Page> {
 public:
  using Module::Module;
  using SceneChanges::GotoScene;
};

template <const auto& scene, class... Given>
concept Enters = requires(const Page& page, Given... given) {
  page.GotoScene(scene, given...);
};

// Without parameters.
static_assert(Enters<scenes::HeroTab>);
static_assert(!Enters<scenes::HeroTab, BattleTabParams>);
static_assert(Enters<scenes::Ladder>);
static_assert(!Enters<scenes::Ladder, game_pvp::PvPBattleRecord>);

// With their own.
static_assert(Enters<scenes::BattleTab, BattleTabParams>);
static_assert(Enters<scenes::SettingsTab, SettingsTabParams>);
static_assert(Enters<scenes::Loot, game::LootSceneParams>);
static_assert(Enters<scenes::Replay, game_pvp::PvPBattleRecord>);
static_assert(Enters<scenes::Battle, battle::NewBattle>);
static_assert(Enters<scenes::Battle, game::SavedBattle>);

// Another scene's, none where some are read, or more than one.
static_assert(!Enters<scenes::BattleTab, SettingsTabParams>);
static_assert(!Enters<scenes::FriendsTab, SettingsTabParams>);
static_assert(!Enters<scenes::BattleTab>);
static_assert(!Enters<scenes::Replay>);
static_assert(!Enters<scenes::Battle, game::LootSceneParams>);
static_assert(!Enters<scenes::Loot, battle::NewBattle>);
static_assert(!Enters<scenes::BattleTab, BattleTabParams, BattleTabParams>);

// A visit made elsewhere, as the announcements keep one until they close, follows the same rule.
static_assert(std::is_constructible_v<SceneVisit, decltype(scenes::FriendsTab), FriendsTabParams>);
static_assert(!std::is_constructible_v<SceneVisit, decltype(scenes::FriendsTab), BattleTabParams>);
static_assert(!std::is_convertible_v<decltype(scenes::FriendsTab), SceneVisit>);

}  // namespace
