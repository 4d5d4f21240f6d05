// The operations of a battle's start, end, surrender and continue.
#pragma once

#include "protocol/Operation.hpp"
#include "protocol/Records.hpp"
#include "rules/utils/Instances.hpp"

namespace protocol {

/// The mission: the instance and the battle's number in it.
struct BattleRequest {
  Signed session;
  std::string instance;
  int battle = 0;

  ORBFATE_FIELDS(session, instance, battle)
};

struct StartBattle {
  static constexpr std::string_view kPath = "battle/startbattle.php";
  struct Request : BattleRequest {
    /// The leading hero's record, as PetInstance::ToLeaderText writes it.
    Token leader;
    /// 1 for a friend's hero that is fresh, 0 for a helper's, -1 for none.
    int isfriend = -1;
    /// Only with a fresh friend.
    std::optional<int> friendid;
    /// 1 to drop the battle that is still open.
    std::optional<int> forceclear;

    ORBFATE_FIELDS_AFTER(BattleRequest, leader, isfriend, friendid, forceclear)
  };
  struct Reply {
    /// The setup string of the rounds, with their drops.
    std::string data;

    ORBFATE_FIELDS(data)
  };
  /// Short of stamina, the stamina; otherwise the reason, if any.
  struct Refusal {
    Inline<Stamina> stamina;
    std::optional<std::string> reason;

    ORBFATE_FIELDS(stamina, reason)
  };
};

/// What a victory brings, and where it leaves the player.
struct VictoryLoot {
  /// The heroes, cards, fragments and gains.
  Inline<utils::Loot> loot;
  /// Present when a reward of the linked account's points came too.
  std::optional<int> vtreward;
  /// Present when the first clear of an instance sent a mail.
  std::optional<int> mail;
  std::optional<utils::Amount> newexp;
  std::optional<int> newlevel, highest_normal;

  ORBFATE_FIELDS(loot, vtreward, mail, newexp, newlevel, highest_normal)
};

struct EndBattle {
  static constexpr std::string_view kPath = "battle/endbattle.php";
  struct Request : BattleRequest {
    /// utils::VictoryDigest of the mission.
    Token secret;

    ORBFATE_FIELDS_AFTER(BattleRequest, secret)
  };
  struct Reply {
    Inline<Stamina> stamina;
    std::optional<utils::Amount> mobilepoint;
    VictoryLoot loottable;

    ORBFATE_FIELDS(stamina, mobilepoint, loottable)
  };
  using Refusal = Reason;
};

/// A defeat, or a battle given up.
struct LoseBattle {
  static constexpr std::string_view kPath = "battle/losebattle.php";
  using Request = BattleRequest;
  using Reply = Stamina;
  using Refusal = Reason;
};

/// The paid continue after a defeat.
struct ContinueGame {
  static constexpr std::string_view kPath = "user/continue_game.php";
  using Request = SessionOnly;
  using Reply = Charged;
  using Refusal = Reason;
};

using BattleOperations = OperationList<StartBattle, EndBattle, LoseBattle, ContinueGame>;

}  // namespace protocol
