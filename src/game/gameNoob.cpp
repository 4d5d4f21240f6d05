/*
 * Directs the tutorial battles as a small state machine. load resets step_ and fills the queue of
 * refill colours, and setNewBalls deals the fixed board. After that the engine reports events to
 * proceed, which hands them to the lesson of the current battle. Lead speaks, sets the spotlight
 * and moves to the next step, while JudgeMove moves on only after the right move. An event that
 * does not fit the current step is ignored, except that the end of a wave must reach its
 * continuation.
 */
#include "game/gameNoob.hpp"

#include "core/gameConfig.hpp"
#include "game/Battle.hpp"
#include "game/BattleHost.hpp"
#include "ui/common/Kit.hpp"
#include "ui/tutorial/tutorialmask.hpp"

namespace game {
namespace {

using enum Element;
using enum TutorialEvent;
using platform::Box;
using platform::Callback;

using Row = std::array<Element, kColumns>;

struct Lesson {
  std::array<Row, 2> topRows;
  std::initializer_list<Element> refill;
};

// Named constants, because an initializer_list does not own its elements: the copies in kLessons
// point into these arrays.
constexpr std::initializer_list<Element> kFirstRefill{Dark, Wood, Water};
constexpr std::initializer_list<Element> kSecondRefill{Wood, Fire, Light, Dark, Water};
constexpr std::initializer_list<Element> kThirdRefill{Wood, Water, Fire};
// Each refill has as many colours as the guided moves line up. In battle 2, swapping the last two
// balls of the top row puts Fire in columns 2 to 4 there and in the two cells below column 4: five
// cells, five colours.
constexpr std::array<Lesson, 3> kLessons{{
    {{{{Water, Water, Wood, Water, Wood, Fire}, {Fire, Fire, Heart, Heart, Fire, Wood}}}, kFirstRefill},
    {{{{Water, Water, Fire, Fire, Wood, Fire}, {Wood, Wood, Heart, Heart, Fire, Wood}}}, kSecondRefill},
    {{{{Water, Heart, Heart, Wood, Heart, Fire}, {Wood, Wood, Water, Fire, Water, Wood}}}, kThirdRefill},
}};
constexpr std::array<Row, 3> kLowerRows{{{Fire, Heart, Dark, Water, Fire, Dark},
                                         {Light, Wood, Water, Light, Light, Dark},
                                         {Water, Wood, Water, Light, Water, Water}}};

constexpr Box kLastPair{400, 400, 600, 500};
constexpr Box kMiddlePair{300, 400, 500, 500};
constexpr Box kMonster{210, 100, 390, 250};
constexpr Box kFirstHero{0, 278, 100, 378};
constexpr double kLootArrowY = 230;

const Lesson* LessonOf(int battle) {
  return battle >= 1 && battle <= std::ssize(kLessons) ? &kLessons[battle - 1] : nullptr;
}

}  // namespace

Battle& gameNoob::Engine() const { return Get<Battle>(); }

void gameNoob::Stop() {
  scope_.Cancel();
  arrow_.Remove();
}

void gameNoob::load() {
  Stop();
  step_ = 0;
  queue_.clear();
  if (const Lesson* lesson = LessonOf(Globals().Battle_ID)) queue_ = lesson->refill;
}

void gameNoob::setNewBalls(Board& board) {
  const Lesson* lesson = LessonOf(Globals().Battle_ID);
  if (!lesson) return;
  for (const Cell cell : kCells) {
    // The first two rows belong to the lesson; the rows below are shared by all three.
    const Row& row = cell.row < 2 ? lesson->topRows[cell.row] : kLowerRows[cell.row - 2];
    board[cell].SetColour(Code(row[cell.column]));
  }
}

std::optional<int> gameNoob::getBallColour() {
  // Without a value the lesson has no say in the colour, as when its refill is used up.
  if (queue_.empty()) return std::nullopt;
  const int colour = Code(queue_.front());
  queue_.pop_front();
  return colour;
}

void gameNoob::proceed(TutorialEvent event, Callback continuation) {
  const int battle = Globals().Battle_ID;
  // The step at which each lesson expects the end of the wave. Other battles have no steps and
  // stay at 0, so they continue at once.
  const int lastStep = battle == 3 ? 10 : 2;
  // Data that ends the wave early, or a battle without a lesson, must not leave the engine waiting.
  if (event == onEvaluateMonsterStatus && step_ != lastStep) {
    RemoveMask();
    return continuation();
  }
  if (!LessonOf(battle)) return event == onGameStart ? Engine().game_TurnOnInput() : void();
  battle == 3 ? TeachTheRest(event, continuation) : TeachAMatch(event, continuation);
}

void gameNoob::TeachAMatch(TutorialEvent event, const Callback& continuation) {
  if (step_ == 0 && event == onGameStart)
    Lead("tutorial", kLastPair, [this] { Engine().game_SetBallBoundaries(kLastPair); });
  if (step_ == 1 && event == onTouch) JudgeMove({Fire, Wood});
  if (event == onEvaluateMonsterStatus) PointAtTheLoot(continuation);
}

void gameNoob::TeachTheRest(TutorialEvent event, const Callback& continuation) {
  // The step is copied on entry, so one event cannot run through two steps when a call below
  // raises step_.
  const auto at = [&, step = step_](int expectedStep, TutorialEvent expected) {
    return step == expectedStep && event == expected;
  };
  if (at(0, onGameStart)) Lead("tutorial", kMonster, [this] { Engine().game_SetBallBoundaries(kLastPair); });
  if (at(1, onTouchMonster)) Lead("tutorialCont", kLastPair);
  if (at(2, onTouch)) JudgeMove({Fire, Heart});
  if (at(3, onEvaluateMonsterAction)) Lead("tutorial", kLastPair, {}, true);
  if (at(4, onTouch)) JudgeMove({Heart, Fire}, 1);
  if (at(5, onEvaluateMonsterAction))
    Lead("tutorial", kMiddlePair, [this] { Engine().game_SetBallBoundaries(kMiddlePair); });
  if (at(6, onTouch)) JudgeMove({Heart, Wood, Fire});
  // Lead raises the step to 8 and readyPetSkill to 9, which is why no line waits for 8.
  if (at(7, onEvaluateMonsterAction)) Lead("tutorial", kFirstHero, [this] { readyPetSkill(); });
  if (at(9, onSkillActivate)) {
    ++step_;
    RemoveMask();
  }
  if (at(10, onEvaluateMonsterStatus)) {
    Engine().game_TurnOffInput();
    host_->screenBattle_playScript(1, "tutorial", continuation);
  }
}

void gameNoob::Lead(std::string_view kind, Box place, Callback prepare, bool mirrored) {
  RemoveMask();
  Engine().game_TurnOffInput();
  host_->screenBattle_playScript(1, kind, scope_.Guard([=, this] {
    // Raised before prepare runs, since prepare may raise it once more.
    ++step_;
    if (prepare) prepare();
    AttachMask(place, {.mirrored = mirrored});
    Engine().game_TurnOnInput();
  }));
}

void gameNoob::JudgeMove(std::initializer_list<Element> colours, int cooldownBelowFull) {
  // Two colours start at column 4 of six. In battle 1 the row ends in Wood, Fire, and the swap to
  // Fire, Wood passes.
  int column = kColumns - static_cast<int>(colours.size());
  const auto isInPlace = [&](Element colour) {
    return Engine().game_GetBallArray()[column++][0].myColour == Code(colour);
  };
  if (std::ranges::all_of(colours, isInPlace)) {
    ++step_;
    return RemoveMask();
  }
  for (BattleMonster& monster : Engine().game_GetMonsters()) {
    // After a wrong move the step stays and the countdown is set back, so the player can try again
    // without the monsters coming closer. With a maxCD of 3 and cooldownBelowFull of 1 it returns
    // to 2.
    if (monster.monsterID != 0) monster.currentCD = monster.maxCD - cooldownBelowFull;
  }
  Engine().game_UpdateMonstersCDLabel();
}

void gameNoob::readyPetSkill() {
  // Comes before the check for an empty team, so the step advances in either case.
  ++step_;
  if (Engine().game_GetPets().empty()) return;
  BattlePet& leader = Engine().game_GetPets().front();
  leader.CD = 0;
  Engine().game_PetCDReady(leader);
}

void gameNoob::PointAtTheLoot(const Callback& continuation) {
  arrow_ = ui::AddUiImage(Stage(), "arrow1.png", {}, ui::Ref::Left);
  arrow_.SetScale(0.5);
  ui::tutorial::Poke(scope_, arrow_, {Globals().Battle_ID == 1 ? 300.0 : 230.0, kLootArrowY}, {1, 0});
  host_->screenBattle_playScript(1, "tutorial", scope_.Guard([this, continuation] {
    // Stop cancels what the scope holds, so the continuation may be scheduled only after it.
    Stop();
    scope_.After(1, continuation);
  }));
}

}  // namespace game
