/*
 * Finds a hero's kind of skill by name in one table and hands it to a short-lived Cast, which
 * either tests whether the skill may be used or runs the builder of that kind. A builder works on
 * the battle state at once (balls, cooldowns, HP, lasting effects) and leaves raw damage per
 * monster slot in its result. That damage has not hurt anyone yet: SkillAttack() turns it into an
 * attack for the caller to play. The test has to be asked for separately, because
 * processPetSkill() does not repeat it.
 */
#include "rules/game/petskills.hpp"

#include <algorithm>
#include <cmath>

#include "rules/game/status.hpp"
#include "rules/utils/stringtools.hpp"

namespace game {
namespace {

using enum EffectType;

// A missing number reads as 0, which FlatOrPercent() and Heal() take as the sign to use the other
// field.
double First(const std::vector<double>& numbers) { return numbers.empty() ? 0 : numbers.front(); }

/// One cast of one hero's skill: the tests and the builders of all the kinds.
class Cast {
 public:
  // Dereferences pet.skill, so the hero must have one; KindOf() has made sure of it for both
  // callers.
  Cast(BattleState& state, const BattlePet& pet, EffectType type)
      : state_(state), pet_(pet), skill_(*pet.skill), result_{.type = type, .colourtype = pet.colourtype} {}

  Availability Check();
  PetSkillResult Run(void (Cast::*builder)()) {
    (this->*builder)();
    return result_;
  }

  void Attack();
  void ColourAtk();
  void CrossAtk();
  void Sacrifice();
  void Leech();
  void Random();
  void HpScaleAtk();
  void HpPercentAtk();
  void processPetSkill_Delay();
  void Heal();
  void Transform();
  void Reset();
  void Lasting() { AddEffect(); }
  void ExtraEle() { AddEffect().element = ElementNamed(skill_.resultElement.front()); }
  // With 0 rounds the countdown leaves the effect alone, and it stays until onRound() clears it.
  void RegBuffAtk() { AddEffect().rounds = 0; }
  void Poison();
  void Ignite();
  void Freeze() { Immobilise(Element::Water); }
  void Petrify() { Immobilise(Element::Wood); }
  void DebuffDef() { AddEffect().percent = percentage_ / 100; }
  void Retaliate();
  void Move();

 private:
  Availability SpendReadyPets();
  bool HasTargetBall() const;
  std::vector<Cell> BallsOfOwnElement() const;
  int SelectedSlot() const { return game_AssignSelectedMonster(state_, pet_.colourtype); }
  // A percentage wins over a flat number: with damage 200, percentage 150 gives 300, and
  // percentage 0 gives the scalar as it is.
  double FlatOrPercent() const { return percentage_ != 0 ? pet_.damage * percentage_ / 100 : scalar_; }
  Element ResultElement() const;
  /// The selected monster for a `multi` of 0, and every monster for 1.
  void Strike(double amount, int multi, const ElementFilter& limit = {});
  Effect& AddEffect();
  void Immobilise(Element element);

