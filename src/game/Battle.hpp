// The battle engine as the rest of the game sees it. It lives for the whole run and fights one battle at a time;
// between battles the operations that need one do nothing.
#pragma once

#include <memory>
#include <optional>

#include "game/BattleContext.hpp"
#include "game/SkillDialogs.hpp"
#include "protocol/battle.hpp"
#include "rules/game/BattleState.hpp"
#include "rules/game/SavedBattle.hpp"
#include "ui/Module.hpp"
#include "ui/SceneId.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace game {

class BattleDirector;
class BattleEffects;
class BattleHost;
namespace chains {
struct Fight;
}

constexpr std::string_view kTutorialInstance = "normal_000";

/// They must outlive the battle.
struct BattlePorts {
  BattleHost& host;
  BattleEffects& effects;
  /// Used in a tutorial battle only.
  BattleDirector* director = nullptr;
};

/// The parameters of the result scene.
struct LootSceneParams {
  /// The reply's `loottable`; empty when the server refused the battle's end.
  protocol::VictoryLoot loot;
  std::optional<utils::AllyRecord> ally;
  bool isEntrust = false;
  /// Set when the server refused the battle's end: the `reason` that it gave, if any.
  std::optional<std::string> refusal;
};

/// The skill's dialogs are the engine's own: it closes them when the battle ends.
class Battle : public ui::Module,
               private SkillDialogs,
               public ui::Requests<Battle>,
               public ui::Dialogs<Battle>,
               public ui::Records<Battle> {
 public:
  explicit Battle(App& app);
  ~Battle() override;

  /// Builds a battle, locked until game_Start. It reads `Instance_Balls`, `Instance_ID` for the effects and `Battle_ID`
  /// for the saves, and the last two again for each request.
  void game_Init(BattleSetup setup, const BattlePorts& ports);
  /// Rebuilds an interrupted battle, locked until game_Resume.
  void game_ReInit(const SavedBattle& loadedstate, const BattlePorts& ports);
  DisplayObjects game_GetDisplayObjects() const;
  void game_Start();
  void game_Resume();

  /// Gives the battle up.
  void game_Quit();
  /// Without giving up, it is the refusal to continue after a defeat.
  void game_RequestLose(bool giveUp = false);
  void game_RequestLoot();
  void game_EntrustRequestLoot() { game_RequestLoot(); }
  /// Both tear the battle down and remove its scene.
  void game_GotoMainScene();
  void game_GotoLootScene();
  void game_Destroy();

  /// For reading: the rest of the game changes the battle through the operations here.
  const BattleState& State() const { return state_; }
  bool game_isTouchAllowed() const { return state_.touchAllowed; }
  bool game_IsAutoSpin() const { return state_.carried.autoSpin; }
  int game_GetCurrentRound() const { return state_.currentRound; }
  int game_GetMaxRound() const { return static_cast<int>(state_.rounds.size()); }
  PlayerHP game_GetPlayerHPData() const { return state_.hp; }
  std::vector<BattlePet>& game_GetPets() { return state_.pets; }
  Monsters& game_GetMonsters() { return state_.monsters; }
  Board& game_GetBallArray() { return state_.board; }

  void game_SetAutoSpinEntrust(bool on) { state_.carried.entrust = on; }
  void game_SetBallBoundaries(platform::Box boundaries = kWholeBoard) { state_.boundaries = boundaries; }
  void game_TurnOffInput();
  void game_TurnOnInput(InputMode mode = InputMode::None);
  void game_UpdateMonstersCDLabel();
  /// Redraws nothing.
  void game_SetPlayerCurrentHP(double value) { state_.game_SetPlayerCurrentHP(value); }
  void game_UpdateHPBar();
  void game_PetCDReady(const BattlePet& pet);

  /// The steps of a paid continue, which the defeat takes in turn.
  void game_RemoveSealsOnGameLostResume();
  void game_RemovePetHealOnGameLostResume();
  /// Also hides the turns of the attack buff.
  void game_RemovePetCDBuffAtkOnGameLostResume();
  void game_RemovePetRegBuffAtkOnGameLostResume();
  void game_SaveStateOnGameLostResume();

 private:
  void SetUp(BattleSetup setup, std::vector<int> instanceBalls);
  void Build(const BattlePorts& ports);
  /// The battle that the requests name, as `Instance_ID` and `Battle_ID` hold it now.
  protocol::BattleRequest Mission() const;
  /// An error that the client handles itself ends a request without a reply, and would leave a locked battle with no
  /// way out; so any touch sends it again, made afresh.
  template <protocol::Operation Op>
  void SendUntilAnswered(std::function<typename Op::Request()> request, bool alwaysRetry, core::OnAnswer<Op> onAnswer);
  void ReportVictory();
  void OnVictoryReply(const protocol::AnswerOf<protocol::EndBattle>& answer);
  void TakeEnergy(const protocol::Stamina& stamina);
  void Leave(ui::SceneVisit visit);

  void ShowCooldown(const BattlePet& pet) override;
  void Ask(const BattlePet& pet, platform::Callback onConfirm, platform::Callback onCancel) override;
  void CloseQuestion() override;
  void Refuse(std::string_view key) override;

  BattleState state_;
  protocol::VictoryLoot loot_;
  std::optional<std::string> refusal_;
  bool won_ = false;
  std::unique_ptr<chains::Fight> fight_;
};

}  // namespace game
