/*
 * Shows a round as a queue of small steps in steps_. PlanTurn and its helpers only append to the
 * queue; nothing appears until PlayRoundVisual sets decCoCount going. A step that starts an
 * animation counts it with incCoCount, and the queue moves on when pending_ is back at 0. Since
 * steps run later than they are planned, they hold copies of the round's data and references only
 * to the two sides.
 */
#include "game_pvp/pvp_visual.hpp"
#include "rules/game_pvp/pvpSideeffects.hpp"

namespace game_pvp {
namespace {

using platform::Callback;

// A ball's frame number doubles as its element, so the result is the pets of that colour, or none.
// The list comes by value because it is cut down in place.
std::vector<Portrait> CalculateBallBreakTargets(int colour, std::vector<Portrait> portraits) {
  std::erase_if(portraits, [&](const Portrait& portrait) { return portrait.eleType != colour; });
  return portraits;
}

void Heal(PlayerBar& bar, double amount) {
  bar.RollHeal(amount);
  bar.updateHPBar(amount);
}

}  // namespace

void pvp_visual::PlayRoundVisual(Callback callback, const PvPRoundRecord& round) {
  constexpr double kBetweenTurnsMs = 500, kAfterRoundMs = 300;
  if (!playing_) return;
  ++round_;
  ShowRoundLabel();

  PlanTurn(side1_, side2_, round.team1);
  ThenWaitScaled(kBetweenTurnsMs);
  PlanTurn(side2_, side1_, round.team2);
  Then([=, this] {
    // This pause is not counted, since no step follows it, and it does not shrink with the speed.
    // A skip may fall within it, hence the second look at playing_.
    scope_.After(kAfterRoundMs, [=, this] {
      if (playing_) callback();
    });
  });
  // A round dropped midway can leave a count behind, which would hold this queue up for good. The
  // call then finds 0, stays at 0 and runs the first step.
  pending_ = 0;
  decCoCount();
}

void pvp_visual::ThenWaitScaled(double ms) {
  // The speed is read as the wait begins: 500 ms take about 167 at speed 3.
  Then([=, this] { animationResumeIn(ms * SpeedFactor()); });
}

// The returned callback must be called exactly once. Without the call the round stands still, and
// a second call would let the next step start too early.
Callback pvp_visual::incCoCount() {
  ++pending_;
  return [this] { decCoCount(); };
}

void pvp_visual::decCoCount() {
  pending_ = std::max(0, pending_ - 1);
  // Steps that count nothing run straight on in this loop; one that counts an animation ends it
  // until the last callback comes in.
  while (pending_ == 0 && !steps_.empty()) {
    // Taken off the queue before it runs, so that a step may append to steps_ or clear it without
    // destroying itself.
    const Callback step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }
}

void pvp_visual::DropRoutine() {
  playing_ = false;
  steps_.clear();
}

void pvp_visual::PlanTurn(Side& actor, Side& enemy, const PvPTurnRecord& turn) {
  const PvPAttackRecord attack = turn.DmgTable.value_or(PvPAttackRecord());
  Then([=, this, &actor, &enemy] {
    // Set when the turn is shown, because both turns of a round are planned before either is seen.
    enemy.revivePending = attack.enemyRevive;
    ProcessSideEffects(actor, turn);
    if (attack.healOnStart > 0) Heal(actor.bar, attack.healOnStart);
  });
  if (turn.SkillVisual) {
    SkillEffect(actor, enemy, *turn.SkillVisual);
    Then([&enemy] { ReviveIfDue(enemy); });
  }
  // A turn without balls ends after its side effects and skill.
  if (!turn.RandomedBalls) return;
  PlanRoll(actor, *turn.RandomedBalls, attack);
  PlanAttacks(actor, enemy, attack);
}

void pvp_visual::ProcessSideEffects(Side& side, const PvPTurnRecord& turn) {
  for (const PvPSideEffect& effect : turn.RemoveSideEffects) {
    // extract gives an empty handle for a kind that has no icon, and that removal is passed over.
    if (const auto icon = side.icons.extract(effect.type)) icon.mapped().Remove();
  }
  if (turn.DmgTable && turn.DmgTable->dotDamage > 0) side.bar.updateHPBar(-turn.DmgTable->dotDamage, {}, true);
}

void pvp_visual::SkillEffect(Side& actor, Side& enemy, const PvPSkillVisual& skill) {
  constexpr double kLongMs = 1000, kShortMs = 500, kDelayHideMs = 3000;
  // Pet indexes count from 1, and at() throws for one outside the row.
  const Portrait caster = actor.portraits.at(skill.from.index - 1);
  const auto heal = [&actor, amount = skill.healHP] { Heal(actor.bar, amount); };
  const auto strike = [=, this, &actor, &enemy] {
    // Every enemy portrait is hit in the picture, but the damage leaves the shared bar once.
    for (const Portrait& target : enemy.portraits) effects_.showPetAttackVFX(caster, target, actor.team, SpeedFactor());
    enemy.bar.updateHPBar(-skill.realdmg);
  };

  Then([=, this, &actor] { effects_.showPetSkillIntro(actor.team, skill.from, SpeedFactor(), incCoCount()); });
  // The gloss is not counted, so the skill's own effect starts along with it.
  Then([=, this] { effects_.showPetPortraitGloss(caster); });
  switch (skill.type) {
    case SkillKind::petAttack:
    case SkillKind::petRandom:
    case SkillKind::petHpScaleAtk:
    case SkillKind::petHpPercentAtk:
      Then(strike);
      return ThenWaitScaled(kLongMs);
    case SkillKind::petHeal:
      Then(heal);
      return ThenWaitScaled(kLongMs);
    case SkillKind::petLeech:
      Then(strike);
      ThenWaitScaled(kShortMs);
      Then(heal);
      return ThenWaitScaled(kShortMs);
    case SkillKind::petDelay:
      Then([=, this, &actor, target = enemy.portraits.at(skill.targetIndex - 1)] {
        effects_.showPetAttackVFX(caster, target, actor.team, SpeedFactor());
        effects_.addExpand(target.damageField, {skill.duration, "CD+", true, kDelayHideMs});
      });
      return ThenWaitScaled(kShortMs);
    case SkillKind::SideEffect:
      Then([this, &actor, &enemy, kind = skill.effect.type] {
        addEffectIcon(pvpSideeffects::IsHostile(kind) ? enemy : actor, kind);
      });
      return ThenWaitScaled(kShortMs);
  }
}

void pvp_visual::PlanRoll(Side& actor, const Balls& balls, const PvPAttackRecord& attack) {
  constexpr double kNumbersMs = 500, kNumbersHideMs = 1000;
  Then([=, this, &actor] { Spin(actor.reel, balls); });
  Then([this, &actor] {
    // The cells are asked for within the step, once the spin has settled them. Each break is
    // counted, so the numbers wait for the last one.
    for (const platform::Sprite& cell : actor.reel.LockedCells()) {
      effects_.showBallBreakVFX(cell, CalculateBallBreakTargets(cell.Frame(), actor.portraits), SpeedFactor(),
                                incCoCount());
    }
  });
  Then([=, this, &actor] {
    for (std::size_t n = 0; n < attack.displayDamage.size(); ++n) {
      if (attack.displayDamage[n] <= 0) continue;
      effects_.addExpand(actor.portraits[n].damageField, {.to = attack.displayDamage[n], .hideTime = kNumbersHideMs});
    }
    if (attack.healValue > 0) actor.bar.RollHeal(attack.healValue);
    animationResumeIn(kNumbersMs);
  });
  Then([&actor, heal = attack.healValue] { actor.bar.updateHPBar(heal); });
}

void pvp_visual::Spin(Reel& reel, const Balls& balls) {
  reel.pvpStartSpin(balls);
  // EachFrame returns the task only after its callback has been made, so the callback reaches it
  // through this shared holder in order to cancel it.
  const auto frames = std::make_shared<platform::Task>();
  *frames = scope_.EachFrame([this, &reel, frames, done = incCoCount(), last = scope_.Milliseconds()]() mutable {
    const double now = scope_.Milliseconds();
    if (reel.Spinning()) return reel.Advance(now - std::exchange(last, now), speed_, Random());
    // Cancelled before done, which may run the following steps at once.
    frames->Cancel();
    done();
  });
}

void pvp_visual::PlanAttacks(Side& actor, Side& enemy, const PvPAttackRecord& attack) {
  constexpr double kShotMs = 200;
  std::vector<std::size_t> attackers;
  for (std::size_t n = 0; n < attack.displayDamage.size(); ++n) {
    if (attack.displayDamage[n] > 0) attackers.push_back(n);
  }
  Random().Shuffle(attackers);

  double total = 0;
  for (const std::size_t n : attackers) {
    const Portrait attacker = actor.portraits[n], target = Random().Pick(enemy.portraits);
    // Running total for the bar: hits of 30 and 20 pass 30 and then 50. Each step captures the
    // value as it stands here.
    total += attack.realDamage[n];
    Then([=, this, &actor] { effects_.showPetAttackVFX(attacker, target, actor.team, SpeedFactor()); });
    ThenWaitScaled(kShotMs);
    Then([=, this, &enemy] {
      // The counter-shot is drawn after each attack, while its damage is taken once, in the last
      // step.
      if (attack.retaliateDmg > 0) effects_.showPetAttackVFX(target, attacker, enemy.team, SpeedFactor());
      enemy.bar.updateHPBar(-attack.realDamage[n], total);
    });
  }
  Then([=, &actor, &enemy] {
    if (attack.retaliateDmg > 0) actor.bar.updateHPBar(-attack.retaliateDmg);
    if (attack.myRevive) actor.bar.PlayerRevive();
    ReviveIfDue(enemy);
  });
}

void pvp_visual::ReviveIfDue(Side& side) {
  // The flag is spent only if the bar is down, so a skill that leaves the side standing keeps the
  // revival for the attacks that follow.
  if (side.bar.Down() && std::exchange(side.revivePending, false)) side.bar.PlayerRevive();
}

}  // namespace game_pvp
