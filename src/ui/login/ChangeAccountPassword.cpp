/*
 * Asks for the name, the current password and the new one twice, checks them on the device and
 * sends the change. A success ends in AccountForm's Finish, while a refusal leaves the form open
 * for another try.
 */
#include "ui/login/ChangeAccountPassword.hpp"

#include "core/Services.hpp"
#include "protocol/user.hpp"

namespace ui::login {

void ChangeAccountPassword::Build(const Group& page) {
  using enum platform::FieldKind;
  // Submit unpacks the texts by position, so these rows must keep the order name, current, next,
  // again.
  AddForm(page, 0, Text("form_title_password"),
          {{{Text("username")},
            {Text("password"), Masked},
            {Text("password_new"), Masked},
            {Text("password_again"), Masked}}});
}

void ChangeAccountPassword::Submit(const Typed& typed) {
  const auto& [name, current, next, again] = typed;
  // Stops at the first failure, so the player gets one notice at a time. The repeat needs no
  // format check, being equal to the new password by then.
  const bool valid = rules_.ValidateRepeat(next, again) && rules_.ValidateUserName(name) &&
                     rules_.ValidatePassword(current) && rules_.ValidatePassword(next);
  if (!valid) return;
  Post<protocol::ChangeAccountPassword>({.user = name, .newpwd = next, .oldpwd = current},
                                        [this](const protocol::AnswerOf<protocol::ChangeAccountPassword>& answer) {
                                          if (answer.Lost()) return;
                                          answer.Succeeded() ? Finish(Text("password_changed"))
                                                             : rules_.Tell(Text("account_login_auth_fail"));
                                        });
}

}  // namespace ui::login
