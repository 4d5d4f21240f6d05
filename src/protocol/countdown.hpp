// The operation of buying the login stamp of a day that was missed.
#pragma once

#include "protocol/Operation.hpp"
#include "protocol/synchronize.hpp"

namespace protocol {

struct BuyStamp {
  static constexpr std::string_view kPath = "countdown/BuyStamp.php";
  struct Request {
    Signed session;
    /// The stamp card's `id`, as the countdown category brought it.
    std::string countdown;

    ORBFATE_FIELDS(session, countdown)
  };
  struct Reply {
    /// The award of the day that the stamp completes, which goes to the mailbox.
    std::optional<StampAward> award;
    std::optional<utils::Amount> newbc;
    /// All the card's stamps, joined by ";".
    std::optional<std::string> stamp;

    ORBFATE_FIELDS(award, newbc, stamp)
  };
  using Refusal = Reason;
};

using CountdownOperations = OperationList<BuyStamp>;

}  // namespace protocol
