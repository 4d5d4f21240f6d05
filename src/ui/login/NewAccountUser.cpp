#include "ui/login/NewAccountUser.hpp"

#include "core/Services.hpp"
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
  if (!Binding()) {
    AddUiImage(page, "login/login_bg.png", kScreenCentre);
    AddCoverLogo(page);
  }
  AddForm(page, Binding() ? 0 : kUnderLogo, Text(Binding() ? "form_title_bind" : "form_title_new"),
          {{{Text("username")}, {Text("password"), Masked}, {Text("password_again"), Masked}, {"E-mail"}}});
}

void NewAccountUser::Cancel() {
  if (!options_.fromSettings) return CloseAndRefresh();
  OnLeaveTransition();
  GotoScene(scenes::BattleTab, {});
}

void NewAccountUser::Submit(const Typed& typed) {
  const auto& [name, password, again, email] = typed;
  const bool valid = rules_.ValidateRepeat(password, again) && rules_.ValidateUserName(name) &&
                     rules_.ValidatePassword(password) && rules_.ValidateEmail(email);
  if (!valid) return;
  auto& question = Get<confirmToBuy>();
  question.SetConfirmCallBack([this, typed] { ConfirmToBindCallBack(typed); });
  question.Init({.title = Text("confirm_window"),
                 .msg = Text(Binding() ? "confirm_to_bind_msg" : "confirm_to_create_account", {{"username", name}}),
                 .yOffset = kBelowFields});
}

void NewAccountUser::ConfirmToBindCallBack(const Typed& typed) {
  const auto& [name, password, again, email] = typed;
  const auto onReply = [this, done = Binding() ? "account_binded" : "account_created"](const Reply& reply) {
    if (reply.Succeeded()) return Finish(Text(done));
    if (reply["why"].Text() == "duplicate") rules_.Tell(Text("username_already_exsits"));
  };
  Form form = Form().Add("user", name).Add(Binding() ? "newpwd" : "pwd", password).Typed("email", email);
  if (Binding()) {
    form.Add("pwd", Local().GenerateHashedPassword()).Add("uid", Local().UserID);
    Post("user/bind_easy_account.php", form, onReply);
  } else {
    Post("login/new_account_user.php", form.Typed("deviceid", Local().DeviceID), onReply);
  }
}

}  // namespace ui::login
