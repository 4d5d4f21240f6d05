/*
 * Plays out a move on the board once the balls are set, as a loop of timed passes. A pass marks
 * the runs, scores them group by group, then refills the board and looks again. When a pass finds
 * no group, a waiting special ball is fired and the loop goes on; with none left, the move is
 * handed to the resolution. Heal and damage gather in the battle's state as the projectiles land,
 * and the combo count grows until the move ends.
 */
#include "game/chains/Cascade.hpp"

#include <cmath>

#include "game/chains/Fight.hpp"
#include "rules/game/fateskills.hpp"

namespace game::chains {
namespace {

constexpr double kGroupMs = 300;
constexpr double kBeforeRefillMs = 250, kAfterRefillMs = 500;
// The last time of each special is when the refill starts, so it must come after that special's
// last break.
constexpr double kSquareCentreMs = 1200, kSquareBlockMs = 1600, kSquareMs = 2200;
constexpr double kCrossStartMs = 500, kCrossStepMs = 100, kCrossMs = 1500;
constexpr double kColourMs = 2000, kColourLinkMs = 200, kColourScoreLinkMs = 250;
constexpr double kLostSpecialMs = 1;

}  // namespace

void Cascade::Start() {
  state_.turnRunning = true;
  groups_ = 0;
  Evaluate();
}

void Cascade::StartWithRefill() {
  // Joins the loop at the refill. groups_ keeps its count, which here only picks the combo sounds.
  state_.turnRunning = true;
  game_CalculateSets();
}

void Cascade::Evaluate() {
  fight_.InputOff(true);
  // Tells EndPass whether this pass scored anything, so it has to be cleared before the first
  // group.
  passFoundGroups_ = false;
  state_.board.ClearMarks();
  state_.board.MarkRuns();
  ScoreFrom(0);
}

// Scores one group per step, 300 ms apart. With three groups they score at 0, 300 and 600 ms,
// EndPass comes at 900 and the refill at 1150. The scan only moves forward, so TakeGroup has to
// unmark the rest of a group, or its cells would score again.
void Cascade::ScoreFrom(std::size_t cursor) {
  while (cursor < kCells.size() && !state_.board[kCells[cursor]].isMarked) ++cursor;
  if (cursor == kCells.size()) return EndPass();
  Score(state_.board.TakeGroup(kCells[cursor]));
  After(kGroupMs, [this, cursor] { ScoreFrom(cursor + 1); });
}

void Cascade::Score(const BallGroup& group) {
  passFoundGroups_ = true;
  ++groups_;
  // Raised before ScoreGroup, which reads the state with this group already counted.
  ++state_.combo;
  const BreakKind kind = ScoreGroup(state_, group) ? BreakKind::Ulti : BreakKind::Plain;
  PlayComboSound(state_.combo + groups_);
  for (const Cell cell : group.cells) {
    PlayComboSound(state_.combo);
    fight_.BreakBall(cell, kind);
  }
  fight_.RefreshComboCounter();
  // Balls of other codes break and count for the combo, but send neither heal nor damage.
  if (!IsScoringColour(group.colour)) return;

  const platform::Point from = CentreOf(group.cells.front());
  Play("projectileTrail");
  if (group.colour == Code(Element::Heart)) return SendHeal(from, group.colour);
  for (const Effect& effect : state_.playerEffects) {
    if (onFateHealOnEle(effect, group.colour)) SendHeal(from, group.colour);
    // Such an effect lets pets of its element also strike with balls of this colour, for a share
    // of the damage: a percent of 0.5 sends half.
    if (effect.effectType != EffectType::petExtraEle || effect.percent == 0) continue;
    for (const BattlePet& pet : state_.pets) {
      if (pet.colourtype == effect.element) SendDamage(from, pet, group.colour, effect.percent);
    }
  }
  for (const BattlePet& pet : state_.pets) {
    if (!pet.IsSealed() && Code(pet.colourtype) == group.colour) SendDamage(from, pet, group.colour);
  }
}

void Cascade::SendHeal(platform::Point from, int colour) {
  vfx_.showProjectile(from, view::kPlayerBarCentre, Element::Heart, false);
  // The heal is worked out at launch, whereas damage is worked out on landing. SendDamage
  // therefore carries the pet's index and looks the pet up again then.
  After(kFlightMs, [this, heal = TeamHeal(state_, colour)] { GatherHeal(heal); });
}

void Cascade::SendDamage(platform::Point from, const BattlePet& pet, int colour, double share) {
  vfx_.showProjectile(from, fight_.team.At(pet.index).at, pet.colourtype, false);
  After(kFlightMs, [this, index = pet.index, colour, share] { GatherDamage(index, colour, share); });
}

void Cascade::GatherHeal(double heal) {
  // Rounded down at each arrival, not once at the end: two heals of 10.6 make 10, then 20.
  state_.healValue = std::floor(state_.healValue + heal);
  fight_.bar.ShowHeal(state_.healValue);
}

void Cascade::GatherDamage(int petIndex, int colour, double share) {
  BattlePet& pet = state_.PetAt(petIndex);
  const double damage = BallDamage(state_, pet, colour) * share;
  if (damage <= 0) return;
  pet.dmgValue += damage;
  fight_.team.ShowDamage(petIndex, pet.dmgValue);
}

void Cascade::EndPass() {
  // Looked up on each pass but used only when no group was found, so specials wait until the runs
  // are used up.
  const std::optional<Special> waiting = CheckSpecials(state_);
  if (passFoundGroups_) return After(kBeforeRefillMs, [this] { game_CalculateSets(); });
  if (waiting) {
    // Fire runs before the combo is raised, so what it does at once uses the old count, while its
    // delayed steps see the new one.
    After(Fire(*waiting), [this] { game_CalculateSets(); });
    ++state_.combo;
  } else {
    // Must come before the reset, so that the resolution starts with the move's combo still in the
    // state.
    fight_.resolution.EndMove();
    state_.combo = 0;
  }
  fight_.RefreshComboCounter();
}

void Cascade::game_CalculateSets() {
  Refill();
  fight_.board.RestoreAll();
  After(kAfterRefillMs, [this] { Evaluate(); });
}

void Cascade::Refill() {
  BattleDirector* director = context_.director;
  fight_.board.Drop(
      game_DropNewBalls(state_, [director] { return director ? director->getBallColour() : std::nullopt; }));
}

double Cascade::Fire(Special special) {
  const std::optional<Firing> firing = execSpecial(state_, special);
  // The special may be gone by now; the loop still goes on to the refill, after 1 ms.
  if (!firing) return kLostSpecialMs;
  if (special == Special::Square) return FireSquare(*firing);
  return special == Special::Cross ? FireCross(*firing) : FireColour(*firing);
}

void Cascade::BreakBySpecial(Cell cell) {
  fight_.BreakBall(cell, BreakKind::Combo);
  Play("comboBall");
}

double Cascade::FireSquare(const Firing& firing) {
  vfx_.showCombo(CentreOf(firing.at), Special::Square);
  PlayComboSound(state_.combo + groups_);
  After(kSquareCentreMs, [this, at = firing.at] { BreakBySpecial(at); });
  After(kSquareBlockMs, [this, firing] {
    for (const Cell cell : firing.cells) {
      // The centre broke 400 ms earlier and must not break twice.
      if (cell != firing.at) fight_.BreakBall(cell, BreakKind::Combo);
    }
    Play("comboBall");
  });
  return kSquareMs;
}

double Cascade::FireCross(const Firing& firing) {
  vfx_.showCombo(CentreOf(firing.at), Special::Cross);
  After(kCrossStartMs, [this] { PlayComboSound(state_.combo + groups_); });
  for (const Cell cell : firing.cells) {
    // Steps from the centre along an arm, so the break spreads outwards: the centre goes at 500
    // ms, a ball three cells away at 800.
    const int distance = std::abs(cell.column - firing.at.column) + std::abs(cell.row - firing.at.row);
    After(kCrossStartMs + kCrossStepMs * distance, [this, cell] { BreakBySpecial(cell); });
  }
  return kCrossMs;
}

double Cascade::FireColour(const Firing& firing) {
  std::vector<ShownBall> chain;
  for (const Cell cell : firing.cells) chain.push_back(fight_.board.At(cell));
  vfx_.showCombo(chain, firing.colour);
  const auto links = static_cast<double>(chain.size());
  // Both times grow with the chain: ten balls score at 2500 ms and refill at 4000. The score comes
  // first as long as the chain is shorter than 40 balls.
  After(kColourScoreLinkMs * links, [this, colour = firing.colour] {
    if (colour == Code(Element::Heart)) return GatherHeal(TeamHeal(state_, colour));
    for (const BattlePet& pet : state_.pets) {
      if (!pet.IsSealed() && Code(pet.colourtype) == colour) GatherDamage(pet.index, colour);
    }
  });
  Play("playerDamage");
  PlayComboSound(state_.combo + groups_);
  return kColourMs + kColourLinkMs * links;
}

}  // namespace game::chains
