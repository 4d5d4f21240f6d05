#include "ui/screen5/InvitationCode.hpp"

#include "core/httpHandler/Form.hpp"
#include "core/httpHandler/Reply.hpp"
#include "core/localdata/LocalData.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "ui/common/Kit.hpp"

namespace ui::screen5 {
namespace {

struct CodeForm {
  std::string_view caption, path, successKey, refusalField;
  /// Of its panel's centre.
  double y;
};

constexpr std::array<CodeForm, 2> kForms{
    {{"activity_code", "activity_code/activity_code_selector.php", "code_redeem_success", "reason", 204},
     {"invitation_code", "activity_code/accept_invite_code.php", "accept_invitation_success", "result", 464}}};
constexpr double kFieldRise = 14;
constexpr double kButtonDrop = 68;

}  // namespace

void InvitationCode::Build(const Group& page) {
  TitleStrip(page, Text("invitation_code"), [this] { CloseAndRefresh(); });
  for (std::size_t i = 0; i < kForms.size(); ++i) {
    const CodeForm& form = kForms[i];
    AddUiImage(page, "bg_panel_480X250.png", {kPageCentreX, form.y});
    AddInput(page, Text(form.caption), form.y - kFieldRise);
    kit.StyleButton(page, Text("btn_confirm"), {kPageCentreX, form.y + kButtonDrop}, [this, i] { Redeem(i); });
  }
}

void InvitationCode::Redeem(std::size_t form) {
  const std::string code = TakeInput(form);
  if (code.empty()) return;
  HideNative();
  Post(kForms[form].path, SignedForm().Typed("code", code), [this, form](const Reply& reply) {
    if (!reply.Succeeded()) {
      return Notice(OutsideText(reply[kForms[form].refusalField].Text()), [this] { ShowNative(); });
    }
    TakeRewards(reply["data"]);
    Notice(Text(kForms[form].successKey), [this] { RewardAlert(); });
  });
}

void InvitationCode::TakeRewards(const platform::Json& data) {
  vipReceived_ = data["vipexpiry"].IsSet();
  mailReceived_ = data["mailsend"].IsSet();
  if (vipReceived_) Player().vipexpiry = utils::parseDateTime(data["vipexpiry"].Text(), Now());
  if (mailReceived_) Resynchronize({"mail"});
}

void InvitationCode::RewardAlert() {
  if (std::exchange(vipReceived_, false)) return Notice(Text("vip_received"), [this] { RewardAlert(); });
  if (std::exchange(mailReceived_, false)) return Notice(Text("bc_mail_reward_received"), [this] { RewardAlert(); });
  ShowNative();
}

}  // namespace ui::screen5
