/*
 * Plays one turn of auto-spin on timers. game_ProcessAutoSpinResult scores the symbols at once,
 * then schedules ShowSymbol for each of them and ShowTotals after the last. Meanwhile heal_,
 * damage_ and paws_ collect what the symbols bring, and Strike turns them into a heal and a
 * volley. FollowUp decides whether the reel spins again.
 */
#include "game/chains/SpinTurn.hpp"

#include <cmath>

#include "core/localdata/PlayerInv.hpp"
#include "game/chains/Fight.hpp"

namespace game::chains {
namespace {

constexpr double kSymbolMs = 300;
constexpr double kAfterSymbolsMs = 500;
constexpr double kFollowUpMs = 1000;

}  // namespace

void SpinTurn::game_ActivateAutoSpin(bool on) {
  state_.carried.autoSpin = on;
  on ? fight_.InputOff() : fight_.InputOn();
}

void SpinTurn::FollowUp() {
  After(kFollowUpMs, [this] {
    // Tested when the timer fires, as the mode, the turn or the reel may have changed during the
    // wait.
    if (!state_.carried.autoSpin || !state_.IsPlayersTurn() || fight_.reel.IsSpinning()) return;
    // Rounds sets totalTurns to 0 for each new round, so a player without VIP is prompted there,
    // while a VIP spins straight on from round 2.
    if (!context_.player.IsVIP()) return state_.totalTurns > 0 ? fight_.reel.spinAgain() : fight_.reel.spinPrompt();
    if (state_.currentRound > 1 || state_.totalTurns > 0) fight_.reel.spinAgain();
  });
}

void SpinTurn::game_ProcessAutoSpinResult(const std::vector<ShownBall>& symbols) {
  // The team has fallen, or the round has ended, while the reel ran.
  if (!state_.IsPlayersTurn()) return;
  state_.turnRunning = true;
  ResetMove(state_);
  fight_.team.ResetDamageNumbers();
  tickAttacks_ = fight_.resolution.Tick();
  ++state_.totalTurns;

  std::vector<int> codes;
  for (const ShownBall& symbol : symbols) codes.push_back(symbol.myColour);
  score_ = ScoreSpin(state_, codes);
  damage_.clear();
  heal_ = paws_ = 0;
  for (int i = 0; i < std::ssize(symbols); ++i) {
    After(i * kSymbolMs, [this, symbol = symbols[i], i] { ShowSymbol(symbol, i + 1); });
  }
  const BattlePet& last = state_.pets.back();
  const bool feedsLastHero = !last.IsSealed() && Code(last.colourtype) == codes.back();
  // With six columns the last symbol shows at 1500 ms and the totals at 2000. A projectile to the
  // last hero adds its flight time. Both back() calls need at least one symbol and one pet.
  After((kColumns - 1) * kSymbolMs + kAfterSymbolsMs + (feedsLastHero ? kFlightMs : 0), [this] { ShowTotals(); });
}

void SpinTurn::ShowSymbol(const ShownBall& symbol, int number) {
  PlayComboSound(number);
  Play("projectileTrail");
  if (symbol.myColour == kCatSymbol) return ShowCat(symbol);

  const platform::Point from = symbol.sprite.Position();
  vfx_.showBallBreakVFX(symbol, BreakKind::Plain);
  if (symbol.myColour == Code(Element::Heart)) {
    vfx_.showProjectile(from, view::kPlayerBarCentre, Element::Heart, false);
    heal_ = SpinHeal(state_);
    After(kFlightMs, [this] { fight_.bar.ShowHeal(std::floor(heal_)); });
  }
  for (const BattlePet& pet : state_.pets) {
    if (pet.IsSealed() || Code(pet.colourtype) != symbol.myColour) continue;
    vfx_.showProjectile(from, fight_.team.At(pet.index).at, pet.colourtype, false);
    After(kFlightMs, [this, index = pet.index] { GatherDamage(index); });
  }
}

void SpinTurn::ShowCat(const ShownBall& symbol) {
  const platform::Point from = symbol.sprite.Position();
  vfx_.showBallBreakVFX(symbol, BreakKind::Combo);
  vfx_.showProjectile(from, fight_.reel.getPawPos(++paws_), Element::Dark, false);
  // The paw's number is captured by value, since a later cat may raise paws_ before this one
  // lands.
  After(kFlightMs, [this, from, paw = paws_] {
    fight_.reel.showPawGlow(paw);
    for (const BattlePet& pet : state_.pets) {
      if (pet.IsSealed() || !GatherDamage(pet.index)) continue;
      vfx_.showProjectile(from, fight_.team.At(pet.index).at, pet.colourtype, false);
    }
  });
}

bool SpinTurn::GatherDamage(int petIndex) {
  const double damage = SpinDamage(state_, state_.PetAt(petIndex));
  // A hero without damage gets no entry in damage_, and so no attack in Strike.
  if (damage <= 0) return false;
  damage_[petIndex] = damage;
  fight_.team.ShowDamage(petIndex, damage);
  return true;
}

void SpinTurn::ShowTotals() {
  // Scaled even without a paw, because Strike applies this value; 120.5 at a multiplier of 1.5
  // becomes 180.
  heal_ = std::floor(heal_ * score_.multiplier);
  if (paws_ > 0) {
    for (const auto& [petIndex, damage] : damage_) fight_.team.ShowDamage(petIndex, damage * score_.multiplier);
    if (heal_ > 0) fight_.bar.ShowHeal(heal_);
  }
  After(kTotalsMs, [this] { Strike(); });
}

void SpinTurn::Strike() {
  fight_.resolution.ApplyHeal(heal_);
  Volley volley{.skillAttacks = tickAttacks_};
  for (const BattlePet& pet : state_.pets) {
    // damage_ only tells who attacks. The attack itself is worked out anew from the score, so the
    // multiplied figures on show are not fed back.
    if (!pet.IsSealed() && damage_.contains(pet.index)) volley.ballAttacks.push_back(SpinAttack(state_, pet, score_));
  }
  fight_.reel.hidePawGlow();
  fight_.resolution.PlayHits(std::move(volley), PhaseCause::Turn);
}

}  // namespace game::chains
