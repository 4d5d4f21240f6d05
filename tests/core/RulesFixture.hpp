// A small catalogue with round numbers for the tests of the rules, so that retuning the game does not move them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/utils/GameData.hpp"

namespace test {

// Each test gets its own fixture, so `loaded_` starts empty and shows only what that test made
// `data_` ask for. `data_` reads the catalogue through a callback instead of from disk.
class RulesFixture : public testing::Test {
 protected:
  // The first three are keys of the heroes' table below. 77 is in none of these tables and serves
  // for lookups that must find nothing.
  static constexpr int kKnight = 1, kMermaid = 2, kCrystal = 9, kMissing = 77;

  // Numbers stand both as numbers and as text, such as 5 beside "10", so readers have to take
  // either. Gaps are part of the catalogue too: the ranks go from 1 to 3 without a 2, battle 5 has
  // no members, and heroes 2 and 9 lack fields that hero 1 has. Tests may count on those gaps, so
  // filling one can change what they check. A slip in the literal's syntax makes `value()` throw
  // when the fixture is built.
  const platform::Json files_ = platform::Json::Parse(R"({
    "repository/setting/game_constants": {
      "ATK_BO_INCR": 5, "HP_BO_INCR": "10", "REG_BO_INCR": 3, "ENERGY_REGEN_INTERVAL": 5,
      "SAME_FATE_BONUS1": 4, "SAME_FATE_BONUS2": 9, "SAME_FATE_BONUS3": 16, "SAME_FATE_BONUS4": 25,
      "BASE_BAG_VOLUME": 40, "BAG_EXP_INCRE": 5, "MAX_BAG_EXP": 10, "BASE_FATE_VOLUME": 30, "FATE_EXP_INCRE": 3,
      "MAX_FATE_EXP": 4, "FRIEND_EXP_INCRE": 2, "MAX_FRIEND_EXP": 6,
      "FATE_RANK1_PRICE": 11, "FATE_RANK2_PRICE": 22, "FATE_RANK3_PRICE": 33, "FATE_RANK1_EXP": 500,
      "FATE_RANK2_EXP": 2000, "FATE_RANK1_FEED_EXP": 100, "FATE_RANK2_FEED_EXP": 400, "FATE_RANK3_FEED_EXP": 900,
      "PET_COMBINE_MIN_RANK": 3, "COMBINE_PET_RANK2": 5, "COMBINE_PET_RANK4": 25, "COMBINE_PET_GOLD_USE_RANK4": 6000,
      "COMBINE_PET_RANK6": 80, "COMBINE_PET_GOLD_USE_RANK6": 9000, "PET_DECOMPOSE_MIN_RANK": 6,
      "DECOMPOSE_PET_RANK4": 150, "DECOMPOSE_PET_RANK6": 700,
      "FATE_COMBINE_MIN_RANK": 2, "COMBINE_FATE_RANK2": 15, "COMBINE_FATE_GOLD_USE_RANK2": 3000,
      "FATE_DECOMPOSE_MIN_RANK": 2, "DECOMPOSE_FATE_RANK2": 60},
    "repository/setting/player": {"1": {"energy": "20", "cost": "15", "friends": "10"}},
    "repository/setting/pvp_rank": {
      "1": {"lvl": "1", "stamina": "7", "teamcost": "7", "hp": "0", "attack": "0"},
      "3": {"lvl": "3", "stamina": "4", "teamcost": "2", "hp": "12.3456", "attack": "12.3456"}},
    "repository/setting/anims": {"1": {"type": "float", "autoRepeat": "1"}, "2": {"type": 0}},
    "repository/pets/pets_repo": {
      "1": {"PetID": "P0001", "Type": "Human", "Attribute": "Fire", "Rarity": "4", "Cost": "8", "Max_LV": "50",
            "Min_Feed_EXP": "30", "Min_PRICE": "7", "Max_EXP": "1", "Skill": "1", "reincarid": "P0009",
            "Min_ATK": "100", "Max_ATK": "1000", "ATK_factor": "1", "Min_HP": "200", "Max_HP": "1000",
            "HP_factor": "2", "Min_REG": "10", "Max_REG": "100", "REG_factor": "0.5"},
      "2": {"PetID": "P0002", "Type": "Illusion", "Attribute": "Water", "Rarity": 2, "Max_LV": 1, "Max_EXP": "6",
            "Skill": "0", "reincarid": "0", "Max_ATK": 333, "Max_HP": 1000, "Max_REG": 100},
      "9": {"PetID": "P0009", "Type": "Upgrade", "Attribute": "Dark", "Rarity": "6", "Max_LV": "99", "Max_EXP": "7",
            "reincarid": ""}},
    "repository/pets/petskills_repo": {"1": {"CD": "5", "minCD": "2"}},
    "repository/pets/fateskills_repo": {
      "1": {"rank": "1", "nexRankID": "2", "skillType": "buff", "attributes": "Atk|Def", "percentage": "150",
            "targetElement": "Fire|Water", "petType": "0"},
      "2": {"rank": "2", "nexRankID": "3", "skillType": "buff", "attributes": "HP|Reg", "percentage": "200",
            "targetElement": "0", "petType": "Illusion"},
      "3": {"rank": "3", "nexRankID": "0", "skillType": "buffOnHP", "attributes": "Atk", "percentage": "300",
            "targetElement": "0", "petType": "Human|Blood"}},
    "instances/normal/normal_002/battles": {
      "1": {"round10RoundID": "30", "round2RoundID": "20", "round1RoundID": "10", "round3RoundID": "0",
            "scriptID": ""},
      "5": {}},
    "instances/normal/normal_002/monsters": {"4": {"monsterID": "4", "maxHP": "250"}},
    "instances/activity/activity_002/monsters": {"6": {"monsterID": "6"}}
  })")
                                    .value();
  // Keeps the names in the order they were asked for, repeats included, so a test can see whether
  // a file was loaded late, once or not at all.
  std::vector<std::string> loaded_;
  // The callback uses `files_` and `loaded_` through `this`. Both are declared above, so they are
  // built before `data_` and outlive it; moving `data_` up would let the callback touch members
  // that do not exist yet.
  utils::GameData data_{[this](const std::string& name) {
    loaded_.push_back(name);
    return files_[name];
  }};
};

}  // namespace test
