/*
 * Checks credentials and tells the player why one is turned down. The checks end either in true or
 * in Refuse, which shows the notice and returns false.
 */
#include "ui/login/CredentialRules.hpp"

#include "rules/utils/Accounts.hpp"
#include "ui/common/PanelNoticeSmall.hpp"

namespace ui::login {
namespace {

// Compares ranges directly, so the bytes of non-ASCII characters, negative where char is signed,
// count as not blank.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

bool CredentialRules::Validate(std::string_view text, std::string_view nameKey, std::string_view formatKey) const {
  switch (utils::CheckCredential(text)) {
    case utils::CredentialFault::None:
      return true;
    case utils::CredentialFault::TooShort:
      return Refuse(Text(nameKey) + "\n" + Text("length_at_least5"));
    case utils::CredentialFault::TooLong:
      return Refuse(Text(nameKey) + "\n" + Text("length_at_most20"));
    case utils::CredentialFault::NotLettersOrDigits:
      break;
  }
  return Refuse(Text(formatKey));
}

bool CredentialRules::ValidateRepeat(std::string_view password, std::string_view again) const {
  return password == again || Refuse(Text("password_not_match"));
}

bool CredentialRules::ValidateEmail(std::string_view address) const {
  // Starts at 1 and stops one short of the end so that both neighbours exist: "a@b" passes at
  // index 1, "@b" is refused. Writing i + 1 avoids the wrap of size() - 1 on an empty address.
  for (std::size_t i = 1; i + 1 < address.size(); ++i) {
    if (address[i] == '@' && !IsBlank(address[i - 1]) && !IsBlank(address[i + 1])) return true;
  }
  return Refuse(Text("email_incorrect_format"));
}

void CredentialRules::Tell(std::string message) const {
  Get<noticeFrame>().Init({.msg = std::move(message), .yOffset = kBelowFields});
}

bool CredentialRules::Refuse(std::string message) const {
  Tell(std::move(message));
  return false;
}

}  // namespace ui::login
