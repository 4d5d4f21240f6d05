// The scene in which a monster battle is fought. It starts the engine and owns the rest of the screen: the scenery, the
// dialogues, the loot counters, the menu button and the music. It is made anew for every battle.
#pragma once

#include "game/BattleHost.hpp"
#include "platform/Audio.hpp"
#include "platform/Scenes.hpp"
#include "ui/Frame.hpp"
#include "ui/battle/Scenery.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"

namespace game {
struct BattlePorts;
struct SavedBattle;
}  // namespace game

namespace ui::battle {

struct NewBattle;

class screenBattle : public Module,
                     public platform::Scene,
                     public Container,
                     public game::BattleHost,
                     public Bars<screenBattle>,
                     public Tutorial<screenBattle>,
                     public Records<screenBattle> {
 public:
  explicit screenBattle(App& app);

  void OnCreate(const Group& view, const std::any& params) override;
  void OnEnter(const std::any& params) override;
  void OnExit() override;
  void OnDestroy() override;
  Group GetGroup() const override { return view_; }
  void SetCurrentFrame(Frame& /*frame*/) override {}

  void screenBattle_AdvanceBackground(Callback then) override;
  /// The tutorial also asks for "tutorial" and "tutorialCont".
  void screenBattle_playScript(int round, std::string_view event, Callback then) override;
  void screenBattle_ShakeBackground() override { scenery_.Shake(); }
  void screenBattle_ShowBallsLock(bool locked) override;
  void screenBattle_UpdateLootInfo(const game::LootDrop& drop);
  game::LootCounters screenBattle_GetLootInfo() const override { return loot_; }

 private:
  game::BattlePorts Ports();
  void Start(const NewBattle& battle);
  void Resume(const game::SavedBattle& loadedstate);
  void BuildScreen();
  void AddLootCounters();
  void ShowLoot() const;
  void OpenMenu();

  Scenery scenery_;
  Scope scope_;
  /// Outlives the scene.
  Scope afterExit_;
  Group view_;
  std::string instance_, title_;
  int roundCount_ = 0;
  game::LootCounters loot_;
  Label coins_, heroes_, fates_;
  platform::Voice music_;
};

}  // namespace ui::battle
