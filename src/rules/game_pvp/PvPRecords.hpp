// A PvP fight as the server describes it: the two teams, the seed with the modifiers, and the outcome.
#pragma once

#include "rules/utils/GameData.hpp"
#include "rules/utils/Instances.hpp"

namespace game_pvp {

/// A hero of a PvP team, with the fields of a leader's text and its level as `petlevel`.
struct PvPPetRecord {
  int petid = utils::kNone;
  int petlevel = 1;
  int fateid = utils::kNone;
  int skilllevel = 1;
  int atk_bo = 0, hp_bo = 0, reg_bo = 0;

  PvPPetRecord() = default;
  explicit PvPPetRecord(const utils::LeaderFields& hero)
      : petid(hero.petid),
        petlevel(hero.level),
        fateid(hero.fateid),
        skilllevel(hero.skilllevel),
        atk_bo(hero.atk_bo),
        hp_bo(hero.hp_bo),
        reg_bo(hero.reg_bo) {}
  /// Any hero may join a team.
  PvPPetRecord(const utils::PetInstance& hero) : PvPPetRecord(utils::LeaderFields::Of(hero)) {}
  /// Under a team's names.
  utils::LeaderFields Fields() const {
    return {.petid = petid,
            .level = petlevel,
            .fateid = fateid,
            .skilllevel = skilllevel,
            .atk_bo = atk_bo,
            .hp_bo = hp_bo,
            .reg_bo = reg_bo};
  }
  /// As a hero with no uid, to be shown or fought with; an empty slot keeps its fields.
  operator utils::PetInstance() const { return Fields().AsHero(); }
  bool HaveFate() const { return fateid != utils::kNone; }

  ORBFATE_FIELDS(petid, petlevel, fateid, skilllevel, atk_bo, hp_bo, reg_bo)
};
/// In slot order; the first leads, and an empty slot has the `petid` -1.
using PvPPets = std::vector<PvPPetRecord>;

struct PvPTeamRecord {
  std::string nickname;
  int pvp_rank = 0;
  int atk_up_times = 0;
  PvPPets pets;

  ORBFATE_FIELDS(nickname, pvp_rank, atk_up_times, pets)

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
