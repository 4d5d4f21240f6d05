// The operations of feeding, reincarnation, the fates' growth and the teams.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/Operation.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace protocol {

/// The luck of a feeding or a fate's growth, and what a fate's transfer came to.
struct Luck {
  static constexpr std::string_view kBig = "big", kSuper = "super";
};

/// Heroes fed to a hero.
struct FeedPet {
  static constexpr std::string_view kPath = "pets/upgrade_pet.php";
  struct Request {
    Signed session;
    int petuid = 0;
    /// The foods in slot order.
    Uids food;

    ORBFATE_FIELDS(session, petuid, food)
  };
  struct Reply {
    /// Luck::kBig, Luck::kSuper, or anything else for a plain result.
    std::string luck;
    std::optional<int> newlevel;
    /// Within the new level.
    std::optional<int> newexp;
    std::optional<int> skilllevel;
    std::optional<utils::Amount> newgold;

    ORBFATE_FIELDS(luck, newlevel, newexp, skilllevel, newgold)
  };
  using Refusal = Reason;
};

/// A hero at its top level into its next form, for one hero of each material kind.
struct ReincarnatePet {
  static constexpr std::string_view kPath = "pets/reincar_pet.php";
  struct Request {
    Signed session;
    int petuid = 0;
    Uids material;

    ORBFATE_FIELDS(session, petuid, material)
  };
  struct Reply {
    /// The new form; the game takes it from the hero's data instead.
    int petid = 0;
    std::optional<utils::Amount> newgold;

    ORBFATE_FIELDS(petid, newgold)
  };
  using Refusal = Reason;
};

/// A fate that grows, on a card or on a hero, and the cards that it takes.
struct FateGrowthRequest {
  Signed session;
  /// The target: a card, or else a hero.
  std::optional<int> fateuid;
  std::optional<int> petuid;
  /// The foods or materials in slot order.
  Uids food;

  ORBFATE_FIELDS(session, fateuid, petuid, food)
};

/// Fate cards fed to a card's fate, or to a hero's.
struct EnhanceFate {
  static constexpr std::string_view kPath = "fate/fateenhance.php";
  using Request = FateGrowthRequest;
  struct Reply {
    /// Luck::kBig, Luck::kSuper, or anything else for a plain result.
    std::string luck;
    std::optional<int> newexp;
    std::optional<utils::Amount> newgold;

    ORBFATE_FIELDS(luck, newexp, newgold)
  };
  using Refusal = Reason;
};

/// A fate at its rank's top into its next rank, for one card of each material kind.
struct RankUpFate {
  static constexpr std::string_view kPath = "fate/upgrade_fate.php";
  using Request = FateGrowthRequest;
  struct Reply {
    std::optional<utils::Amount> newgold;

    ORBFATE_FIELDS(newgold)
  };
  using Refusal = Reason;
};

/// What a transfer of a fate to a hero brings, from a card or from another hero.
struct Transferred {
  /// Luck::kBig when the fate came whole, otherwise a rank lower.
  std::string result;
  /// The fate that the hero now wears.
  std::optional<int> fateid;
  std::optional<utils::Amount> newgold;

  ORBFATE_FIELDS(result, fateid, newgold)
};

/// The hero that a fate is transferred to.
struct TransferRequest {
  Signed session;
  int topet = 0;

  ORBFATE_FIELDS(session, topet)
};

struct TransferFateFromCard {
  static constexpr std::string_view kPath = "fate/transfer_fate_from_card.php";
  struct Request : TransferRequest {
    int fateuid = 0;

    ORBFATE_FIELDS_AFTER(TransferRequest, fateuid)
  };
  using Reply = Transferred;
  using Refusal = Reason;
};

struct TransferFateFromPet {
  static constexpr std::string_view kPath = "fate/transfer_fate_from_pet.php";
  struct Request : TransferRequest {
    int frompet = 0;

    ORBFATE_FIELDS_AFTER(TransferRequest, frompet)
  };
  using Reply = Transferred;
  using Refusal = Reason;
};

/// One team's five places.
struct SetTeam {
  static constexpr std::string_view kPath = "user/set_team_all.php";
  struct Request {
    Signed session;
    /// From 1.
    int teamid = 0;
    /// The uids in place order; -1 for an empty place.
    std::vector<int> teamlist;

    ORBFATE_FIELDS(session, teamid, teamlist)
  };
  using Reply = Nothing;
  using Refusal = Reason;
};

using GrowthOperations =
    OperationList<FeedPet, ReincarnatePet, EnhanceFate, RankUpFate, TransferFateFromCard, TransferFateFromPet, SetTeam>;

}  // namespace protocol
