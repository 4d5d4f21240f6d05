// The operations of the ladder: its fights, its lists, the prayers, the box and the replays of defences.
#pragma once

#include "protocol/pvp_arena.hpp"

namespace protocol {

struct LadderBattle {
  static constexpr std::string_view kPath = "pvp/ladder_battle.php";
  struct Request {
    Signed session;
    /// The position to attack, above the player's own.
    int rank = 0;
    /// The team's uids, the leader first; they become the defence team too.
    std::vector<int> pets;

    ORBFATE_FIELDS(session, rank, pets)
  };
  struct Reply {
    /// The fight's, absent when the position was empty and has been taken without one.
    std::optional<game_pvp::PvPBattleSetting> setting;
    std::optional<game_pvp::PvPTeamRecord> myteam;
    std::optional<game_pvp::PvPTeamRecord> opponent;
    int winner = 0;
    /// Only when the attempt was paid for.
    std::optional<utils::Amount> new_bc;
    std::optional<int> new_ladder_times;
    std::optional<utils::Amount> new_honor;
    std::optional<int> new_rank;
    std::optional<utils::Amount> honor_gain;

    ORBFATE_FIELDS(setting, myteam, opponent, winner, new_bc, new_ladder_times, new_honor, new_rank, honor_gain)
  };
  using Refusal = Reason;
};

/// An attack on the player's position, as today's list names it.
struct LadderDefence {
  int id = 0;
  /// The attacker's.
  std::string nickname;
  int pvp_rank = 0;
  /// 2 when the player held the position.
  int winner = 0;

  ORBFATE_FIELDS(id, nickname, pvp_rank, winner)
};

/// Each position's entry is "uid;nickname;pvp_rank", and a weekly list adds ";score;place" (the legends: the weeks
/// in the standings in place of the place).
using LadderList = std::map<std::string, std::string>;

struct LadderTodayInfo {
  static constexpr std::string_view kPath = "pvp/ladder_today_info.php";
  static constexpr bool kFetch = true;
  using Request = SessionOnly;
  struct Reply {
    LadderList data;
    std::optional<utils::Amount> bc_box;
    std::optional<std::vector<LadderDefence>> replays;

    ORBFATE_FIELDS(data, bc_box, replays)
  };
  using Refusal = Reason;
};

/// A list of the ladder: today's positions, and the standings of this week, of last week and of the legends.
struct LadderMode {
  static constexpr std::string_view kToday = "today", kThisWeek = "this_week", kLastWeek = "last_week",
                                    kLegend = "legend";
};

struct LadderPastInfo {
  static constexpr std::string_view kPath = "pvp/ladder_get_past_info.php";
  static constexpr bool kFetch = true;
  struct Request {
    Signed session;
    /// A LadderMode but today.
    Token mode;

    ORBFATE_FIELDS(session, mode)
  };
  struct Reply {
    LadderList data;
    int myscore = 0;

    ORBFATE_FIELDS(data, myscore)
  };
  using Refusal = Reason;
};

/// A listed player's defence team, with their uid.
struct LadderTarget {
  Inline<game_pvp::PvPTeamRecord> team;
  int player_uid = utils::kNone;

  ORBFATE_FIELDS(team, player_uid)
};

struct LadderTargetDetail {
  static constexpr std::string_view kPath = "pvp/ladder_target_detail.php";
  static constexpr bool kFetch = true;
  struct Request {
    Signed session;
    /// The position in the list.
    int rank = 0;
    /// A LadderMode.
    Token mode;

    ORBFATE_FIELDS(session, rank, mode)
  };
  struct Reply {
    LadderTarget detail;

    ORBFATE_FIELDS(detail)
  };
  using Refusal = Reason;
};

/// A prayer for more attack in today's ladder fights.
struct PrayForAttack {
  static constexpr std::string_view kPath = "pvp/attack_up.php";
  using Request = SessionOnly;
  struct Reply {
    std::optional<utils::Amount> new_gold;
    std::optional<int> new_atk_up_times;

    ORBFATE_FIELDS(new_gold, new_atk_up_times)
  };
  using Refusal = Reason;
};

/// The premium currency that holding a position has gathered.
struct CollectLadderBox {
  static constexpr std::string_view kPath = "pvp/collect_bc_box.php";
  using Request = SessionOnly;
  struct Reply {
    /// What the box held.
    utils::Amount bc_box = 0;
    std::optional<utils::Amount> new_bc;

    ORBFATE_FIELDS(bc_box, new_bc)
  };
  using Refusal = Reason;
};

struct DefenceResult {
  int winner = 0;
  std::optional<utils::Amount> honor_gain;
  std::optional<int> new_rank;

  ORBFATE_FIELDS(winner, honor_gain, new_rank)
};

/// An attack on the player's position, in which the player is side 2.
struct DefenceReplay {
  std::optional<game_pvp::PvPBattleSetting> setting;
  DefenceResult result;
  game_pvp::PvPTeamRecord team1, team2;

  ORBFATE_FIELDS(setting, result, team1, team2)
};

struct GetReplayDetail {
  static constexpr std::string_view kPath = "pvp/getReplayDetail.php";
  static constexpr bool kFetch = true;
  struct Request {
    Signed session;
    /// A `LadderDefence`'s id.
    int replayid = 0;

    ORBFATE_FIELDS(session, replayid)
  };
  struct Reply {
    DefenceReplay replay;

    ORBFATE_FIELDS(replay)
  };
  using Refusal = Reason;
};

using LadderOperations = OperationList<LadderBattle, LadderTodayInfo, LadderPastInfo, LadderTargetDetail, PrayForAttack,
                                       CollectLadderBox, GetReplayDetail>;

}  // namespace protocol
