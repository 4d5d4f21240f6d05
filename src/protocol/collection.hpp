// The operations of selling, locking and decomposing what the bags hold.
#pragma once

#include "protocol/Operation.hpp"
#include "rules/utils/Amount.hpp"

namespace protocol {

/// Gold, with the fraction that the prices give.
struct Sold {
  std::optional<double> goldgain;

  ORBFATE_FIELDS(goldgain)
};

struct SellPets {
  static constexpr std::string_view kPath = "pets/sell_pet.php";
  struct Request {
    Signed session;
    Uids pets;

    ORBFATE_FIELDS(session, pets)
  };
  using Reply = Sold;
  using Refusal = Reason;
};

struct SellFates {
  static constexpr std::string_view kPath = "fate/sell_fate.php";
  struct Request {
    Signed session;
    Uids fate;

    ORBFATE_FIELDS(session, fate)
  };
  using Reply = Sold;
  using Refusal = Reason;
};

/// Turns the lock over.
struct LockPet {
  static constexpr std::string_view kPath = "pets/lock_pet.php";
  struct Request {
    Signed session;
    int petuid = 0;

    ORBFATE_FIELDS(session, petuid)
  };
  using Reply = Nothing;
  using Refusal = Reason;
};

struct LockFate {
  static constexpr std::string_view kPath = "fate/lock_fate.php";
  struct Request {
    Signed session;
    int fateuid = 0;

    ORBFATE_FIELDS(session, fateuid)
  };
  using Reply = Nothing;
  using Refusal = Reason;
};

/// Fate cards into the fates' all-fit ash.
struct DecomposeFates {
  static constexpr std::string_view kPath = "fragment/new_decompose_fate.php";
  struct Request {
    Signed session;
    Uids fate_uid;

    ORBFATE_FIELDS(session, fate_uid)
  };
  struct Reply {
    /// The ash that the player now holds.
    std::optional<utils::Amount> new_ash;

    ORBFATE_FIELDS(new_ash)
  };
  using Refusal = Reason;
};

using CollectionOperations = OperationList<SellPets, SellFates, LockPet, LockFate, DecomposeFates>;

}  // namespace protocol
