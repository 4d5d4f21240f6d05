// A battle as plain values. Heroes, monster slots and rounds count from 1, and are referred to by those numbers.
#pragma once

#include <map>
#include <optional>

#include "platform/Random.hpp"
#include "rules/game/BattleSetup.hpp"
#include "rules/game/Board.hpp"
#include "rules/game/Drag.hpp"
#include "rules/game/Effect.hpp"
#include "rules/utils/Records.hpp"

namespace game {

struct BattlePet {
  /// The hero's kind.
  int id = 0;
  /// Its place among the heroes, with empty slots left out and the ally last.
  int index = 0;
  Element colourtype = Element::None;
  std::string petType, pngfile;
  double hp = 0, damage = 0, regen = 0;
  int skillID = 0;
  std::optional<utils::PetSkill> skill;
  /// The turns until the skill is ready.
  int CD = 1, maxCD = 1;
  /// What its fate puts on the effect list; only the leader and a friend bring theirs.
  Effects fateEffects;
  int sealedDuration = 0;
  /// The damage gathered for its next attack.
  double dmgValue = 0;

  bool IsSealed() const { return sealedDuration > 0; }
};

struct BattleMonster {
  /// 0 for an empty slot.
  int monsterID = 0;
  int index = 0;
  int monsterSkillID = 0;
  std::string pngfile;
  Element colourtype = Element::None, originElement = Element::None;
  double damage = 0, def = 0, maxHP = 0, currentHP = 0;
  int maxCD = 0, currentCD = 0;
  std::optional<LootDrop> loot;
  bool isDead = false;
  std::map<int, int> skillUseCount;
  Effects monsterEffects;
  /// The status icons, which come and go a little later than their effects.
  std::vector<EffectType> effectImages;

  /// Between a lethal hit and the deaths check a monster is live but has no HP.
  bool IsLive() const { return monsterID != 0 && !isDead; }
  bool HasHP() const { return monsterID != 0 && currentHP > 0; }
  bool IsImmune() const { return HasEffect(monsterEffects, EffectType::monsterImmune); }
  void AddIcon(EffectType type);
  void game_RemoveEffectIcon(EffectType type);
};

using Monsters = std::array<BattleMonster, kMonsterSlots>;

/// The last scored group of a colour.
struct GroupScore {
  /// 1, or the number of the reel's symbols.
  int sc = 0;
  /// The balls beyond three.
  int e3 = 0;
  int ballPlus = 0;
};

/// Indexed by the colour code; 0 is unused.
template <class Value>
using ByColour = std::array<Value, kColourCount + 1>;

struct SpecialBall {
  bool isTriggered = false;
  std::optional<Cell> chosenBall;
};

/// The turns shown for four of the lasting skills; 0 hides a counter.
struct SkillCounters {
  int buffAtk = 0, freeze = 0, ignite = 0, petrify = 0;
};

/// What one battle hands on to the next.
struct CarriedOver {
  bool entrust = false;
  bool autoSpin = false;
  double moveTime = 3000;
  ByColour<int> owedPlusBalls{};
  std::array<SpecialBall, kSpecials.size()> specials;
  bool specialArmed = false;
};

struct PlayerHP {
  double totalHP = 0, currHP = 0;
};

struct BattleState {
  CarriedOver carried;
  platform::Random random{0};
  BattleSetup setup;
  std::vector<int> colourPool;
  bool tutorial = false;
  utils::Repository<utils::MonsterSkill> monsterSkills;
  std::vector<Monsters> rounds;

  int currentRound = 1;
  /// The moves made in this round.
  int totalTurns = 0;
  Monsters monsters;
  /// The slot that the player has locked; 0 for none.
  int target = 0;

  std::vector<BattlePet> pets;
  double sameFateBonus = 0;
  PlayerHP hp;
  Effects playerEffects;
  SkillCounters counters;

  Board board;
  platform::Box boundaries = kWholeBoard;
  ByColour<GroupScore> scores{};
  ByColour<bool> multiStrike{};
  int combo = 0;
  /// What the move will heal.
  double healValue = 0;

  bool touchAllowed = false;
  /// From the tap on a ready hero until its skill has played out; it costs the monsters their phase.
  bool usingSkill = false;
  /// A "petMove" effect keeps the move open although the ball has been released.
  bool holdingMove = false;
  /// From the first pass of a move or the result of a spin until the monsters have answered it.
  bool turnRunning = false;
  /// From a round's opening phase until it is cleared.
  bool roundOpen = false;

  BattlePet& PetAt(int index) { return pets[index - 1]; }
  const BattlePet& PetAt(int index) const { return pets[index - 1]; }
  BattleMonster& MonsterAt(int slot) { return monsters[slot - 1]; }
  const BattleMonster& MonsterAt(int slot) const { return monsters[slot - 1]; }
  bool IsLastRound() const { return currentRound >= std::ssize(rounds); }
  bool IsDefeated() const { return hp.currHP <= 0; }
  /// Whether nothing is under way that a new turn would run into.
  bool IsPlayersTurn() const { return roundOpen && !turnRunning && !usingSkill && !IsDefeated(); }
  bool Has(EffectType type) const { return HasEffect(playerEffects, type); }

  int game_GetMonstersAliveCount() const;
  bool game_AreMonstersDead() const { return game_GetMonstersAliveCount() == 0; }
  bool game_IsMultiStrike() const;
  /// Sets or clears the flags of the five attack elements, and clears Heart's.
  void game_SetMultiStrike(bool on);
  void game_SetPlayerCurrentHP(double value);
  /// A defeated team is past healing.
  void Heal(double amount);
  int DealColour() { return random.Pick(colourPool); }
};

}  // namespace game