  BattleState& state_;
  const BattlePet& pet_;
  // Must stay declared above scalar_, percentage_, duration_ and targets_: members are initialised
  // in order of declaration, and those four read it.
  const utils::PetSkill& skill_;
  PetSkillResult result_;
  const double scalar_ = First(skill_.scalar), percentage_ = First(skill_.percentage);
  /// "Reset" reads as 0.
  const double duration_ = utils::ToNumber(skill_.duration);
  const ElementFilter targets_{skill_.targetElement};
};

struct Kind {
  std::string_view skillType;
  EffectType type;
  void (Cast::*builder)();
};

// The names must match the skill data exactly. Keep the size in step with the rows: one too small
// does not compile, while one too large adds a row with an empty name and a null builder.
constexpr std::array<Kind, 26> kKinds{{
    {"attack", petAttack, &Cast::Attack},
    {"colourAtk", petColourAtk, &Cast::ColourAtk},
    {"crossAtk", petCrossAtk, &Cast::CrossAtk},
    {"sacrifice", petSacrifice, &Cast::Sacrifice},
    {"leech", petLeech, &Cast::Leech},
    {"random", petRandom, &Cast::Random},
    {"hpScaleAtk", petHpScaleAtk, &Cast::HpScaleAtk},
    {"hpPercentAtk", petHpPercentAtk, &Cast::HpPercentAtk},
    {"delay", petDelay, &Cast::processPetSkill_Delay},
    {"heal", petHeal, &Cast::Heal},
    {"transform", petTransform, &Cast::Transform},
    {"reset", petReset, &Cast::Reset},
    {"strikeAll", petStrikeAll, &Cast::Lasting},
    {"extraEle", petExtraEle, &Cast::ExtraEle},
    {"cdBuffAtk", petCDBuffAtk, &Cast::Lasting},
    {"regBuffAtk", petRegBuffAtk, &Cast::RegBuffAtk},
    {"poison", petPoison, &Cast::Poison},
    {"ignite", petIgnite, &Cast::Ignite},
    {"freeze", petFreeze, &Cast::Freeze},
    {"petrify", petPetrify, &Cast::Petrify},
    {"confuse", petConfuse, &Cast::Lasting},
    {"buffDef", petBuffDef, &Cast::Lasting},
    {"buffAtk", petBuffAtk, &Cast::Lasting},
    {"debuffDef", petDebuffDef, &Cast::DebuffDef},
    {"retaliate", petRetaliate, &Cast::Retaliate},
    {"move", petMove, &Cast::Move},
}};

// One live immune monster is enough to refuse these kinds for the whole field.
constexpr std::array kStoppedByImmunity{petPoison, petDelay,   petConfuse,  petFreeze,
                                        petIgnite, petPetrify, petDebuffDef};

const Kind* KindOf(const BattlePet& pet) {
  if (!pet.skill) return nullptr;
  const auto kind = std::ranges::find(kKinds, pet.skill->skillType, &Kind::skillType);
  return kind == kKinds.end() ? nullptr : &*kind;
}

Availability RefuseUnless(bool available, std::string_view refusal) { return {available ? "" : refusal}; }

// The order decides which refusal the player sees: a kind already in force first, then immunity,
// then the kind's own condition. The "cdBuffAtk" case also changes the state, as it puts the other
// heroes on cooldown when it succeeds.
Availability Cast::Check() {
  if (state_.Has(result_.type)) return {"petskills_already_exist"};
  const auto immune = [](const BattleMonster& monster) { return monster.IsLive() && monster.IsImmune(); };
  if (std::ranges::count(kStoppedByImmunity, result_.type) > 0 && std::ranges::any_of(state_.monsters, immune)) {
    return {"petskills_monster_is_immune"};
  }
  switch (result_.type) {
    case petAttack:
      // Slot 0 means that no monster is selected. It passes, and the short circuit keeps
      // MonsterAt() from being called with it.
      return RefuseUnless(SelectedSlot() == 0 || targets_.Passes(state_.MonsterAt(SelectedSlot()).colourtype),
                          "petskills_invalid_target_element");
    case petColourAtk:
      return RefuseUnless(!BallsOfOwnElement().empty(), "petskills_invalid_target_element");
    case petCDBuffAtk:
      return SpendReadyPets();
    case petSacrifice:
      // The cast brings HP down to 1, so at 1 there would be nothing left to give.
      return RefuseUnless(state_.hp.currHP > 1, "petskills_insufficent_hp");
    case petTransform:
      return RefuseUnless(HasTargetBall(), "petskills_invalid_ball_element");
    case petHeal:
      // Full HP refuses just the instant heal; one with a duration can still be of use in later
      // turns.
      return RefuseUnless(state_.hp.currHP < state_.hp.totalHP || duration_ != 0, "petskills_hp_already_full");
    default:
      return {};
  }
}

// The scalar is a minimum, not a price: if it is 2 and three other heroes are ready, all three go
// back to their full cooldown. The count is compared before anything is written, so a refusal
// leaves the heroes as they were.
Availability Cast::SpendReadyPets() {
  std::vector<int> ready;
  for (const BattlePet& other : state_.pets) {
    if (other.index != pet_.index && other.CD == 0) ready.push_back(other.index);
  }
  if (scalar_ > static_cast<double>(ready.size())) return {"petskills_insufficient_ready_pets"};
  for (const int index : ready) state_.PetAt(index).CD = state_.PetAt(index).maxCD;
  return {.spentPets = ready};
}

/// A plus ball does not count for its colour here.
bool Cast::HasTargetBall() const {
  if (std::ranges::count(skill_.targetElement, "Random") > 0) return true;
  return std::ranges::any_of(kCells, [this](Cell cell) {
    const int code = state_.board[cell].myColour;
    return targets_.Passes(code <= kDummyBall ? static_cast<Element>(code) : Element::None);
  });
}

// Compares colours after BaseColour(), whereas HasTargetBall() tests the raw code. A code without
// an element name yields no value and so never matches. Check() and ColourAtk() share this list,
// so a cast that was allowed finds a ball on the same board.
std::vector<Cell> Cast::BallsOfOwnElement() const {
  std::vector<Cell> cells;
  for (const Cell cell : kCells) {
    const std::optional<std::string_view> element =
        game_GetElementStringFromColour(BaseColour(state_.board[cell].myColour));
    if (element == EntryOf(pet_.colourtype).name) cells.push_back(cell);
  }
  return cells;
}

// Needs at least one entry in resultElement; a name that reads as None falls back to the hero's
// own colour.
Element Cast::ResultElement() const {
  const Element named = ElementNamed(skill_.resultElement.front());
  return named == Element::None ? pet_.colourtype : named;
}

// emplace() starts from zeros, so a slot that is not reached keeps 0 and SkillAttack() passes over
// it. Any other `multi` reaches no monster.
void Cast::Strike(double amount, int multi, const ElementFilter& limit) {
  auto& damages = result_.arrayBaseDmg.emplace();
  for (const BattleMonster& monster : state_.monsters) {
    const bool reached =
        multi == 0 ? monster.IsLive() && monster.index == SelectedSlot() : multi == 1 && monster.HasHP();
    if (reached && limit.Passes(monster.colourtype)) damages[monster.index - 1] = amount;
  }
}

// Lasts at least one turn: a duration of 2.7 gives 2, and "Reset" gives 1. The counter of the
// kind, if it has one, starts at the same number. Builders adjust the returned effect straight
// away, because the reference may not survive another addition to the list.
Effect& Cast::AddEffect() {
  const int turns = std::max(1, utils::FloorToInt(duration_));
  if (int* counter = CounterOf(state_, result_.type)) *counter = turns;
  return state_.playerEffects.emplace_back(Effect{.effectType = result_.type,
                                                  .petIndex = pet_.index,
                                                  .rounds = turns,
                                                  .percent = percentage_ * 0.01,
                                                  .elements = targets_,
                                                  .petType = skill_.petType});
}

void Cast::Attack() {
  Strike(FlatOrPercent(), skill_.multi, targets_);
  result_.absolute = skill_.absolute != 0;
  result_.colourtype = ResultElement();
}

// Each ball found adds the percentage once: with damage 100, percentage 20 and 6 balls, the blow
// is 120.
void Cast::ColourAtk() {
  result_.ballsFoundTable = BallsOfOwnElement();
  for (const Cell cell : result_.ballsFoundTable) state_.board[cell].isMarked = true;
  Strike(pet_.damage * (static_cast<double>(result_.ballsFoundTable.size()) * percentage_ * 0.01), skill_.multi);
}

void Cast::CrossAtk() {
  // Braces fix the order of the draws, column before row, so a seeded generator repeats the same
  // centre.
  const Cell centre{state_.random.Between(0, kColumns - 1), state_.random.Between(0, kRows - 1)};
  for (const Cell cell : kCells) {
    if (cell.column != centre.column && cell.row != centre.row) continue;
    state_.board[cell].isMarked = true;
    state_.board[cell].isBlinded = false;
    // The centre is marked like the rest but left out of the balls that are shown breaking.
    if (cell != centre) result_.ballsFoundTable.push_back(cell);
  }
  Strike(pet_.damage * percentage_ * 0.01, skill_.multi);
}

void Cast::Sacrifice() {
  Strike(FlatOrPercent(), 0);
  state_.game_SetPlayerCurrentHP(1);
}

// Here the scalar multiplies the hero's damage instead of being a flat amount. The healing is a
// share of what game_CalculatePlayerDamage() returns, not of the base: 80 dealt at percentage 25
// heals 20.
void Cast::Leech() {
  const double base = pet_.damage * scalar_;
  Strike(base, 0);
  if (SelectedSlot() == 0 || base <= 0) return;
  const double dealt = game_CalculatePlayerDamage(state_, state_.MonsterAt(SelectedSlot()), base, pet_.colourtype);
  state_.Heal(dealt * percentage_ / 100);
}

// A pair of scalars comes before a pair of percentages, and with neither the amount stays 0 and
// nothing is hit. The ends may be given in either order: {30, 10} draws between 10 and 30. There
// is a single draw, so all monsters reached take the same amount.
void Cast::Random() {
  const auto draw = [this](const std::vector<double>& range) {
    const auto [low, high] = std::minmax(range[0], range[1]);
    return state_.random.Between(utils::FloorToInt(low), utils::FloorToInt(high));
  };
  double amount = 0;
  if (skill_.scalar.size() == 2) {
    amount = draw(skill_.scalar);
  } else if (skill_.percentage.size() == 2) {
    amount = pet_.damage * draw(skill_.percentage) / 100;
  }
  Strike(amount, skill_.multi);
}

// The first scalar is divided by the share of HP that is left, so the blow grows as the player
// weakens, up to the second scalar. Without two scalars, or with another `multi` than 0, the blow
// is 0.
void Cast::HpScaleAtk() {
  const bool strikes = skill_.scalar.size() == 2 && skill_.multi == 0;
  Strike(strikes ? std::min(skill_.scalar[1], scalar_ / (state_.hp.currHP / state_.hp.totalHP)) : 0, 0);
}

// Each monster loses a share of its own current HP, so the slots can differ: at percentage 25, one
// with 400 takes 100.
void Cast::HpPercentAtk() {
  auto& damages = result_.arrayBaseDmg.emplace();
  for (const BattleMonster& monster : state_.monsters) {
    if (monster.HasHP()) damages[monster.index - 1] = monster.currentHP * percentage_ / 100;
  }
  result_.absolute = skill_.absolute != 0;
}

void Cast::processPetSkill_Delay() {
  for (BattleMonster& monster : state_.monsters) {
    // Rounds down after adding: a cooldown of 3 delayed by 1.5 becomes 4.
    if (monster.IsLive() && !monster.IsImmune()) monster.currentCD = utils::FloorToInt(monster.currentCD + duration_);
  }
}

// The flat number wins here, the reverse of FlatOrPercent(). Without a duration the heal happens
// now and leaves no effect behind.
void Cast::Heal() {
  const double amount = scalar_ != 0 ? scalar_ : pet_.regen * percentage_ * 0.01;
  if (duration_ <= 0) return state_.Heal(amount);
  Effect& effect = AddEffect();
  // Sealing a hero removes the effects that carry its index; with 0, this one no longer carries
  // the caster's.
  effect.petIndex = 0;
  effect.amount = amount;
}

// Names are paired by position, and those without a partner are ignored. The pairs run one after
// another on the same board, so a later pair works on what an earlier one has left.
void Cast::Transform() {
  for (std::size_t i = 0; i < std::min(skill_.targetElement.size(), skill_.resultElement.size()); ++i) {
    state_.board.game_SwitchBallColours(skill_.targetElement[i], skill_.resultElement[i], state_.random);
  }
}

void Cast::Reset() {
  for (const Cell cell : kCells) state_.board[cell].isMarked = true;
  // Bypasses AddEffect(), so no turns, hero or percentage are recorded.
  state_.playerEffects.push_back({.effectType = petReset});
}

void Cast::Poison() {
  Effect& effect = AddEffect();
  effect.rounds = 0;
  effect.amount = pet_.damage * percentage_ / 100;
}

// The same amount is used twice: as a blow on each monster set alight now, and in the effect for
// later. Immune monsters are skipped here as well as in Check().
void Cast::Ignite() {
  const double amount = AddEffect().amount = pet_.damage * percentage_ * 0.01;
  auto& damages = result_.arrayBaseDmg.emplace();
  for (BattleMonster& monster : state_.monsters) {
    if (!monster.IsLive() || monster.IsImmune()) continue;
    game_SwitchMonsterElement(state_, monster, Element::Fire);
    damages[monster.index - 1] = amount;
  }
  result_.colourtype = Element::Fire;
}

// The explicit element recolours the monsters now; the effect in the list lets
// game_SwitchMonsterElement() keep that colour until it expires.
void Cast::Immobilise(Element element) {
  AddEffect().petIndex = 0;
  for (BattleMonster& monster : state_.monsters) game_SwitchMonsterElement(state_, monster, element);
}

void Cast::Retaliate() {
  Effect& effect = AddEffect();
  effect.percent = percentage_ / 100;
  effect.element = ResultElement();
}

// StartMoveTime() reads the amount on the scale of kBaseMoveTime, so a duration of 8 is stored as
// 8000. The effect ends by being used, not by counting rounds.
void Cast::Move() {
  Effect& effect = AddEffect();
  effect.rounds = 0;
  effect.amount = duration_ * 1000;
}

}  // namespace

// A hero without a known kind counts as available here, yet processPetSkill() then gives nothing,
// so callers must handle both.
Availability checkPetSkillAvailable(BattleState& state, const BattlePet& pet) {
  const Kind* kind = KindOf(pet);
  return kind ? Cast(state, pet, kind->type).Check() : Availability();
}

std::optional<PetSkillResult> processPetSkill(BattleState& state, const BattlePet& pet) {
  const Kind* kind = KindOf(pet);
  if (!kind) return std::nullopt;
  return Cast(state, pet, kind->type).Run(kind->builder);
}

// Hits are rounded down, while attack.damage keeps the unrounded number of the last slot struck:
// 120.7 gives a hit of 120 and a damage of 120.7. An ignite keeps its hits but leaves
// attack.damage at its default.
Attack SkillAttack(const BattlePet& pet, const PetSkillResult& result) {
  Attack attack{.petIndex = pet.index, .skillType = result.type};
  for (int slot = 1; slot <= kMonsterSlots; ++slot) {
    const double damage = result.arrayBaseDmg ? (*result.arrayBaseDmg)[slot - 1] : 0;
    if (damage <= 0) continue;
    attack.hits.push_back({slot, std::floor(damage), result.colourtype, result.absolute});
    if (result.type != petIgnite) attack.damage = damage;
  }
  return attack;
}

std::string getPetSkillName(const utils::Repository<utils::PetSkill>& skills, int skillId) {
  const utils::PetSkill* skill = utils::Find(skills, skillId);
  return skill ? skill->name : " ";
}

std::string getPetSkillDesc(const utils::Repository<utils::PetSkill>& skills, int skillId) {
  const utils::PetSkill* skill = utils::Find(skills, skillId);
  return skill ? skill->description : " ";
}

}  // namespace game
