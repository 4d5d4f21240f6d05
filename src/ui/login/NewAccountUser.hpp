// The form that creates a named account, or turns the device's account into one.
#pragma once

#include "ui/login/AccountForm.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/SceneChanges.hpp"

namespace ui::login {

enum class AccountMode { New, Bind };

struct NewAccountOptions {
  AccountMode mode = AccountMode::New;
  /// Opened by the offer to bind that follows the tutorial, which has no page to return to.
  bool fromSettings = false;
};

class NewAccountUser : public WithOptions<NewAccountOptions, AccountForm>,
                       public Requests<NewAccountUser>,
                       public SceneChanges<NewAccountUser> {
 public:
  using WithOptions::WithOptions;

 private:
  void Build(const Group& page) override;
  void Submit(const Typed& typed) override;
  void Cancel() override;
  void ConfirmToBindCallBack(const Typed& typed);
  bool Binding() const { return options_.mode == AccountMode::Bind; }
};

}  // namespace ui::login
