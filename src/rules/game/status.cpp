/*
 * Keeps effects, seals, cooldowns and monster colours in step as turns pass. Effects count down in
 * place, are flagged as expired and are erased afterwards, so that code running in between can
 * still see the list and skip those that are ending. A monster's colour is worked out from its
 * original element and the effects in force. Sealing a hero drops its effects, unsealing runs its
 * fate skill again, and both recompute the total HP.
 */
#include "rules/game/status.hpp"

#include <algorithm>

#include "rules/game/fateskills.hpp"
#include "rules/game/formulas.hpp"
#include "rules/utils/stringtools.hpp"

namespace game {
namespace {

using enum EffectType;

constexpr double kBaseMoveTime = 5000;

/// The element that the effect turns monsters into.
Element ImposedElement(EffectType type) {
  if (type == petIgnite) return Element::Fire;
  if (type == petFreeze) return Element::Water;
  return type == petPetrify ? Element::Wood : Element::None;
}

/// Each takes its icon off the monsters.
template <class Test>
void RemovePlayerEffects(BattleState& state, Test goes) {
  // Icons go first, while the effects can still be read. The test runs twice per effect and must
  // answer the same both times.
  for (const Effect& effect : state.playerEffects) {
    if (!goes(effect)) continue;
    for (BattleMonster& monster : state.monsters) {
      if (monster.HasHP()) monster.game_RemoveEffectIcon(effect.effectType);
    }
  }
  std::erase_if(state.playerEffects, goes);
}

// An effect that starts at 0 rounds never expires here; one at 1 expires now.
void CountDown(Effect& effect) {
  if (effect.rounds > 0 && --effect.rounds == 0) effect.expired = true;
}

void onTick(BattleState& state, Effect& effect) {
  CountDown(effect);
  if (effect.hasMoved) effect.expired = true;
  // The flag is already set, so the recolouring ignores this effect although it is still in the
  // list. The monsters fall back to another imposed element or to their own.
  if (effect.expired && ImposedElement(effect.effectType) != Element::None) {
    for (BattleMonster& monster : state.monsters) game_SwitchMonsterElement(state, monster);
  }
  if (int* counter = CounterOf(state, effect.effectType)) *counter = effect.rounds;
}

// The total is taken last, so that it sees the hero unsealed and its fate skill applied.
void Unseal(BattleState& state, BattlePet& pet) {
  pet.sealedDuration = 0;
  processFateSkill(state, pet);
  state.hp.totalHP = TotalHP(state);
}

}  // namespace

// A given element wins. Otherwise the last unexpired effect that imposes one decides: a freeze
// followed by a petrify gives Wood.
void game_SwitchMonsterElement(const BattleState& state, BattleMonster& monster, std::optional<Element> element) {
  if (!monster.IsLive() || monster.currentHP == 0) return;
  Element origin = monster.originElement;
  for (const Effect& effect : state.playerEffects) {
    const Element imposed = ImposedElement(effect.effectType);
    if (imposed != Element::None && !effect.expired) origin = imposed;
  }
  monster.colourtype = element.value_or(origin);
}

// Null for a kind without a counter, so callers must test it.
int* CounterOf(BattleState& state, EffectType type) {
  switch (type) {
    case petCDBuffAtk:
      return &state.counters.buffAtk;
    case petFreeze:
      return &state.counters.freeze;
    case petIgnite:
      return &state.counters.ignite;
    case petPetrify:
      return &state.counters.petrify;
    default:
      return nullptr;
  }
}

// Returns one entry per effect removed, repeats included. Icons are left to the caller.
std::vector<EffectType> RemoveEffects(Effects& effects, std::initializer_list<EffectType> types) {
  const auto goes = [types](const Effect& effect) { return std::ranges::count(types, effect.effectType) > 0; };
  std::vector<EffectType> removed;
  for (const Effect& effect : effects) {
    if (goes(effect)) removed.push_back(effect.effectType);
  }
  std::erase_if(effects, goes);
  return removed;
}

// Seals add up: 2 turns left and 3 more make 5. Effects are dropped just when the hero was not
// sealed before. The HP is settled once after all the seals, and current HP is capped at the new
// total.
void game_SealPetSkills(BattleState& state, const std::vector<Seal>& seals) {
  for (const Seal& seal : seals) {
    if (seal.duration <= 0) continue;
    BattlePet& pet = state.PetAt(seal.petIndex);
    if (!pet.IsSealed()) RemovePlayerEffects(state, [&](const Effect& effect) { return effect.petIndex == pet.index; });
    pet.sealedDuration = utils::FloorToInt(static_cast<double>(pet.sealedDuration) + seal.duration);
  }
  state.hp.totalHP = TotalHP(state);
  state.hp.currHP = std::min(state.hp.currHP, state.hp.totalHP);
}

bool CountSealsDown(BattleState& state) {
  bool ended = false;
  for (BattlePet& pet : state.pets) {
    // The short circuit keeps an unsealed hero's count from dropping below 0.
    if (!pet.IsSealed() || --pet.sealedDuration > 0) continue;
    Unseal(state, pet);
    ended = true;
  }
  return ended;
}

// Removal waits until the loop is over, because onTick() goes through the same list when it
// recolours monsters.
void TickPlayerEffects(BattleState& state) {
  for (Effect& effect : state.playerEffects) onTick(state, effect);
  RemovePlayerEffects(state, [](const Effect& effect) { return effect.expired; });
}

// Ends these kinds whatever rounds they have left. Poison and regBuffAtk rely on it, as they have
// 0 rounds and do not count down.
void onRound(BattleState& state) {
  RemoveEffects(state.playerEffects, {petRegBuffAtk, petPoison, petIgnite, petFreeze, petPetrify});
}

void TickMonsterEffects(BattleState& state) {
  for (BattleMonster& monster : state.monsters) {
    if (!monster.HasHP()) continue;
    for (Effect& effect : monster.monsterEffects) {
      CountDown(effect);
      if (effect.expired) monster.game_RemoveEffectIcon(effect.effectType);
    }
    std::erase_if(monster.monsterEffects, [](const Effect& effect) { return effect.expired; });
  }
}

void CountMonstersDown(BattleState& state) {
  if (state.Has(petFreeze) || state.Has(petPetrify)) return;
  // Never goes below 0: 3 becomes 2, and 0 stays 0.
  for (BattleMonster& monster : state.monsters) monster.currentCD = std::max(1, monster.currentCD) - 1;
}

// Also lists heroes that were ready before, since a cooldown of 0 stays 0.
std::vector<int> CountPetsDown(BattleState& state) {
  std::vector<int> ready;
  for (BattlePet& pet : state.pets) {
    if (!pet.skill) continue;
    pet.CD = std::max(1, pet.CD) - 1;
    if (pet.CD == 0) ready.push_back(pet.index);
  }
  return ready;
}

// fateMove adds to the time, while petMove replaces what has been reached so far. A petMove works
// once: hasMoved keeps it from applying again and makes the next onTick() expire it.
double StartMoveTime(BattleState& state) {
  double time = kBaseMoveTime;
  for (Effect& effect : state.playerEffects) {
    if (effect.effectType == fateMove) time += effect.amount;
    if (effect.effectType != petMove || effect.hasMoved) continue;
    time = effect.amount;
    effect.hasMoved = state.holdingMove = true;
  }
  return state.carried.moveTime = time;
}

bool SettleFallenMonsters(BattleState& state) {
  bool fallen = false;
  for (BattleMonster& monster : state.monsters) {
    if (!monster.IsLive() || monster.HasHP()) continue;
    // Set to exactly 0, the value that game_SwitchMonsterElement() tests for. The player's target
    // is dropped whichever monster fell.
    monster.currentHP = 0;
    state.target = 0;
    fallen = true;
  }
  return fallen;
}

// Ends all seals now, however many turns they had left.
bool LiftSeals(BattleState& state) {
  bool lifted = false;
  for (BattlePet& pet : state.pets) {
    if (!pet.IsSealed()) continue;
    Unseal(state, pet);
    lifted = true;
  }
  return lifted;
}

}  // namespace game
