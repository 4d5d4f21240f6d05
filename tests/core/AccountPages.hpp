// Short ways through the login page and the account forms.
#pragma once

#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "server/Players.hpp"
#include "tests/support/Player.hpp"

namespace support {

// The user name serves as nickname and login name alike. The account is made for another device,
// so a test can reach it by logging in.
inline server::Account& AddNamedVeteran(server::World& world, const std::string& user, const std::string& password) {
  server::Account& account = server::NewVeteran(world, "another-device");
  account.player.nickname = user;
  server::GiveName(world, account, user, password);
  return account;
}

/// Waits for a notice and closes it.
inline Player& Dismiss(Player& player, std::string_view notice) { return player.WaitFor(notice).Confirm(); }

// Texts go into the fields by position, the first into field 0. With no texts it only waits and
// confirms.
inline Player& Submit(Player& player, const std::vector<std::string>& texts) {
  player.Wait(500);
  for (std::size_t field = 0; field < texts.size(); ++field) player.Fill(field, texts[field]);
  return player.Confirm();
}

inline Player& LogInAs(Player& player, std::string_view user, std::string_view password) {
  return player.Wait(500).Fill(0, user).Fill(1, password).Tap("account_login.png");
}

// Returns right after tapping the row, so callers wait for whatever that row opens.
inline Player& ManageAccount(Player& player, std::string_view row) {
  return player.OpenTab(Tab::Settings).Tap("manage_account").Settle().Tap(row);
}

inline void OpenBindForm(Player& player) { ManageAccount(player, "bind_easy_account"); }
inline void OpenPasswordForm(Player& player) { ManageAccount(player, "change_account_password"); }
// Unlike the other two rows, this one asks a question first, which is confirmed here.
inline void LogOut(Player& player) { ManageAccount(player, "change_account").Tap("btn_confirm"); }

}  // namespace support
