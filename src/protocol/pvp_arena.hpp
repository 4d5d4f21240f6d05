// The operations of the arena, the PvP rank and its rewards, and the fights' records that the arena and the ladder
// share.
#pragma once

#include "protocol/Operation.hpp"
#include "protocol/Records.hpp"
#include "rules/game_pvp/PvPRecords.hpp"
#include "rules/utils/Amount.hpp"
#include "rules/utils/Instances.hpp"

namespace protocol {

/// A team as a mismatch report carries it: each hero by the fields of a leader's text, an empty slot as null.
struct ReportedTeam {
  std::string nickname;
  int pvp_rank = 0;
  int atk_up_times = 0;
  std::vector<Nullable<utils::LeaderFields>> pets;

  ORBFATE_FIELDS(nickname, pvp_rank, atk_up_times, pets)
};

/// The `pvp_params` of a mismatch report: the fight's record as the game received it.
struct SimulationReport {
  /// "arena" or "ladder".
  std::string battle_type;
  ReportedTeam team1, team2;
  game_pvp::PvPBattleSetting setting;
  int winner = 0;
  std::optional<utils::Amount> honor_gain, win_point_gain;
  std::optional<int> ladder_rank;
  /// Only when set.
  std::optional<bool> def_result, is_ladder_record;

  ORBFATE_FIELDS(battle_type, team1, team2, setting, winner, honor_gain, win_point_gain, ladder_rank, def_result,
                 is_ladder_record)

  static SimulationReport Of(const game_pvp::PvPBattleRecord& record) {
    const auto team = [](const game_pvp::PvPTeamRecord& record) {
      ReportedTeam reported{
          .nickname = record.nickname, .pvp_rank = record.pvp_rank, .atk_up_times = record.atk_up_times};
      for (const game_pvp::PvPPetRecord& pet : record.pets) {
        Nullable<utils::LeaderFields>& hero = reported.pets.emplace_back();
        if (pet.petid == utils::kNone) continue;
        hero.value = pet.Fields();
      }
      return reported;
    };
    const auto set = [](bool mark) { return mark ? std::optional(true) : std::nullopt; };
    return {.battle_type = record.battle_type == game_pvp::BattleType::Arena ? "arena" : "ladder",
            .team1 = team(record.team1),
            .team2 = team(record.team2),
            .setting = record.setting,
            .winner = record.winner,
            .honor_gain = record.honor_gain,
            .win_point_gain = record.win_point_gain,
            .ladder_rank = record.ladder_rank,
            .def_result = set(record.def_result),
            .is_ladder_record = set(record.is_ladder_record)};
  }
};

/// The refusal of the rank and reward pages, whose reason is a finished text that they show as it comes.
struct SaidReason {
  std::optional<std::string> reason;

  ORBFATE_FIELDS(reason)
};

struct ArenaBattle {
  static constexpr std::string_view kPath = "pvp/ArenaBattle.php";
  struct Request {
    Signed session;
    /// The team's uids, the leader first; they become the defence team too.
    std::vector<int> pets;

    ORBFATE_FIELDS(session, pets)
  };
  struct Reply {
    /// Nothing unless all eight numbers came.
    std::optional<game_pvp::PvPBattleSetting> setting;
    std::optional<game_pvp::PvPTeamRecord> myteam;
    game_pvp::PvPTeamRecord opponent;
    /// 1 when the attacker won, else 2.
    int winner = 0;
    std::optional<utils::Amount> new_honor, new_win_point;
    std::optional<int> new_arena_times;
    std::optional<utils::Amount> honor_gain, win_point_gain;

    ORBFATE_FIELDS(setting, myteam, opponent, winner, new_honor, new_win_point, new_arena_times, honor_gain,
                   win_point_gain)
  };
  using Refusal = Reason;
};

/// The game replayed a fight to another winner than the server's.
struct ReportSimulationError {
  static constexpr std::string_view kPath = "pvp/simulation_error.php";
  struct Request {
    Signed session;
    /// The fight's record, as JSON.
    std::string pvp_params;

    ORBFATE_FIELDS(session, pvp_params)
  };
  using Reply = Nothing;
  using Refusal = Reason;
};

struct BuyArenaTimes {
  static constexpr std::string_view kPath = "pvp/buyArenaTimes.php";
  struct Request {
    Signed session;
    /// Token::True() buys all the attempts that are left for sale today; without it, one.
    std::optional<Token> all;

    ORBFATE_FIELDS(session, all)
  };
  struct Reply {
    std::optional<int> new_buy_times, new_arena_times;
    std::optional<utils::Amount> newbc;

    ORBFATE_FIELDS(new_buy_times, new_arena_times, newbc)
  };
  using Refusal = Reason;
};

struct UpgradeRank {
  static constexpr std::string_view kPath = "pvp/upgradeRank.php";
  using Request = SessionOnly;
  struct Reply {
    std::optional<int> new_rank;
    std::optional<utils::Amount> new_gold;
    /// The rank's bonus raises the stamina's cap, so the stamina is counted on from the server's time.
    Inline<Stamina> stamina;

    ORBFATE_FIELDS(new_rank, new_gold, stamina)
  };
  using Refusal = SaidReason;
};

/// The premium currency that the PvP rank pays once a day.
struct CollectDailyRankReward {
  static constexpr std::string_view kPath = "pvp/dailyRankReward.php";
  using Request = SessionOnly;
  struct Reply {
    utils::Amount bc_gain = 0;

    ORBFATE_FIELDS(bc_gain)
  };
  using Refusal = SaidReason;
};

/// A reward of the win points, once each.
struct CollectWinPointReward {
  static constexpr std::string_view kPath = "pvp/winpointReward.php";
  struct Request {
    Signed session;
    /// The reward's key.
    int idx = 0;

    ORBFATE_FIELDS(session, idx)
  };
  struct Reply {
    utils::Loot loottable;
    std::optional<int> index;

    ORBFATE_FIELDS(loottable, index)
  };
  using Refusal = SaidReason;
};

/// The player's arena and ladder counters.
struct PvPData {
  utils::Amount honor = 0, win_point = 0;
  int ladder_times = 0, arena_times = 0, arena_buy_times = 0, atk_up_times = 0;
  utils::Amount bc_box = 0;
  int win_count = 0, total_count = 0;
  /// 1 once the rank's daily reward has been collected today.
  int pvp_bc_collected = 0;
  /// The keys of the collected win-point rewards, joined by ";".
  std::string collected_award;

  ORBFATE_FIELDS(honor, win_point, ladder_times, arena_times, arena_buy_times, atk_up_times, bc_box, win_count,
                 total_count, pvp_bc_collected, collected_award)
};

struct GetPvPData {
  static constexpr std::string_view kPath = "user/get_pvp_data.php";
  static constexpr bool kFetch = true;
  using Request = SessionOnly;
  struct Reply {
    std::optional<PvPData> data;

    ORBFATE_FIELDS(data)
  };
  using Refusal = Reason;
};

using ArenaOperations = OperationList<ArenaBattle, ReportSimulationError, BuyArenaTimes, UpgradeRank,
                                      CollectDailyRankReward, CollectWinPointReward, GetPvPData>;

}  // namespace protocol
