/*
 * Brings the engine, the scenery, the dialogues and the loot counters together on one screen, for
 * a new battle or a saved one. Both ways set the instance and the loot and prepare the engine
 * before BuildScreen, which reads the engine's display objects. A new battle then runs through a
 * chain of callbacks, from the banner or alert over the "start" script to game_Start, while a
 * saved one goes straight to game_Resume. During the fight, loot drops come in through the ports
 * and update the counters.
 */
#include "ui/battle/screenBattle.hpp"

#include "core/Services.hpp"
#include "game/Battle.hpp"
#include "game/gameEndConfirm.hpp"
#include "game/gameNoob.hpp"
#include "game/gameVFX.hpp"
#include "platform/Platform.hpp"
#include "rules/utils/stringtools.hpp"
#include "ui/Layout.hpp"
#include "ui/Scenes.hpp"
#include "ui/battle/BattleSceneParams.hpp"
#include "ui/battle/battleMenu.hpp"
#include "ui/battle/scriptHelper.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelFateList.hpp"
#include "ui/common/PanelHeroList.hpp"
#include "ui/screen5/FriendsList.hpp"
#include "ui/screen6/LogInAward.hpp"
#include "ui/screen6/SettingPanels.hpp"
#include "ui/topBar.hpp"

namespace ui::battle {
namespace {

constexpr std::string_view kDefaultBackground = "bg_meadow";
constexpr double kMusicFadeMs = 3000;
constexpr double kLockMs = 500;
constexpr double kLockedAlpha = 0.25;
constexpr Point kMenuButtonAt{APP_WIDTH - 32, 32};
constexpr double kCounterY = 22;
constexpr double kCounterIconSize = 34;

/// An icon, and its number on a dark pill to its right.
Label AddCounter(const Group& view, const std::string& icon, double x, double width) {
  view.AddRect({x, kCounterY - 14, x + width, kCounterY + 14}, {20, 18, 56, 170}).SetCornerRadius(14);
  view.AddImage(icon, {x, kCounterY}).SetSize({kCounterIconSize, kCounterIconSize});
  // The number starts 22 to the right of the icon's centre and may take the width less 30, which
  // leaves 8 free at the right end. A pill of 106 gives it 76.
  return view.AddText("", {x + 22, kCounterY},
                      {.size = 22, .ref = Ref::Left, .embossed = true, .maxWidth = width - 30});
}

// The sum is made in double, so it cannot overflow int before FloorToInt converts it.
void AddTo(int& counter, int amount) { counter = utils::FloorToInt(static_cast<double>(counter) + amount); }

/// Lets go of the long lists of the tabs, which a battle has no use for.
void CleanCommonUI(const App& app) {
  if (auto* page = app.Find<PanelHeroList>()) page->CleanUp();
  if (auto* page = app.Find<PanelFateList>()) page->CleanUp();
  if (auto* page = app.Find<screen5::FriendsList>()) page->CleanUp();
  if (auto* page = app.Find<screen6::LogInAward>()) page->CleanUp();
}

}  // namespace

screenBattle::screenBattle(App& app) : Module(app), scenery_(app), scope_(Scheduler()), afterExit_(Scheduler()) {}

game::BattlePorts screenBattle::Ports() {
  auto& effects = Get<game::gameVFX>();
  // The loot handler and the director's host both refer to this screen. They are set for each
  // battle, because the screen is made anew each time.
  effects.onLoot = [this](const game::LootDrop& drop) { screenBattle_UpdateLootInfo(drop); };
  auto& director = Get<game::gameNoob>();
  director.SetHost(*this);
  return {*this, effects, &director};
}

void screenBattle::OnCreate(const Group& view, const std::any& params) {
  RemoveMask();
  view_ = view;
  const auto* entry = scenes::Battle.Given(params);
  // The entry holds one of the two kinds, so at most one branch runs. get_if also returns null for
  // a null entry, and then no battle is begun.
  if (const auto* loadedstate = std::get_if<game::SavedBattle>(entry)) Resume(*loadedstate);
  if (const auto* battle = std::get_if<NewBattle>(entry)) Start(*battle);
}

void screenBattle::Start(const NewBattle& battle) {
  instance_ = battle.instanceid;
  loot_ = {};
  CleanCommonUI(app_);
  game::BattleSetup setup = game::ParseBattleSetup(battle.setup, instance_);
  // Pets and ally come with the scene's parameters and not from the parsed text, so they are
  // filled in before the setup is moved into the engine.
  setup.petsSetup = battle.pets;
  setup.allyData = battle.ally;
  Get<game::Battle>().game_Init(std::move(setup), Ports());
  BuildScreen();
  screenBattle_AdvanceBackground([this] {
    screenBattle_playScript(Get<game::Battle>().game_GetCurrentRound(), "start",
                            [this] { Get<game::Battle>().game_Start(); });
  });
}

void screenBattle::Resume(const game::SavedBattle& loadedstate) {
  // BuildScreen finds the battle's row by these globals, so they must be restored before it runs.
  Globals().Instance_ID = instance_ = loadedstate.setup.instanceID;
  Globals().Battle_ID = loadedstate.battleID;
  Globals().Instance_Balls = loadedstate.instanceBalls;
  loot_ = loadedstate.currLoots;
  Get<game::Battle>().game_ReInit(loadedstate, Ports());
  BuildScreen();
  Get<game::Battle>().game_Resume();
}

void screenBattle::BuildScreen() {
  ShowBars(false);
  const auto& engine = Get<game::Battle>();
  // A patch may have dropped the row of a battle that is being resumed.
  const utils::BattleRow* row = utils::Find(Data().Battles(instance_), Globals().Battle_ID);
  // Without a row the title is empty, the engine gives the number of rounds, no script is loaded
  // and the default background is shown.
  title_ = row ? Text(row->battleID) : "";
  roundCount_ = row ? static_cast<int>(row->rounds.size()) : engine.game_GetMaxRound();
  auto& scripts = Get<scriptHelper>();
  scripts.load(row ? row->scriptID : std::vector<int>(), instance_);

  // The order of insertion is the order of layers: scenery at the bottom, then the engine's groups
  // in their own order, then the dialogues, and the menu button and counters last.
  scenery_.Build(view_, row ? std::string_view(row->bgImage) : kDefaultBackground);
  for (const Group& group : engine.game_GetDisplayObjects().InOrder()) view_.Insert(group);
  view_.Insert(scripts.getDisplayObjects());
  AddUiImage(view_, "config.png", kMenuButtonAt).OnTap([this](Point) {
    OpenMenu();
    return true;
  });
  AddLootCounters();
  music_ = Services().soundManager.PlayMusic("combatBGM", kMusicFadeMs);
}

void screenBattle::AddLootCounters() {
  coins_ = AddCounter(view_, RESOURCE_UI_PATH + "loot_coin.png", 24, 106);
  heroes_ = AddCounter(view_, UI_ASSETS_PATH + "spinner/ball5.png", 156, 58);
  fates_ = AddCounter(view_, RESOURCE_UI_PATH + "loot_fate.png", 240, 58);
  // The labels are created empty. In a resumed battle loot_ already holds the saved counts, so
  // they are shown from the start.
  ShowLoot();
}

void screenBattle::ShowLoot() const {
  coins_.Set(std::to_string(loot_.gold));
  heroes_.Set(std::to_string(loot_.petcount));
  fates_.Set(std::to_string(loot_.fatecount));
}

void screenBattle::OpenMenu() {
  const auto& engine = Get<game::Battle>();
  // A tap on the button does nothing up to and including the tutorial's FINAL step, while the
  // engine spins by itself, or while it takes no touches.
  if (TutorialStep() <= TUT_STEP::FINAL || engine.game_IsAutoSpin() || !engine.game_isTouchAllowed()) return;
  auto& menu = Get<battleMenu>();
  menu.RegisterScreen(nullptr, this);
  menu.Init({std::to_string(engine.game_GetCurrentRound()) + "/" + std::to_string(engine.game_GetMaxRound()), title_});
}

void screenBattle::OnEnter(const std::any& /*params*/) {
  Local().PauseCodeTimer();
  // With the idle timer off the device does not go to sleep during long thinking. OnExit turns it
  // on again.
  Platform().native.idleTimer = false;
}

void screenBattle::OnExit() {
  Local().ResumeCodeTimer();
  Platform().native.idleTimer = true;
  // The result scene checks by itself once it has added the loot, which fresh data would already hold; at the title
  // the session is lost, and the next login fetches everything.
  afterExit_.After(0, [this] {
    // The callback runs on afterExit_ and not on scope_, because OnDestroy cancels scope_ and
    // would take this check with it.
    const std::string& next = Platform().scenes.CurrentName();
    if (next != scenes::Loot.name && next != scenes::Title.name) Local().CheckDataStatus();
  });
  // Also when something other than the engine ends the battle, such as a forced return to the title.
  Platform().scenes.RemoveScene(scenes::Battle.name);
  Get<topWidgetGroup>().Show(true);
}

void screenBattle::OnDestroy() {
  // The engine is torn down before the director, the scripts and the scenery that it works with.
  Get<game::Battle>().game_Destroy();
  Get<game::gameNoob>().Stop();
  // The sound settings are shown while the menu's own group is hidden, so cleaning up the menu
  // would not close them.
  if (auto* panel = app_.Find<screen6::SoundSetting>(); panel && panel->IsShown()) panel->OnLeaveTransition();
  scope_.Cancel();
  scenery_.Clear();
  Get<scriptHelper>().unload();
  Get<battleMenu>().CleanUp();
  Get<game::gameEndConfirm>().CleanUp();
  // By its handle, since the channel may have gone on to the lobby's music.
  Platform().audio.Stop(music_);
}

void screenBattle::screenBattle_AdvanceBackground(Callback then) {
  const int round = Get<game::Battle>().game_GetCurrentRound();
  // With three rounds, rounds 1 and 2 get the banner and round 3 the alert. The tutorial instance
  // gets the banner in its last round too.
  if (round >= roundCount_ && instance_ != game::kTutorialInstance) return scenery_.ShowFinalAlert(std::move(then));
  scenery_.ShowRoundBanner(round, roundCount_, std::move(then));
}

void screenBattle::screenBattle_playScript(int round, std::string_view event, Callback then) {
  if (!Get<game::Battle>().game_IsAutoSpin()) return Get<scriptHelper>().play(round, event, std::move(then));
  // Scripts are skipped during auto spin, but the caller still waits for its callback. It comes 1
  // ms later, so that it does not run inside this call, just as when scriptHelper has no line due.
  if (then) scope_.After(1, std::move(then));
}

void screenBattle::screenBattle_ShowBallsLock(bool locked) {
  // Through their group, so that a ball that breaks meanwhile is not faded back in.
  const Group balls = Get<game::Battle>().game_GetDisplayObjects().ballArrayGroup;
  balls.Animate({.time = kLockMs, .alpha = locked ? kLockedAlpha : 1});
}

void screenBattle::screenBattle_UpdateLootInfo(const game::LootDrop& drop) {
  // For coins lootID is the amount, while a pet or a fate counts as one whatever its id. Other
  // types leave the counters as they are.
  if (drop.lootType == "coin") AddTo(loot_.gold, drop.lootID);
  if (drop.lootType == "pet") AddTo(loot_.petcount, 1);
  if (drop.lootType == "fate") AddTo(loot_.fatecount, 1);
  ShowLoot();
}

}  // namespace ui::battle
