// A PvP fight as the server describes it: the two teams, the seed with the modifiers, and the outcome.
#pragma once

#include "platform/Json.hpp"
#include "rules/utils/GameData.hpp"
#include "rules/utils/Instances.hpp"

namespace game_pvp {

/// A hero of a PvP team: a hero instance, of which a team's record carries the fields of a leader's text, the level
/// under its second name; it is read under either.
struct PvPPetRecord : utils::PetInstance {
  PvPPetRecord() = default;
  /// Any hero may join a team.
  PvPPetRecord(const utils::PetInstance& hero) : utils::PetInstance(hero) {}

  ORBFATE_FORM(Fields, petid, level, fateid, skilllevel, atk_bo, hp_bo, reg_bo)
  ORBFATE_WRITES_SECOND_NAMES
};
/// In slot order; the first leads, and an empty slot has the `petid` -1.
using PvPPets = std::vector<PvPPetRecord>;

/// Which of the two names of a hero's level a team's reading leaves over in `petlevel`, for a mismatch report.
enum class LeftOverLevel { Second, First, None };

struct PvPTeamRecord {
  std::string nickname;
  int pvp_rank = 0;
  int atk_up_times = 0;
  PvPPets pets;
  /// By slot, what the reading of a reply leaves in `petlevel`. Only a mismatch report carries it.
  std::vector<std::optional<int>> petlevel;

  ORBFATE_FIELDS(nickname, pvp_rank, atk_up_times, pets)
  static void AfterReading(PvPTeamRecord& team, const platform::Json& object) {
    team.KeepLeftOverLevels(object, LeftOverLevel::Second);
  }

  /// Fills `petlevel` from the team's object, as it came.
  void KeepLeftOverLevels(const platform::Json& object, LeftOverLevel leftOver);
  /// The kind of the first hero present.
  int LeaderId() const;
};

struct PvPBattleSetting {
  double seed = 0;
  double damageModifier = 1, skillModifier = 1, singleSkillModifier = 1, retaliateModifier = 1, healModifier = 1;
  /// At 1 and at 0, the game's constants apply instead.
  double hpModifier = 1, extraHP = 0;

  bool operator==(const PvPBattleSetting&) const = default;

  /// Nothing unless all eight numbers are there.
  ORBFATE_FIELDS(seed, damageModifier, skillModifier, singleSkillModifier, retaliateModifier, healModifier, hpModifier,
                 extraHP)
  ORBFATE_WHOLE_OR_ABSENT
};

enum class BattleType { Arena, Ladder };

struct PvPBattleRecord {
  BattleType battle_type = BattleType::Arena;
  /// Side 1 attacks, and moves first.
  PvPTeamRecord team1, team2;
  PvPBattleSetting setting;
  /// 1 or 2, as the server decided.
  int winner = 0;
  std::optional<utils::Amount> honor_gain, win_point_gain;
  std::optional<int> ladder_rank;
  /// Both are set for the replay of a defence, in which the player is side 2.
  bool def_result = false, is_ladder_record = false;
};

/// Whether there are one to five heroes, and the data knows them all and the leader's fate.
bool KnowsHeroes(const utils::GameData& data, const PvPPets& pets);
/// Whether the data has everything that the replay needs, and there is a winner.
bool CanReplay(const utils::GameData& data, const PvPBattleRecord& record);

}  // namespace game_pvp
