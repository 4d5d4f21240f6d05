#include "game/Battle.hpp"

#include "core/Services.hpp"
#include "core/httpHandler/Operations.hpp"
#include "game/chains/Fight.hpp"
#include "game/gameState.hpp"
#include "platform/Platform.hpp"
#include "protocol/battle.hpp"
#include "rules/game/lineup.hpp"
#include "rules/game/petskills.hpp"
#include "rules/game/status.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Scenes.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/PanelNoticeSmall.hpp"
#include "ui/common/PetSkillCD.hpp"
#include "ui/common/PetSkillConfirm.hpp"

namespace game {
namespace {

constexpr double kSceneFadeMs = 400;

}  // namespace

Battle::Battle(App& app) : Module(app) {}

Battle::~Battle() = default;

void Battle::game_Init(BattleSetup setup, const BattlePorts& ports) {
  SetUp(std::move(setup), Globals().Instance_Balls);
  state_.tutorial =
      ports.director && state_.setup.instanceID == kTutorialInstance && state_.setup.battleSetup.size() == 1;
  if (state_.tutorial) {
    ports.director->load();
    ports.director->setNewBalls(state_.board);
  }
  Build(ports);
  // The stamina is paid, and the opening dialogue can take long.
  fight_->rounds.Save();
}

void Battle::game_ReInit(const SavedBattle& loadedstate, const BattlePorts& ports) {
  SetUp(loadedstate.setup, loadedstate.instanceBalls);
  Restore(state_, loadedstate);
  Build(ports);
  if (!loadedstate.petSealStates.empty()) fight_->monsterPhase.Seal(loadedstate.petSealStates);
}

void Battle::SetUp(BattleSetup setup, std::vector<int> instanceBalls) {
  game_Destroy();
  loot_ = {};
  refusal_.reset();
  won_ = false;
  state_.random.Seed(Random().Between(0, std::numeric_limits<int>::max() - 1));
  SetUpBattle(state_, Data(), std::move(setup), std::move(instanceBalls), Player().pvp_rank);
}

void Battle::Build(const BattlePorts& ports) {
  ports.effects.load();
  const BattleContext context{.state = state_,
                              .host = ports.host,
                              .effects = ports.effects,
                              .director = state_.tutorial ? ports.director : nullptr,
                              .dialogs = *this,
                              .store = Get<gameState>(),
                              .battleID = Globals().Battle_ID,
                              .sounds = Services().soundManager,
                              .scheduler = Scheduler(),
                              .clock = Platform().clock,
                              .random = Random(),
                              .stage = Stage(),
                              .data = Data(),
                              .resources = Platform().resources,
                              .player = Player(),
                              .decorations = uiUtils()};
  fight_ = std::make_unique<chains::Fight>(context, [this] { ReportVictory(); });
  fight_->RefreshHPBar();
  fight_->rounds.Build();
  fight_->InputOff();
}

DisplayObjects Battle::game_GetDisplayObjects() const { return fight_ ? fight_->Groups() : DisplayObjects(); }

void Battle::game_Start() {
  if (!fight_) return;
  // There is nothing to fight, or nobody to fight it.
  if (state_.rounds.empty() || state_.IsDefeated()) return game_Quit();
  fight_->rounds.Start();
}

void Battle::game_Resume() {
  if (fight_) fight_->rounds.Resume();
}

void Battle::game_TurnOffInput() {
  if (fight_) fight_->InputOff();
}

void Battle::game_TurnOnInput(InputMode mode) {
  if (fight_) fight_->InputOn(mode);
}

void Battle::game_UpdateMonstersCDLabel() {
  if (fight_) fight_->monsters.UpdateCDLabels();
}

void Battle::game_UpdateHPBar() {
  if (fight_) fight_->RefreshHPBar();
}

void Battle::game_PetCDReady(const BattlePet& pet) {
  if (fight_) fight_->ShowPetReady(pet.index);
}

void Battle::game_RemoveSealsOnGameLostResume() {
  if (!fight_ || !LiftSeals(state_)) return;
  fight_->team.ShowSeals();
  fight_->RefreshHPBar();
}

void Battle::game_RemovePetHealOnGameLostResume() { RemoveEffects(state_.playerEffects, {EffectType::petHeal}); }

void Battle::game_RemovePetCDBuffAtkOnGameLostResume() {
  RemoveEffects(state_.playerEffects, {EffectType::petCDBuffAtk});
  state_.counters.buffAtk = 0;
  if (fight_) fight_->monsters.ShowStatus();
}

void Battle::game_RemovePetRegBuffAtkOnGameLostResume() {
  RemoveEffects(state_.playerEffects, {EffectType::petRegBuffAtk});
}

void Battle::game_SaveStateOnGameLostResume() {
  if (fight_) fight_->rounds.Save();
}

protocol::BattleRequest Battle::Mission() const {
  return {.instance = Globals().Instance_ID, .battle = Globals().Battle_ID};
}

template <protocol::Operation Op>
void Battle::SendUntilAnswered(std::function<typename Op::Request()> request, bool alwaysRetry,
                               core::OnAnswer<Op> onAnswer) {
  const ui::Object catcher = fight_->comboCounter.AddCover();
  // The answer's handler and the sending name each other; the handler holds it weakly, the cover's touch strongly.
  const auto send = std::make_shared<platform::Callback>();
  const core::OnAnswer<Op> answered =
      fight_->scope.Guard([this, catcher, retry = std::weak_ptr(send),
                           onAnswer = std::move(onAnswer)](const protocol::AnswerOf<Op>& answer) {
        // A lost one leaves the cover. The touch that closes the notice shown for it (the network's, or the one that
        // tells the player to wait for a new login) sends the request again, as soon as nothing else is in flight; so
        // does any touch on the cover after it.
        if (answer.Lost()) {
          if (const auto again = retry.lock()) {
            Get<ui::noticeFrame>().AfterItCloses([this, again] { Services().HttpHandler.WhenFree(*again); });
          }
          return;
        }
        catcher.Remove();
        onAnswer(answer);
      });
  *send = fight_->scope.Guard([=, this, request = std::move(request)] {
    if (catcher) core::Send<Op>(Services().HttpHandler, Local(), request(), answered, alwaysRetry);
  });
  catcher.OnTouch([send](const ui::Touch&) {
    (*send)();
    return false;
  });
  Services().HttpHandler.WhenFree(*send);
}

void Battle::ReportVictory() {
  won_ = true;
  Local().HoldChecks(true);
  const auto request = [this] {
    protocol::EndBattle::Request request{Mission()};
    request.secret = {utils::VictoryDigest(Services().gameConfig.SECRET_KEY, request.instance, request.battle)};
    return request;
  };
  SendUntilAnswered<protocol::EndBattle>(
      request, /*alwaysRetry=*/true,
      [this](const protocol::AnswerOf<protocol::EndBattle>& answer) { OnVictoryReply(answer); });
}

void Battle::OnVictoryReply(const protocol::AnswerOf<protocol::EndBattle>& answer) {
  // Not at the last blow: a kill before the server has heard of it would leave nothing to resume.
  Get<gameState>().clearState();
  Local().HoldChecks(false);
  Local().AwaitWinnings();
  if (!answer.Succeeded()) {
    refusal_ = answer.Refused().reason;
    // An earlier try, whose reply was lost, may have been paid.
    Resynchronize<protocol::FateCategory, protocol::PetCategory, protocol::PlayerCategory,
                  protocol::FragmentCategory>();
    return fight_->context.effects.showGameWon();
  }
  loot_ = answer->loottable;
  TakeEnergy(answer->stamina.value);
  if (answer->mobilepoint) Player().mobilepoint = *answer->mobilepoint;
  state_.carried.entrust ? fight_->context.effects.showGameWonWithEntrust() : fight_->context.effects.showGameWon();
}

void Battle::TakeEnergy(const protocol::Stamina& stamina) {
  Player().TakeEnergy(stamina.energy, stamina.energyupdatetime);
}

void Battle::game_Quit() {
  // A retaliation may have won the battle behind the pause menu, and the server pays for it.
  if (!fight_ || won_) return;
  // What is still playing must neither open the board nor save the battle again.
  state_.roundOpen = false;
  fight_->InputOff();
  fight_->scope.Cancel();
  Get<gameState>().clearState();
  game_RequestLose(true);
}

void Battle::game_RequestLose(bool giveUp) {
  if (!fight_) return;
  const auto onAnswer = [this, giveUp](const protocol::AnswerOf<protocol::LoseBattle>& answer) {
    if (answer.Lost()) return;
    // A start takes no stamina from the game's copy, so after a defeat too only this reply tells what is left.
    if (answer.Succeeded()) TakeEnergy(*answer);
    if (!giveUp) {
      game_SetAutoSpinEntrust(false);
      return fight_->context.effects.hideGameLost();
    }
    game_GotoMainScene();
  };
  const auto request = [this] { return Mission(); };
  if (giveUp) return SendUntilAnswered<protocol::LoseBattle>(request, /*alwaysRetry=*/false, onAnswer);
  // Should this fail, the defeat's cat offers the choice again.
  Services().HttpHandler.WhenFree(
      fight_->scope.Guard([=, this] { Post<protocol::LoseBattle>(request(), fight_->scope.Guard(onAnswer)); }));
}

void Battle::game_RequestLoot() {
  if (fight_) fight_->context.effects.hideGameWon();
}

void Battle::game_GotoMainScene() {
  Leave({ui::scenes::BattleTab, {.after_battle = true}});
  Get<ui::btmOverlay>().Show(true);
}

void Battle::game_GotoLootScene() {
  Leave({ui::scenes::Loot, {loot_, state_.setup.allyData, state_.carried.entrust, refusal_}});
}

void Battle::Leave(ui::SceneVisit visit) {
  game_Destroy();
  Player().instanceid.clear();
  Platform().scenes.GotoScene(visit.Name(), {platform::SceneEffect::Fade, kSceneFadeMs, std::move(visit).TakeParams()});
  Platform().scenes.RemoveScene(ui::scenes::Battle.name);
  Services().soundManager.PlayMusic("uiBGM");
}

void Battle::game_Destroy() {
  // Left before the victory's reply came: nothing waits for it any more.
  Local().HoldChecks(false);
  if (!fight_) return;
  BattleEffects& effects = fight_->context.effects;
  fight_.reset();
  effects.destroy();
  Get<ui::confirmUseSkill>().CleanUp();
  Get<ui::petSkillCDFrame>().Hide();
  state_ = {.carried = state_.carried};
}

void Battle::ShowCooldown(const BattlePet& pet) {
  Get<ui::petSkillCDFrame>().Show({.petName = Pets().GetPetName(pet.id),
                                   .petElement = Text("element_" + utils::Lower(Pets().GetPetAttribute(pet.id))),
                                   .petType = Text("pettype_" + utils::Lower(pet.petType)),
                                   .skillName = getPetSkillName(Data().PetSkills(), pet.skillID),
                                   .petCD = pet.CD,
                                   .petMaxCD = pet.maxCD});
}

void Battle::Ask(const BattlePet& pet, platform::Callback onConfirm, platform::Callback onCancel) {
  auto& dialog = Get<ui::confirmUseSkill>();
  dialog.SetConfirmCallBack(std::move(onConfirm));
  dialog.SetCancelCallBack(std::move(onCancel));
  dialog.Init({getPetSkillName(Data().PetSkills(), pet.skillID), getPetSkillDesc(Data().PetSkills(), pet.skillID)});
}

void Battle::CloseQuestion() { Get<ui::confirmUseSkill>().OnLeaveTransition(); }

void Battle::Refuse(std::string_view key) { Notice(Text(key)); }

}  // namespace game
