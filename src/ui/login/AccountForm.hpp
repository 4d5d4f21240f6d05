// What the forms of a named account share: four labelled fields, cancel and confirm, and the logout that ends them.
#pragma once

#include <array>

#include "ui/common/InputPage.hpp"
#include "ui/login/CredentialRules.hpp"
#include "ui/module/Records.hpp"

namespace ui::login {

class AccountForm : public InputPage, public Records<AccountForm> {
 public:
  explicit AccountForm(App& app) : InputPage(app), rules_(Get<CredentialRules>()) {}

 protected:
  struct Row {
    std::string label;
    platform::FieldKind kind = platform::FieldKind::Plain;
  };
  /// The fields' texts, from top to bottom.
  using Typed = std::array<std::string, 4>;

  /// The form is 600 high, from `top` down.
  void AddForm(const Group& page, double top, std::string_view title, const std::array<Row, 4>& rows);
  virtual void Submit(const Typed& typed) = 0;
  virtual void Cancel() { CloseAndRefresh(); }
  /// The player logs in again with the new credentials.
  void Finish(std::string message);

  const CredentialRules& rules_;
};

}  // namespace ui::login
