// Heroes, skills, fates and monsters with round numbers, so that retuning the game does not move these tests.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Json.hpp"
#include "rules/game/BattleState.hpp"

namespace test {

constexpr std::string_view kInstance = "normal_900";

/// Each has 100 attack, 1000 HP and 10 recovery. The first five are Fire to Dark, and Fire alone is no Human.
enum Hero { kFire = 901, kWater, kWood, kLight, kDark };

enum Fate {
  kFireAtkAndHP = 901,
  kSingleAtk,
  kFireGuard,
  kDoubleReg,
  kAtkBelow30,
  kAtkAtHalf,
  kDefAbove50,
  kAtkOn3Combos,
  kAtkOn2Elements,
  kHealOnClear,
  kHealOnWood,
  kRevive,
  kPlusFromFour,
  kTwoSecondsMore,
  kBundle,
  kLoopingBundle,
};

/// Wood, with 100 damage and no defence, unless the name says otherwise.
enum Monster {
  /// 1 HP; the others have 100000.
  kFrail = 1,
  /// Never gets to act.
  kSleeper,
  /// It and those below it act after every move.
  kBiter,
  kKiller,
  kThreeHits,
  kSpawnBiter,
  /// Blinds the board, seals the Fire heroes for three turns and turns immune, all as it comes in.
  kHexer,
  /// Acts at random among all the kinds of skill.
  kTrickster,
  /// A sleeper in a boss's tall picture.
  kGiant,
  /// In the same picture, so soon due that its cool-down label pulses from the start.
  kRestlessGiant,
  /// A sleeper in the picture of a winged boss with an aura of flames.
  kDragon,
};

/// The repositories by name.
platform::Json Catalogue();

/// A team of one hero of each element, whose leader carries the fate.
game::BattleSetup SetupOf(std::vector<game::RoundMonsters> rounds, int leaderFate = utils::kNone);
utils::PetSkill SkillOf(std::string_view json);

/// Five rows of six letters: "rbgyvp" for the colours, "d" for a dead ball, capitals for plus balls.
void Lay(game::Board& board, const std::array<std::string_view, game::kRows>& rows);
/// Light, Dark and dead balls without any run, under the given top rows.
void LayOver(game::Board& board, std::vector<std::string_view> topRows);
std::vector<std::string> Picture(const game::Board& board);

}  // namespace test
