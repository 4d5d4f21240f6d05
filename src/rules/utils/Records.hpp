// The rows of the data repositories. Field names are those of the files.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace utils {

template <class Row>
using Repository = std::map<int, Row>;

/// Null for a row that is missing.
template <class Map, class Key>
auto* Find(Map& rows, const Key& key) {
  const auto found = rows.find(key);
  return found == rows.end() ? nullptr : &found->second;
}

template <class Row>
int HighestKey(const Repository<Row>& rows) {
  return rows.empty() ? 0 : rows.rbegin()->first;
}

/// A field that holds several values joined by "|"; it always has at least one.
using List = std::vector<std::string>;

struct StatCurve {
  double min = 0, max = 0, factor = 1;
};

struct PetKind {
  std::string PetID, Pet_Name, Type, Attribute;
  int Rarity = 0, Cost = 0, Max_LV = 1, Min_Feed_EXP = 0, Min_PRICE = 0, Max_EXP = 0, Skill = 0;
  std::string reincarid;
  /// `ma1` to `ma5`: a PetID, or "0".
  std::array<std::string, 5> materials;
  StatCurve attack, hp, recovery;
};

struct PetSkill {
  std::string skillType, name, description;
  int CD = 0, minCD = 0;
  /// One number, or the two of a range.
  std::vector<double> scalar, percentage;
  int multi = 0, absolute = 0;
  List targetElement, resultElement;
  /// A number, or "Reset".
  std::string duration;
  std::string petType;
};

struct FateKind {
  int fateSkillID = 0, rank = 0, nexRankID = 0;
  std::string FateImage, name, description, skillType;
  List attributes, targetElement, petType;
  double percentage = 0;
  bool onSingle = false;
  /// A number, which may follow a comparison sign.
  std::string scalar;
  /// Those of `ma1` to `ma5` that are present: a fate id, or 0.
  std::vector<int> materials;
};

struct PlayerLevel {
  int energy = 0, cost = 0, friends = 0;
};

struct PvPRank {
  int lvl = 0;
  std::string name;
  int pvppoint = 0, goldcost = 0, stamina = 0, teamcost = 0, dailybc = 0;
  double hp = 0, attack = 0;
};

struct PvPReward {
  int winpoint = 0;
  std::string reward_type;
  int reward_count = 0;
};

struct LadderReward {
  int ladderRank = 0, reward_count = 0;
};

struct MonsterAnim {
  /// "0" for none.
  std::string type;
  double duration = 0, speed = 1, repeat_interval = 0;
  bool autoRepeat = false;
};

struct BattleRow {
  std::string battleID, bgImage;
  int Stamina = 0;
  std::vector<int> scriptID;
  bool clientHidden = false;
  double vtLootChance = 0;
  /// The round fields that are in use, in order.
  std::vector<int> rounds;
};

struct MonsterKind {
  int monsterID = 0, monsterSkillID = 0;
  std::string colourtype, pngfile;
  double damage = 0, maxHP = 0, def = 0;
  int maxCD = 0;
};

struct MonsterSkill {
  int monsterSkillID = 0;
  std::string name, skillType;
  double percentage = 0;
  int scalar = 0;
  std::vector<int> duration, useSkills;
  List targetElement, resultElement;
  bool useOnSpawn = false, useOnPlayerBuff = false, useOnDebuff = false, useOnLastStand = false;
  double useOnHP = 0, useChance = 0;
  int useTimes = 0;
};

struct ScriptLine {
  std::string avatarImage, triggerEvent, text;
  int triggerRound = 0;
};

}  // namespace utils
