/*
 * Leads a touch on a portrait through the cooldown check, the question, the confirmation and the
 * banner to the skill's effect. Ask sets usingSkill and locks the board. Finish undoes both after
 * a refusal, a declined question or a skill without damage, while a skill with damage leaves that
 * to the chain that Strike starts. The rules change the state in Use, before the banner, and
 * PlayResult shows the outcome after it.
 */
#include "game/chains/Cast.hpp"

#include "game/SkillDialogs.hpp"
#include "game/chains/Fight.hpp"

namespace game::chains {
namespace {

constexpr double kRefillMs = 500;

}  // namespace

void Cast::OnPortraitTouch(int petIndex, platform::Phase phase) {
  const BattlePet& pet = state_.PetAt(petIndex);
  if (!state_.touchAllowed || pet.IsSealed()) return;
  if (pet.CD != 0) {
    if (phase == platform::Phase::Began || phase == platform::Phase::Moved) ShowCooldown(pet);
  } else if (phase == platform::Phase::Ended && !state_.holdingMove) {
    Ask(pet);
  }
}

void Cast::ShowCooldown(const BattlePet& pet) const { context_.dialogs.ShowCooldown(pet); }

void Cast::Ask(const BattlePet& pet) {
  // Set before InputOff, which reads it to leave the balls bright.
  state_.usingSkill = true;
  fight_.InputOff();
  context_.dialogs.Ask(pet, fight_.scope.Guard([this, index = pet.index] { OnConfirm(index); }),
                       fight_.scope.Guard([this] { Finish(); }));
  Play("skillActivate");
}

void Cast::OnConfirm(int petIndex) {
  context_.dialogs.CloseQuestion();
  BattlePet& pet = state_.PetAt(petIndex);
  // The monsters' last actions go on behind the dialog; a new round that opened there has dropped the question.
  if (state_.IsDefeated() || !state_.roundOpen || !state_.usingSkill || pet.IsSealed()) return Finish();

  const Availability status = checkPetSkillAvailable(state_, pet);
  if (!status.refusal.empty()) {
    context_.dialogs.Refuse(status.refusal);
    return Finish();
  }
  for (const int spent : status.spentPets) vfx_.hidePetReady(fight_.team.At(spent));
  Use(pet);
}

void Cast::Use(BattlePet& pet) {
  // Without a result the cooldown is not restarted, so pet.CD stays at 0.
  const std::optional<PetSkillResult> result = processPetSkill(state_, pet);
  if (!result) return Finish();
  if (result->type == EffectType::petReset) fight_.cascade.StartWithRefill();
  pet.CD = pet.maxCD;

  vfx_.hidePetReady(fight_.team.At(pet.index));
  fight_.board.ShowFaces();
  fight_.monsters.ShowStatus();
  fight_.team.ResetDamageNumbers();
  Play("skillCast");
  vfx_.showPetSkill(fight_.team.At(pet.index));
  // The result is copied into the step, since the local one is gone when the banner ends.
  After(vfx_.getPetSkillDelay(), [this, index = pet.index, result = *result] { PlayResult(index, result); });
  fight_.Tell(TutorialEvent::onSkillActivate);
}

void Cast::PlayResult(int petIndex, const PetSkillResult& result) {
  using enum EffectType;
  if (result.type == petHeal) Play("heal");
  if (result.type == petHeal || result.type == petLeech || result.type == petSacrifice) fight_.RefreshHPBar();
  if (result.type == petDelay) fight_.monsters.UpdateCDLabels();
  // An effect that has ended during the banner would leave its icon for good.
  for (BattleMonster& monster : state_.monsters) {
    if (monster.IsLive() && state_.Has(result.type)) monster.AddIcon(result.type);
  }
  fight_.monsters.ShowStatus();
  result.arrayBaseDmg ? Strike(petIndex, result) : Finish();
}

void Cast::Strike(int petIndex, const PetSkillResult& result) {
  const Attack attack = SkillAttack(state_.PetAt(petIndex), result);
  // The cause Turn together with usingSkill makes MonsterPhase::Run hand the board back without
  // letting the monsters act, so Finish is not called here.
  fight_.resolution.Resolve({.skillAttacks = {attack}}, PhaseCause::Turn);
  // Balls are broken and refilled only when the attack has hits and the skill found balls.
  if (attack.hits.empty() || result.ballsFoundTable.empty()) return;
  for (const Cell cell : result.ballsFoundTable) fight_.BreakBall(cell, BreakKind::Plain);
  After(kRefillMs, [this] { fight_.cascade.Refill(); });
}

void Cast::Finish() {
  state_.usingSkill = false;
  fight_.InputOn();
}

}  // namespace game::chains
