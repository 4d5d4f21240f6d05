// The form that changes a named account's password.
#pragma once

#include "ui/login/AccountForm.hpp"
#include "ui/module/Requests.hpp"

namespace ui::login {

class ChangeAccountPassword : public AccountForm, public Requests<ChangeAccountPassword> {
 public:
  using AccountForm::AccountForm;

 private:
  void Build(const Group& page) override;
  void Submit(const Typed& typed) override;
};

}  // namespace ui::login
