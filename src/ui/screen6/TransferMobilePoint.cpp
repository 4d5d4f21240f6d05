/*
 * Moves mobile points to the player's linked account or to a named one. The first page shows the
 * balance and opens the prompt with the chosen mode, which settles the prompt's height, its fields
 * and where the name comes from. The prompt checks the input, asks for confirmation and posts the
 * request. The answer then updates the balance or brings the player record back in step.
 */
#include "ui/screen6/TransferMobilePoint.hpp"

#include <charconv>

#include "core/localdata/LocalData.hpp"
#include "protocol/vtpointExchange.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/login/CredentialRules.hpp"
#include "ui/screen6/Menus.hpp"

namespace ui::screen6 {
namespace {

constexpr Point kBalanceAt{kPageCentreX, 345};
constexpr double kPanelTop = 35, kPanelWidth = 540;
constexpr double kAmountY = 165, kNameY = 305;
/// From the last field to the buttons, and from those to the panel's lower edge.
constexpr double kButtonDrop = 115, kPanelFoot = 85;

/// The text key of what is wrong with a typed amount; empty when it can be sent.
std::string_view FaultOf(std::string_view amount, utils::Amount balance) {
  const bool digits = amount.find_first_not_of("0123456789") == amount.npos;
  // Text without a digit other than 0 fails here, so both an empty field and "000" are invalid,
  // while "007" passes and is read as 7.
  if (!digits || amount.find_first_not_of('0') == amount.npos) return "mobilepoint_invalidnumber";
  utils::Amount value = 0;
  // Only digits are left by now, so an error means a number too large for the type, which is
  // reported as over the limit.
  const bool fits = std::from_chars(amount.data(), amount.data() + amount.size(), value).ec == std::errc();
  return fits ? utils::MobilePointFault(value, balance) : "mobilepoint_exceedlimit";
}

}  // namespace

void TransferMobilePoint::Build(const Group& page) {
  TitleStrip(page, Text("mobilepointtransfer"), [this] { CloseAndRefresh(); });
  const auto addRow = [&](std::string_view key, double top, TransferMode mode) {
    OnTouchPhase(AddTallRow(page, Text(key), top), Phase::Ended, [this, mode] {
      // Tested at the touch, not while building, so the link's state at that moment counts. A
      // transfer to another account needs no link.
      const bool possible = mode == TransferMode::other || Player().IsLinkToVantora();
      possible ? Forward<TransferMobilePrompt>(mode) : Notice(Text("mobilelink_status_invalid"));
    });
  };
  addRow("mobile_transferself", kListBox.top, TransferMode::self);
  addRow("mobile_transferother", kListBox.top + kTallRowHeight, TransferMode::other);
  AddUiImage(page, "countdown/btm_label.png", kBalanceAt);
  page.AddText(fmt::format("{}：{}", Text("current_mp"), Player().mobilepoint), kBalanceAt, {.embossed = true});
}

void TransferMobilePrompt::Build(const Group& page) {
  // With the name field the buttons lie at 305 + 115 = 420 and the panel is 420 + 85 - 35 = 470
  // high; without it, 280 and 330.
  const double buttonsY = (ToOther() ? kNameY : kAmountY) + kButtonDrop, height = buttonsY + kPanelFoot - kPanelTop;
  AddUiImage(page, ToOther() ? "bg_panel_580X580.png" : "confirm/fr_confirm.png",
             {kPageCentreX, kPanelTop + height / 2}, {kPanelWidth, height});
  // The order of these calls gives the fields the numbers by which AskToTransfer takes them: 0 for
  // the amount, 1 for the name.
  AddInput(page, Text("mobileamount"), kAmountY);
  if (ToOther()) AddInput(page, Text("othervtusername"), kNameY);
  AddCancelAnd(page, buttonsY, Text("btn_confirm"), [this] { AskToTransfer(); });
}

void TransferMobilePrompt::AskToTransfer() {
  const std::string amount = TakeInput(0), name = ToOther() ? TakeInput(1) : Player().GetVTUsername();
  const auto& rules = Get<login::CredentialRules>();
  // The amount is judged before the name, so with both wrong the player hears of the amount first.
  if (const auto fault = FaultOf(amount, Player().mobilepoint); !fault.empty()) return rules.Tell(Text(fault));
  if (ToOther() && !rules.ValidateUserName(name)) return;
  Play("uiOK");
  Confirm(Text("mobilepointtransfer"),
          Text(ToOther() ? "mobilepoint_transferOtherconfirm" : "mobilepoint_transferSelfconfirm",
               {{"amount", amount}, {"vtusername", name}}),
          [this, amount, name] { ConfirmToTransferMobilePointCallBack(amount, name); });
}

void TransferMobilePrompt::ConfirmToTransferMobilePointCallBack(const std::string& amount, const std::string& name) {
  Post<protocol::TransferMobilePoints>({.mobilept = amount, .vtusername = name},
                                       [this](const protocol::AnswerOf<protocol::TransferMobilePoints>& answer) {
                                         if (answer.Lost()) return;
                                         if (!answer.Succeeded()) {
                                           Notice(OutsideText(answer.Refused().why));
                                           // A refusal may mean that the local record is out of
                                           // date, so it is fetched again after the reason is
                                           // shown.
                                           return Resynchronize<protocol::PlayerCategory>();
                                         }
                                         Notice(Text("mobilepoint_transfer_success"));
                                         // The balance is replaced when the answer carries one,
                                         // even if the page has been left; closing is reserved for
                                         // a page still shown.
                                         if (answer->newmobilept) Player().mobilepoint = *answer->newmobilept;
                                         if (IsShown()) CloseAndRefresh();
                                       });
}

}  // namespace ui::screen6
