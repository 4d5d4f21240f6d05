/*
 * Serves two operations with one form, creating a named account and binding the device's account,
 * and lets the mode pick the title, question, request and closing text. Typed fields pass the
 * local checks, then a confirmation, and only then go to the server. A success finishes the form,
 * while a taken name is told on it.
 */
#include "ui/login/NewAccountUser.hpp"

#include "core/Services.hpp"
#include "protocol/login.hpp"
#include "protocol/user.hpp"
#include "ui/Scenes.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelConfirm.hpp"
#include "ui/common/PanelNoticeSmall.hpp"
#include "ui/login/GameFileLoader.hpp"

namespace ui::login {
namespace {

constexpr double kUnderLogo = 280;

}  // namespace

void NewAccountUser::Build(const Group& page) {
  using enum platform::FieldKind;
  // Only the form for a new account draws a background and logo, which is why it starts at 280 and
  // the binding form at 0.
  if (!Binding()) {
    AddUiImage(page, "login/login_bg.png", kScreenCentre);
    AddCoverLogo(page);
  }
  AddForm(page, Binding() ? 0 : kUnderLogo, Text(Binding() ? "form_title_bind" : "form_title_new"),
          {{{Text("username")}, {Text("password"), Masked}, {Text("password_again"), Masked}, {"E-mail"}}});
}

void NewAccountUser::Cancel() {
  if (!options_.fromSettings) return CloseAndRefresh();
  // GotoScene makes no transition, so the form's own leaving step runs first.
  OnLeaveTransition();
  GotoScene(scenes::BattleTab, {});
}

void NewAccountUser::Submit(const Typed& typed) {
  const auto& [name, password, again, email] = typed;
  // The chain stops at the first check that fails, so the e-mail is looked at only once the other
  // fields pass.
  const bool valid = rules_.ValidateRepeat(password, again) && rules_.ValidateUserName(name) &&
                     rules_.ValidatePassword(password) && rules_.ValidateEmail(email);
  if (!valid) return;
  auto& question = Get<confirmToBuy>();
  // The fields are captured by copy, because the answer to the question comes after this call has
  // returned.
  question.SetConfirmCallBack([this, typed] { ConfirmToBindCallBack(typed); });
  question.Init({.title = Text("confirm_window"),
                 .msg = Text(Binding() ? "confirm_to_bind_msg" : "confirm_to_create_account", {{"username", name}}),
                 .yOffset = kBelowFields});
}

void NewAccountUser::ConfirmToBindCallBack(const Typed& typed) {
  const auto& [name, password, again, email] = typed;
  // Both refuse a taken name in the same way.
  const auto onAnswer = [this, done = Binding() ? "account_binded" : "account_created"](
                            const protocol::AnswerOf<protocol::BindEasyAccount>& answer) {
    if (answer.Succeeded()) return Finish(Text(done));
    // Lost is tested first, as a lost answer holds no refusal to read. Other refusals get no
    // message here.
    if (!answer.Lost() && answer.Refused().why == protocol::BindEasyAccount::kNameTaken)
      rules_.Tell(Text("username_already_exsits"));
  };
  if (Binding()) {
    Post<protocol::BindEasyAccount>({.user = name, .newpwd = password, .email = email}, onAnswer);
  } else {
    Post<protocol::NewAccountUser>({.user = name, .pwd = password, .email = email, .deviceid = Local().DeviceID},
                                   onAnswer);
  }
}

}  // namespace ui::login
