// The operation of collecting a mail's attachment.
#pragma once

#include "protocol/Operation.hpp"
#include "rules/utils/Instances.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace protocol {

/// The kinds of a mail's draw ticket, in the mail's label and in its attachment.
struct DrawTicket {
  static constexpr std::string_view kPet = "pet", kFate = "fate";
};

/// The loot record, and what an attachment brings besides among its fields.
struct Attachment {
  Inline<utils::Loot> loot;
  /// Event points.
  std::optional<utils::Amount> ep_gain;
  /// The stamina that the player has now, when the mail brought some, and the time from which its next point counts.
  std::optional<utils::Amount> new_energy;
  std::optional<std::string> energyupdatetime;
  /// A DrawTicket for a draw ticket, whose draw is in the loot.
  std::optional<std::string> special_draw_type;

  ORBFATE_FIELDS(loot, ep_gain, new_energy, energyupdatetime, special_draw_type)
};

struct GetMailAttachment {
  static constexpr std::string_view kPath = "mail/get_mail_attachment.php";
  struct Request {
    Signed session;
    int mailuid = 0;

    ORBFATE_FIELDS(session, mailuid)
  };
  struct Reply {
    Attachment loottable;

    ORBFATE_FIELDS(loottable)
  };
  /// kOtherEditionAway when the other edition cannot be reached for a mail of its points.
  using Refusal = Why;
};

using MailOperations = OperationList<GetMailAttachment>;

}  // namespace protocol
