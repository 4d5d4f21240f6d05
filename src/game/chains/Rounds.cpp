/*
 * Leads a battle through its rounds. Start or Resume brings the monsters on and opens the board.
 * From then on CheckDeaths drives the course: it buries the fallen and, once no monster lives,
 * calls Clear, which goes to Win after the last round or through Next and Begin to a new one. The
 * steps are chained by timers and host callbacks, while roundOpen in the shared state tells
 * whether a round is running.
 */
#include "game/chains/Rounds.hpp"

#include "game/chains/Fight.hpp"
#include "game/gameState.hpp"
#include "rules/game/lineup.hpp"
#include "rules/game/status.hpp"

namespace game::chains {
namespace {

constexpr double kEntranceStepMs = 500;
constexpr double kBossEntranceMs = 500;
constexpr double kDeathsMs = 500, kDeathMsPerSlot = 150;
constexpr double kBeforeNextRoundMs = 500;

}  // namespace

void Rounds::Build() {
  BuildRound(state_);
  fight_.monsters.BuildRound();
}

void Rounds::Save() const {
  context_.store.saveState(SavedBattle::Of(state_, context_.battleID, context_.host.screenBattle_GetLootInfo()));
}

void Rounds::PlayScript(std::string_view event, platform::Callback then) const {
  context_.host.screenBattle_playScript(state_.currentRound, event, fight_.scope.Guard(std::move(then)));
}

void Rounds::Start() {
  Save();
  After(BringMonstersIn(), [this] {
    // The tutorial skips the opening phase and leaves the input alone; the director, told of the
    // start, turns it on.
    if (!state_.tutorial) return PlayScript("encounter", [this] { OpenFirst(); });
    state_.roundOpen = true;
    state_.carried.autoSpin = false;
    fight_.Tell(TutorialEvent::onGameStart);
  });
}

void Rounds::Resume() {
  for (const BattleMonster& monster : state_.monsters) {
    if (monster.IsLive()) fight_.monsters.ShowAtOnce(monster.index);
  }
  After(0, [this] { OpenFirst(); });
}

double Rounds::BringMonstersIn() {
  const bool boss = state_.IsLastRound() && !state_.tutorial;
  const bool alone = state_.game_GetMonstersAliveCount() == 1;
  // The answer is the sum of the start times: three live monsters start at 0, 500 and 1000 ms,
  // which makes 1500, and a single one gives 0.
  double start = 0, wait = 0;
  for (const BattleMonster& monster : state_.monsters) {
    if (!monster.IsLive()) continue;
    fight_.monsters.Enter(monster.index, start + (boss ? kBossEntranceMs : 0));
    if (boss) {
      After(start, [this, alone, slot = monster.index] {
        fight_.monsters.ShowBossEntrance(slot, alone);
        Play("bossAppear");
        context_.host.screenBattle_ShakeBackground();
      });
    }
    wait += start;
    start += kEntranceStepMs;
  }
  return wait;
}

/// The board opens while the monsters' opening actions still play.
void Rounds::Open() {
  state_.roundOpen = true;
  fight_.monsterPhase.Run(PhaseCause::Opening);
}

void Rounds::OpenFirst() {
  Open();
  fight_.reel.setEnabled(true);
  if (state_.carried.entrust) return fight_.reel.resumeByEntrust();
  state_.carried.autoSpin = false;
  fight_.InputOn(InputMode::firstInit);
}

void Rounds::CheckDeaths(std::optional<PhaseCause> cause) {
  if (state_.roundOpen) {
    fight_.RefreshMonsterBars();
    const double wait = BuryFallen();
    // A team that fell meanwhile clears the round only if it continues.
    if (state_.game_AreMonstersDead() && !state_.IsDefeated()) Clear(wait);
  }
  // Asked afresh, because Clear may just have closed the round. When no phase of the monsters can
  // follow, a turn ends here.
  if (state_.roundOpen && !state_.game_AreMonstersDead()) {
    if (cause) fight_.monsterPhase.Run(*cause);
  } else if (cause == PhaseCause::Turn) {
    state_.turnRunning = false;
  }
}

double Rounds::BuryFallen() {
  double wait = kDeathsMs;
  for (BattleMonster& monster : state_.monsters) {
    if (monster.monsterID == 0 || monster.HasHP()) continue;
    // Added before the check for earlier deaths, so a slot that fell in a former call still
    // counts: slots 2 and 3 down give 500 + 150 + 300 = 950 ms.
    wait += kDeathMsPerSlot * (monster.index - 1);
    if (std::exchange(monster.isDead, true)) continue;
    monster.effectImages.clear();
    fight_.monsters.Remove(monster.index);
    fight_.monsters.ShowDeath(monster.index, monster.loot);
  }
  return wait;
}

void Rounds::Clear(double wait) {
  // Closed first, so that a later CheckDeaths finds no open round and cannot clear this one twice.
  state_.roundOpen = false;
  // A retaliation or a confused monster may end the round after the board has opened.
  if (state_.touchAllowed) fight_.InputOff();
  state_.counters = {.buffAtk = state_.counters.buffAtk};
  fight_.monsters.ShowStatus();

  const auto goOn = [this, wait] {
    if (state_.IsLastRound()) return Win();
    After(wait + kBeforeNextRoundMs, [this] { Next(); });
  };
  if (!context_.director) return PlayScript("end", goOn);
  context_.director->proceed(TutorialEvent::onEvaluateMonsterStatus, fight_.scope.Guard(goOn));
}

void Rounds::Next() {
  vfx_.hideLoot();
  fight_.InputOff();
  state_.board.Unblind();
  fight_.board.ShowFaces();
  ++state_.currentRound;
  context_.host.screenBattle_AdvanceBackground(fight_.scope.Guard([this] { Begin(); }));
}

void Rounds::Begin() {
  fight_.team.ResetDamageNumbers();
  state_.totalTurns = 0;
  onRound(state_);
  fight_.monsterPhase.CountSeals();
  // Saved once the round number is raised and the turns are back at 0, but before Build sets up
  // the new monsters.
  Save();
  PlayScript("start", [this] {
    Build();
    After(BringMonstersIn(), [this] {
      // Unlike OpenFirst, this leaves autoSpin as it was, so auto-spin carries over from round to
      // round.
      Open();
      state_.boundaries = kWholeBoard;
      fight_.InputOn();
    });
  });
}

void Rounds::Win() {
  fight_.InputOff();
  fight_.monsters.HideBars();
  vfx_.hideLoot();
  fight_.monsters.HideTarget();
  fight_.onVictory();
}

}  // namespace game::chains
