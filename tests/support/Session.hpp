// The real game and the real local server in one process, joined by a Wire and sharing one stepped clock.
#pragma once

#include "App.hpp"
#include "server/Server.hpp"
#include "tests/support/Driver.hpp"
#include "tests/support/Scenario.hpp"
#include "tests/support/Wire.hpp"
#include "ui/Scenes.hpp"

namespace core {
class LocalData;
}

namespace support {

/// The game's scenes, by which the tests wait for one or compare the one shown.
namespace scenes = ui::scenes;

class Session : public Driver {
 public:
  explicit Session(const Scenario& scenario);
  ~Session() override;

  /// These three end with the next restart.
  App& Game() const { return *app_; }
  core::Services& Services() const { return app_->Services(); }
  core::LocalData& Local() const;
  /// The form of a request past the screens: the session's fields, then the others as they are, which may be any
  /// that the server must refuse.
  std::string SignedBody(std::string_view fields = {}) const;
  /// The text of a key.
  std::string Text(std::string_view key) const;

  /// The account that the game is logged into, as the server has it now.
  server::Account OnServer();
  /// The game learns of a change only when it next asks.
  void EditOnServer(const std::function<void(server::Account&)>& edit);
  void EditOnServer(const Scenario::Edit& edit);
  server::Server& Server() { return server_; }
  /// Adds a file to a patch that the server offers.
  void Publish(int version, std::string_view path, std::string_view content);
  /// Where the game's copy of the player's data differs from the server's.
  std::vector<std::string> Differences();

  void WaitForTitle();
  /// From the launch or the title, as the device's or the stored account, up to whatever follows the announcement. It
  /// stops at the guide's first words and at the question about an unfinished battle.
  void LogIn();
  /// The same from the moment a login request has been sent.
  void FinishLogIn();

  Wire wire;

 private:
  void StoreAccount(platform::Platform& platform, const Scenario& scenario);

  platform::EpochSeconds startTime_;
  const platform::Clock* clock_ = nullptr;
  App* app_ = nullptr;
  platform::TemporaryDirectory patches_;
  std::string secretKey_;
  server::Server server_;
};

}  // namespace support
