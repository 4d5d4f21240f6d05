// Short ways through the login page and the account forms.
#pragma once

#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "server/Players.hpp"
#include "tests/support/Player.hpp"
#include "ui/GameShell.hpp"
#include "ui/HostScene.hpp"
#include "ui/Scenes.hpp"
#include "ui/login/ChangeAccountPassword.hpp"
#include "ui/login/NewAccountUser.hpp"

namespace support {

inline server::Account& AddNamedVeteran(server::World& world, const std::string& user, const std::string& password) {
  server::Account& account = server::NewVeteran(world, "another-device");
  account.player.nickname = user;
  server::GiveName(world, account, user, password);
  return account;
}

/// Waits for a notice and closes it.
inline Player& Dismiss(Player& player, std::string_view notice) { return player.WaitFor(notice).Confirm(); }

inline Player& Submit(Player& player, const std::vector<std::string>& texts) {
  player.Wait(500);
  for (std::size_t field = 0; field < texts.size(); ++field) player.Fill(field, texts[field]);
  return player.Confirm();
}

inline Player& LogInAs(Player& player, std::string_view user, std::string_view password) {
  return player.Wait(500).Fill(0, user).Fill(1, password).Tap("account_login.png");
}

// LATER(social): reach these three through the settings tab's account management.
inline ui::Frame& SettingsPage(Player& player) {
  player.OpenTab(Tab::Settings);
  return *dynamic_cast<ui::HostScene&>(*ui::FindScene(player.Game(), "ui.screen6")).CurrentFrame();
}

inline void OpenBindForm(Player& player) {
  SettingsPage(player).Forward<ui::login::NewAccountUser>({ui::login::AccountMode::Bind});
}

inline void OpenPasswordForm(Player& player) { SettingsPage(player).Forward<ui::login::ChangeAccountPassword>(); }

inline void LogOut(Player& player) {
  player.Local().ClearAccountData();
  player.Game().Get<ui::GameShell>().ReturnToTitle();
}

}  // namespace support
