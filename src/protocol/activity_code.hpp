// The operations of redeeming an activity code and accepting an invitation code.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

struct CodeRequest {
  Signed session;
  /// As the player typed it.
  std::string code;

  ORBFATE_FIELDS(session, code)
};

struct CodeReward {
  /// "YYYY-MM-DD hh:mm:ss": the end of the VIP days that the code gave.
  std::optional<std::string> vipexpiry;
  /// When the code's reward went to the mailbox.
  std::optional<Flag> mailsend;

  ORBFATE_FIELDS(vipexpiry, mailsend)
};

struct CodeRewards {
  CodeReward data;

  ORBFATE_FIELDS(data)
};

struct RedeemActivityCode {
  static constexpr std::string_view kPath = "activity_code/activity_code_selector.php";
  using Request = CodeRequest;
  using Reply = CodeRewards;
  using Refusal = Reason;
};

struct AcceptInviteCode {
  static constexpr std::string_view kPath = "activity_code/accept_invite_code.php";
  using Request = CodeRequest;
  using Reply = CodeRewards;
  /// An invitation code's refusal names its key of the texts `result`.
  using Refusal = Result;
};

using ActivityCodeOperations = OperationList<RedeemActivityCode, AcceptInviteCode>;

}  // namespace protocol
