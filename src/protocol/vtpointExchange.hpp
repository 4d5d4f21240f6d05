// The operations of linking an account of the other edition, and of sending it points.
#pragma once

#include "protocol/Operation.hpp"
#include "rules/utils/Amount.hpp"

namespace protocol {

struct LinkAccount {
  static constexpr std::string_view kPath = "vtpointExchange/linkaccount.php";
  struct Request {
    std::string vtaccountname, vtpassword;
    SignedHashFirst session;

    ORBFATE_FIELDS(vtaccountname, vtpassword, session)
  };
  using Reply = Nothing;
  using Refusal = Why;
};

struct UnlinkAccount {
  static constexpr std::string_view kPath = "vtpointExchange/unlinkaccount.php";
  struct Request {
    SignedHashFirst session;
    /// What the link brought with the player record.
    std::string unlinkmobiletxid, vtusername;

    ORBFATE_FIELDS(session, unlinkmobiletxid, vtusername)
  };
  using Reply = Nothing;
  using Refusal = Why;
};

struct TransferMobilePoints {
  static constexpr std::string_view kPath = "vtpointExchange/txmobilept.php";
  struct Request {
    Signed session;
    /// The amount as the player typed it: digits.
    std::string mobilept;
    /// The account of the other edition that gets the points.
    std::string vtusername;

    ORBFATE_FIELDS(session, mobilept, vtusername)
  };
  struct Reply {
    /// The points that the player has left.
    std::optional<utils::Amount> newmobilept;

    ORBFATE_FIELDS(newmobilept)
  };
  using Refusal = Why;
};

using PointExchangeOperations = OperationList<LinkAccount, UnlinkAccount, TransferMobilePoints>;

}  // namespace protocol
