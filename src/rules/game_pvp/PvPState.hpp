// A side's state during a PvP fight, and what its turn leaves for the replay to show. All amounts are doubles, rounded
// only where the rules say so.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game_pvp {

/// Ball colours count from 1: the five elements, then the heart. The dead ball is never rolled.
constexpr int kHeart = 6;
constexpr int kBallsPerRoll = 6;
using Balls = std::array<int, kBallsPerRoll>;

struct PvPTeamBonus {
  double hpBonus = 1, atkBonus = 1;
  /// In percent.
  double sameFateBonus = 0;
};

struct PvPPetStats {
  /// From 1, among the heroes present.
  int index = 0;
  int id = 0;
  std::string colortype, petType;
  /// The ball colour of `colortype`.
  int eleType = 0;
  double hp = 0, damage = 0, regen = 0;
  int skillID = 0;
  double maxCD = 0, currentCD = 0;
  int fateid = 0;
};

struct PvPFateEntry {
  double multiplier = 1;
  std::string petType, targetElement;
  /// "buffOnHP": '>' (which includes equal) or '<', and a percentage of HP.
  char hpCondition = '>';
  double hpTrigger = 0;
  /// "buffOnEleHit": the least number of elements hit.
  double condition = 0;
};

/// By attribute.
using PvPFateEntries = std::map<std::string, std::vector<PvPFateEntry>, std::less<>>;
/// By kind; empty for a leader without a fate.
using PvPFateEffectTable = std::map<std::string, PvPFateEntries, std::less<>>;

enum class EffectKind { petBuffAtk, petBuffDef, petDebuffDef, petRetaliate, petPoison };

struct PvPSideEffect {
  EffectKind type = EffectKind::petBuffAtk;
  /// In upkeeps of the side that carries it.
  double duration = 0;
  double modifier = 0, dotDmg = 0;
  std::string petType, targetElement;
};

using PvPSideEffects = std::map<EffectKind, PvPSideEffect>;

/// The one pool of HP that a side's heroes share.
struct PvPPlayerStats {
  double maxHP = 0, currentHP = 0;

  double Ratio() const { return currentHP / maxHP; }
  bool Down() const { return currentHP <= 0; }
};

struct PvPTeamState {
  int team = 1;
  PvPTeamBonus bonus;
  std::vector<PvPPetStats> petStats;
  std::set<int> elements;
  PvPFateEffectTable fateEffects;
  PvPPlayerStats playerStats;
  PvPSideEffects sideEffects;
  /// Those that ran out at the latest upkeep.
  std::vector<PvPSideEffect> removedEffects;
};

struct PvPAttackRecord {
  double dotDamage = 0, healOnStart = 0;
  /// For each hero, before and after the other side's defence; empty when no balls were rolled.
  std::vector<double> displayDamage, realDamage;
  double totalDamage = 0, retaliateDmg = 0, healValue = 0, defendModifier = 1;
  bool enemyRevive = false, myRevive = false;
};

enum class SkillKind { petAttack, petRandom, petHpScaleAtk, petHpPercentAtk, petLeech, petHeal, petDelay, SideEffect };

struct PvPSkillVisual {
  SkillKind type = SkillKind::petAttack;
  PvPPetStats from;
  /// Before and after the other side's defence.
  double dmg = 0, realdmg = 0;
  double healHP = 0;
  /// A delay's rounds, and the `index` of the hero that it hits.
  double duration = 0;
  int targetIndex = 0;
  /// What a skill of the kind SideEffect put on a side.
  PvPSideEffect effect;
};

/// One side's share of a round. All is empty for a side whose turn did not take place.
struct PvPTurnRecord {
  std::optional<PvPAttackRecord> DmgTable;
  std::optional<PvPSkillVisual> SkillVisual;
  std::optional<Balls> RandomedBalls;
  /// As of the side's latest upkeep, which may be the round before.
  std::vector<PvPSideEffect> RemoveSideEffects;
};

struct PvPRoundRecord {
  PvPTurnRecord team1, team2;
};

}  // namespace game_pvp
