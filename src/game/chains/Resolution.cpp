/*
 * Turns damage and heal into timed hits and bars. EndMove collects the ball attacks, the ticks and
 * the heal, and Resolve shows the totals, which is also where a hero's skill and a retaliation
 * come in. A volley without damage goes straight to the monster phase; otherwise PlayHits runs the
 * skill stage, then the ball stage, and asks for the deaths check. The cause is handed along the
 * whole way, because the monster phase depends on it.
 */
#include "game/chains/Resolution.hpp"

#include <cmath>

#include "game/chains/Fight.hpp"

namespace game::chains {
namespace {

constexpr double kAttackerMs = 250, kStageMsPerAttacker = 300;
constexpr double kAfterStagesMs = 300, kBeforeDeathsMs = 1;
constexpr double kGlossMs = 300, kHopMs = 100;
constexpr double kQuickImpactMs = 100;
constexpr double kSpendMs = 1000;

}  // namespace

void Resolution::EndMove() {
  context_.host.screenBattle_ShowBallsLock(true);
  Volley volley = BallVolley(state_);
  volley.skillAttacks = Tick();
  if (state_.healValue > 0) {
    // The multiplier is applied once, here: 50 with a multiplier of 1.25 is 62.5 and heals 62.
    state_.healValue = std::floor(state_.healValue * ComboMultiplier(state_, state_.combo));
    fight_.bar.ShowHeal(state_.healValue);
  }
  // The value stays in the state while it is shown and is taken out only when it takes effect.
  After(kTotalsMs, [this] { ApplyHeal(std::exchange(state_.healValue, 0)); });
  Resolve(std::move(volley), PhaseCause::Turn);
}

std::vector<Attack> Resolution::Tick() {
  const MoveTicks ticks = TickEndOfMove(state_);
  if (ticks.monstersCounted) fight_.monsters.UpdateCDLabels();
  fight_.monsters.ShowStatus();
  if (ticks.healedBySkill) Play("heal");
  if (ticks.healedBySkill || ticks.healedByFate) fight_.RefreshHPBar();
  for (const int petIndex : ticks.readyPets) fight_.ShowPetReady(petIndex);
  return ticks.attacks;
}

void Resolution::Resolve(Volley volley, PhaseCause cause) {
  for (const Attack& attack : volley.skillAttacks) {
    if (attack.damage > 0) fight_.team.ShowDamage(attack.petIndex, attack.damage);
  }
  for (const Attack& attack : volley.ballAttacks) {
    // The raised damage is for the portrait only; the volley keeps the attack as it was.
    fight_.team.ShowDamage(attack.petIndex, RaiseBallHit(state_, attack.damage, volley.move));
  }
  After(kTotalsMs, [this, volley = std::move(volley), cause] {
    if (!volley.HasDamage()) return fight_.monsterPhase.Run(cause);
    PlayHits(volley, cause);
  });
}

void Resolution::ApplyHeal(double heal) {
  state_.Heal(heal);
  fight_.bar.FadeHeal();
  fight_.RefreshHPBar();
}

void Resolution::PlayHits(Volley volley, PhaseCause cause) {
  const double skillsEnd = PlayStage(volley.skillAttacks, volley.move, 0);
  // PlayStage answers a length, not an end. Two skill attacks start at 0 and 250 ms and take 600;
  // three ball attacks then start at 600, 850 and 1100 ms, and the stages end at 1500.
  const double ballsEnd = skillsEnd + PlayStage(volley.ballAttacks, volley.move, skillsEnd);
  After(ballsEnd + kAfterStagesMs, [this, cause] {
    // A retaliation may land in the middle of the player's next cascade.
    if (state_.combo == 0) fight_.RefreshComboCounter();
    After(kBeforeDeathsMs, [this, cause] { fight_.rounds.CheckDeaths(cause); });
  });
}

double Resolution::PlayStage(const std::vector<Attack>& attacks, MoveTotals move, double start) {
  for (const Attack& attack : attacks) {
    After(start, [this, attack, move, round = state_.currentRound] {
      // An attack from a round that has passed must not hit the monsters of the next one.
      if (round == state_.currentRound) PlayAttack(attack, move);
    });
    start += kAttackerMs;
  }
  return kStageMsPerAttacker * static_cast<double>(attacks.size());
}

void Resolution::PlayAttack(Attack attack, MoveTotals move) {
  if (!state_.roundOpen) {
    // Another chain has cleared the round, and no impact will spend this damage.
    state_.PetAt(attack.petIndex).dmgValue = 0;
    return;
  }
  for (Hit& hit : attack.hits) {
    // A hit for which PlayHit gives no damage is not shown.
    if (const std::optional<double> finalDamage = PlayHit(state_, attack, hit, move))
      ShowHit(attack, hit, *finalDamage);
  }
}

void Resolution::ShowHit(const Attack& attack, const Hit& hit, double finalDamage) {
  const int index = attack.petIndex;
  const auto impact = [this, index, hit, finalDamage] { Impact(index, hit, finalDamage); };
  // Poison and retaliation land after 100 ms without an effect on the portrait. Fire shows that
  // effect but has no projectile. Other attacks land after 300 + 100 + 250 = 650 ms.
  if (attack.skillType == EffectType::petPoison || attack.skillType == EffectType::petRetaliate) {
    return After(kQuickImpactMs, impact);
  }
  vfx_.showPetAttack(fight_.team.At(index));
  if (attack.skillType == EffectType::petIgnite) return After(kQuickImpactMs, impact);

  After(kGlossMs, [this, index] { fight_.team.Hop(index, kHopMs); });
  After(kGlossMs + kHopMs, [this, index, slot = hit.slot] {
    vfx_.showProjectile(fight_.team.At(index).at, fight_.monsters.PlaceOf(slot), state_.PetAt(index).colourtype, true);
  });
  After(kGlossMs + kHopMs + kFlightMs, impact);
}

void Resolution::Impact(int petIndex, const Hit& hit, double finalDamage) {
  fight_.team.SpendDamage(petIndex, kSpendMs);
  // The amount in the state is cleared after the same time that the portrait gets for spending it.
  After(kSpendMs, [this, petIndex] { state_.PetAt(petIndex).dmgValue = 0; });

  const platform::Point at = fight_.monsters.PlaceOf(hit.slot);
  fight_.monsters.Shake(hit.slot);
  vfx_.showTextExpandBounce(std::floor(hit.baseDamage), finalDamage, at, EntryOf(hit.element).textColour);
  // Called at the impact and not earlier, so that the bar falls together with the shake and the
  // number.
  fight_.RefreshMonsterBars();
  PlayDamageSound(hit.element);
  fight_.monsters.ShowExplosion(hit.slot, hit.element);
}

}  // namespace game::chains
