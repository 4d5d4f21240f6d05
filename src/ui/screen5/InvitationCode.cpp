/*
 * Offers two code forms that share one path. A form's index ties together its wording, its input
 * field and its request. The input fields are put aside while a request or its notices are under
 * way, and every way out of that path brings them back.
 */
#include "ui/screen5/InvitationCode.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/activity_code.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "ui/common/Kit.hpp"

namespace ui::screen5 {
namespace {

struct CodeForm {
  std::string_view caption, successKey;
  /// Of its panel's centre.
  double y;
};

/// The activity code's, then the invitation's.
constexpr std::array<CodeForm, 2> kForms{
    {{"activity_code", "code_redeem_success", 204}, {"invitation_code", "accept_invitation_success", 464}}};

// The two requests refuse with different types; these overloads let the shared handler below find
// the text key in either.
const std::string& KeyOf(const protocol::Reason& refusal) { return refusal.reason; }
const std::string& KeyOf(const protocol::Result& refusal) { return refusal.result; }
constexpr double kFieldRise = 14;
constexpr double kButtonDrop = 68;

}  // namespace

void InvitationCode::Build(const Group& page) {
  TitleStrip(page, Text("invitation_code"), [this] { CloseAndRefresh(); });
  for (std::size_t i = 0; i < kForms.size(); ++i) {
    const CodeForm& form = kForms[i];
    AddUiImage(page, "bg_panel_480X250.png", {kPageCentreX, form.y});
    // Fields are added in the order of the forms, because Redeem takes the input by the form's
    // index. For the panel at 204 the field lies at 190 and the button at 272.
    AddInput(page, Text(form.caption), form.y - kFieldRise);
    kit.StyleButton(page, Text("btn_confirm"), {kPageCentreX, form.y + kButtonDrop}, [this, i] { Redeem(i); });
  }
}

void InvitationCode::Redeem(std::size_t form) {
  const std::string code = TakeInput(form);
  if (code.empty()) return;
  HideNative();
  // Generic, as it is compiled once for each request's answer type. A lost answer brings the
  // fields back at once, a refusal after its notice, and a success at the end of the reward
  // notices.
  const auto onAnswer = [this, form](const auto& answer) {
    if (answer.Lost()) return ShowNative();
    if (!answer.Succeeded()) return Notice(OutsideText(KeyOf(answer.Refused())), [this] { ShowNative(); });
    TakeRewards(answer->data);
    Notice(Text(kForms[form].successKey), [this] { RewardAlert(); });
  };
  if (form == 0) {
    Post<protocol::RedeemActivityCode>({.code = code}, onAnswer);
  } else {
    Post<protocol::AcceptInviteCode>({.code = code}, onAnswer);
  }
}

void InvitationCode::TakeRewards(const protocol::CodeReward& data) {
  // The presence of each optional field is itself the news of a reward, so the flags are set
  // afresh from every successful answer.
  vipReceived_ = data.vipexpiry.has_value();
  mailReceived_ = data.mailsend.has_value();
  if (vipReceived_) Player().vipexpiry = utils::parseDateTime(*data.vipexpiry, Now());
  if (mailReceived_) Resynchronize<protocol::MailCategory>();
}

// Tells one reward per call and calls itself again when the notice closes. Each flag is cleared as
// it is read, so the chain ends: with both set, it shows the VIP notice, then the mail notice,
// then the fields.
void InvitationCode::RewardAlert() {
  if (std::exchange(vipReceived_, false)) return Notice(Text("vip_received"), [this] { RewardAlert(); });
  if (std::exchange(mailReceived_, false)) return Notice(Text("bc_mail_reward_received"), [this] { RewardAlert(); });
  ShowNative();
}

}  // namespace ui::screen5
