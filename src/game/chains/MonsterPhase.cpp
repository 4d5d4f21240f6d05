/*
 * Plans what each live monster does, spreads the actions over time and applies them to the team,
 * the monsters or the board. Run plans and schedules, Handle gives an action its place in the
 * queue, PlayAction carries it out, and Close ends the phase. Delayed actions go through InRound,
 * so they are dropped once their round is over. Hits on the team can set off retaliations, which
 * come back into Run while the first phase is still waiting for its Close.
 */
#include "game/chains/MonsterPhase.hpp"

#include <cmath>

#include "game/chains/Fight.hpp"
#include "game/gameState.hpp"
#include "rules/game/fateskills.hpp"
#include "rules/game/status.hpp"

namespace game::chains {
namespace {

constexpr double kActionMs = 500;
constexpr double kAfterActionsMs = 1000;
constexpr double kBundleStepMs = 1000;
constexpr double kHitLandsMs = 500, kNextHitMs = 250;
constexpr double kDefeatMs = 1000;

}  // namespace

void MonsterPhase::Run(PhaseCause cause) {
  // A hero's skill ends here, with no monster action and no seal counted. A retaliation must not
  // take this way, or it would end a skill that is still being played.
  if (state_.usingSkill && cause != PhaseCause::Retaliation) {
    state_.usingSkill = state_.turnRunning = false;
    return fight_.InputOn();
  }
  // With the round already cleared nothing is planned, but Close is still scheduled, because it
  // resets turnRunning.
  const int actions = state_.roundOpen ? ChooseActions(cause) : 0;
  if (state_.roundOpen) CountSeals();
  if (cause == PhaseCause::Retaliation) return;
  // No action gives 500 ms. Three actions give 500 + 3 * 500 + 1000 = 3000 ms.
  const double length = kActionMs + (actions > 0 ? actions * kActionMs + kAfterActionsMs : 0);
  After(length, [this, cause, round = state_.currentRound] { Close(cause, round); });
}

int MonsterPhase::ChooseActions(PhaseCause cause) {
  const PhaseMoment moment{.opening = cause == PhaseCause::Opening, .now = context_.clock.Now()};
  // Shared, because bundled actions are handled after this method has returned and must go on with
  // the same count.
  const auto playCount = std::make_shared<int>(0);
  int actions = 0;
  for (BattleMonster& monster : state_.monsters) {
    if (!monster.IsLive()) continue;
    for (const auto& [action, placeInBundle] : PlanTurn(state_, monster, moment)) {
      if (action.Acts()) ++actions;
      const auto handle = [this, action = action, playCount] { Handle(action, *playCount); };
      // An action with a place in a bundle is handled later: place 1 waits 1000 ms, and its turn
      // in the queue is added to that.
      placeInBundle ? InRound(*placeInBundle * kBundleStepMs, handle) : handle();
    }
  }
  return actions;
}

void MonsterPhase::Handle(MonsterAction action, int& playCount) {
  if (state_.IsDefeated()) return;
  BattleMonster& monster = state_.MonsterAt(action.slot);
  if (action.actionType == ActionType::monsterBasicAtk || action.actionType == ActionType::monsterConfused) {
    // Worked out when the action is handled, so a change to the attacker during the delay below
    // does not alter it.
    action.dmgDealt = game_CalculateMonsterDamage(monster);
  }
  // Counted up before use, so the first action plays after 500 ms and the second after 1000 ms.
  if (action.Acts()) InRound(++playCount * kActionMs, [this, action] { PlayAction(action); });
  // Apart from the check above: a monster at 0 starts its countdown again even when its action
  // does not act.
  if (monster.HasHP() && monster.currentCD == 0) {
    monster.currentCD = monster.maxCD;
    fight_.monsters.UpdateCDLabels(monster.index);
  }
}

void MonsterPhase::Close(PhaseCause cause, int round) {
  // Comes before the early returns, so that a defeat or a cleared round does not leave the turn
  // running.
  if (cause == PhaseCause::Turn) state_.turnRunning = false;
  if (state_.IsDefeated() || !state_.roundOpen) return;
  // When another round has opened in the meantime, the player's effects are not ticked, but the
  // board is still handed over.
  if (round == state_.currentRound) {
    // The deaths check that is on its way takes over.
    if (state_.game_AreMonstersDead()) return;
    TickPlayerEffects(state_);
    fight_.monsters.ShowStatus();
  }
  fight_.InputOn();
  fight_.Tell(TutorialEvent::onEvaluateMonsterAction);
}

void MonsterPhase::InRound(double ms, platform::Callback step) {
  After(ms, [this, step = std::move(step), round = state_.currentRound] {
    // Both checks are needed: the flag alone would pass again as soon as a later round is open.
    if (state_.roundOpen && round == state_.currentRound) step();
  });
}

void MonsterPhase::Seal(const std::vector<game::Seal>& seals) {
  game_SealPetSkills(state_, seals);
  fight_.team.ShowSeals();
  fight_.monsters.ShowStatus();
  fight_.RefreshHPBar();
}

void MonsterPhase::CountSeals() {
  if (CountSealsDown(state_)) fight_.RefreshHPBar();
  fight_.team.ShowSeals();
}

void MonsterPhase::PlayAction(const MonsterAction& action) {
  const int slot = action.slot;
  const bool plain =
      action.actionType == ActionType::monsterBasicAtk || action.actionType == ActionType::monsterConfused;
  if (!plain) fight_.monsters.ShowSkill(slot, action.skillName);
  // A monsterAttack strikes like a basic attack, but its name is shown first and its damage comes
  // from the plan, not from Handle.
  if (action.actionType == ActionType::monsterBasicAtk || action.actionType == ActionType::monsterAttack) {
    Strike(slot, action.dmgDealt, action.hitsCount);
  } else if (action.actionType == ActionType::monsterConfused) {
    fight_.monsters.Lunge(slot);
    InRound(kHitLandsMs, [this, slot, damage = action.dmgDealt] { HitMonster(slot, damage); });
  } else {
    ChangeBattle(action);
    fight_.monsters.ShowStatus();
  }
}

void MonsterPhase::ChangeBattle(const MonsterAction& action) {
  // Old icons go first, so that an icon added below is not taken away again.
  for (const auto [slot, type] : action.removeEffectTable) state_.MonsterAt(slot).game_RemoveEffectIcon(type);
  // Cases that change the balls break out to the redraw at the end; the others return.
  switch (action.actionType) {
    case ActionType::monsterBuffAtk:
      return state_.MonsterAt(action.slot).AddIcon(EffectType::monsterBuffAtk);
    case ActionType::monsterImmune:
      return state_.MonsterAt(action.slot).AddIcon(EffectType::monsterImmune);
    case ActionType::monsterHeal:
      return fight_.RefreshMonsterBars();
    case ActionType::monsterSeal:
      return Seal(action.sealTable);
    case ActionType::monsterBlind:
      state_.board.game_BlindBallColours();
      break;
    case ActionType::monsterSmudge:
      state_.board.game_SmudgeBallColours();
      break;
    case ActionType::monsterTransform:
      // Colours are switched in pairs, up to the shorter table: three targets and two results make
      // two switches.
      for (std::size_t i = 0; i < std::min(action.targetEleTable.size(), action.resultEleTable.size()); ++i) {
        state_.board.game_SwitchBallColours(action.targetEleTable[i], action.resultEleTable[i], state_.random);
      }
      break;
    default:
      return;
  }
  fight_.board.ShowFaces();
}

void MonsterPhase::Strike(int slot, double damage, int hits) {
  fight_.monsters.Lunge(slot, [this, slot] {
    Play("playerDamage");
    vfx_.showProjectile(fight_.monsters.PlaceOf(slot), view::kPlayerBarCentre, state_.MonsterAt(slot).colourtype, true);
  });
  // The hit has its own timer and does not wait for the lunge, whose callback only plays the sound
  // and the projectile.
  InRound(kHitLandsMs, [this, slot, damage] { HitTeam(slot, damage); });
  // Each further hit starts 250 ms after the one before and deals the full damage. Three hits
  // start at 0, 250 and 500 ms and land at 500, 750 and 1000 ms.
  if (hits > 1) InRound(kNextHitMs, [this, slot, damage, hits] { Strike(slot, damage, hits - 1); });
}

void MonsterPhase::HitMonster(int slot, double damage) {
  const BattleMonster& attacker = state_.MonsterAt(slot);
  if (!attacker.IsLive()) return;
  // The attacker is live and in this list itself, so the list is not empty, and a confused monster
  // may hit itself.
  std::vector<int> live;
  for (const BattleMonster& monster : state_.monsters) {
    if (monster.IsLive()) live.push_back(monster.index);
  }
  BattleMonster& target = state_.MonsterAt(state_.random.Pick(live));
  const Element element = attacker.colourtype;
  const double finalDamage = std::max(0.0, game_CalculatePlayerDamage(state_, target, damage, element));
  target.currentHP -= finalDamage;

  const platform::Point at = fight_.monsters.PlaceOf(target.index);
  fight_.monsters.Shake(slot);
  vfx_.showTextExpandBounce(std::floor(damage), finalDamage, at, EntryOf(element).textColour);
  PlayDamageSound(element);
  fight_.monsters.ShowExplosion(target.index, element);
  fight_.rounds.CheckDeaths(std::nullopt);
}

void MonsterPhase::HitTeam(int slot, double damage) {
  if (state_.IsDefeated()) return;
  damage = DamageAfterDefence(state_, state_.MonsterAt(slot).colourtype, damage);
  // Not cut at 0: a revive asks how much HP there was before the hit.
  state_.hp.currHP -= std::max(0.0, damage);
  // Must come before the defeat check, because it rounds the HP down: 0.4 left becomes 0.
  fight_.RefreshHPBar();
  if (!state_.IsDefeated()) {
    for (const Attack& attack : onRetaliate(state_, slot, damage)) {
      // With this cause the phase that runs now keeps its own Close, and no second one is
      // scheduled.
      fight_.resolution.Resolve({.skillAttacks = {attack}}, PhaseCause::Retaliation);
    }
  } else if (onFateRevive(state_, damage)) {
    fight_.RefreshHPBar();
  } else {
    Defeat();
  }
}

void MonsterPhase::Defeat() {
  fight_.InputOff();
  state_.hp.currHP = 0;
  // The stored battle is cleared at once, not after the delay before the defeat is shown.
  context_.store.clearState();
  After(kDefeatMs, [this] { vfx_.showGameLost(); });
}

}  // namespace game::chains
