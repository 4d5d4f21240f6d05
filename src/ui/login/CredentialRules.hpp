// What a user name, a password and an e-mail address must look like. Names and passwords travel unencoded, so none
// may be sent that has not passed here.
#pragma once

#include "ui/Module.hpp"

namespace ui::login {

class CredentialRules : public Module {
 public:
  using Module::Module;

  /// Each tells the player the reason when it answers false.
  bool ValidateUserName(std::string_view name) const { return Validate(name, "username", "username_incorrect_format"); }
  bool ValidatePassword(std::string_view word) const { return Validate(word, "password", "password_incorrect_format"); }
  bool ValidateRepeat(std::string_view password, std::string_view again) const;
  bool ValidateEmail(std::string_view address) const;

  /// The notice of the login pages, which stands clear of their fields.
  void Tell(std::string message) const;

 private:
  bool Validate(std::string_view text, std::string_view nameKey, std::string_view formatKey) const;
  bool Refuse(std::string message) const;
};

}  // namespace ui::login
