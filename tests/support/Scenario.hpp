// Who is playing, and how far the game has got when a test takes over.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.hpp"
#include "server/Account.hpp"
#include "server/World.hpp"

namespace support {

/// The first frame; the title scene; or past the login, the welcome and the announcement.
enum class StartAt { Launch, Title, Game };

struct Scenario {
  using Edit = std::function<void(server::World&, server::Account&)>;

  /// Each changes the account on the server before the game starts.
  Scenario& With(Edit edit);
  Scenario& With(std::function<void(server::Account&)> edit);
  Scenario& WithStamina(int energy);
  Scenario& WithPremium(utils::Amount bc);
  Scenario& WithGold(utils::Amount gold);
  /// Mails of every kind and friend requests, so the game starts in the mailbox.
  Scenario& WithInbox();
  /// On a device account that has chosen its nickname.
  Scenario& AtTutorialStep(int step);

  Scenario& From(StartAt start);
  Scenario& On(const platform::DateTime& time);
  /// For both the game's and the server's rolls.
  Scenario& Seeded(std::uint64_t value);
  /// The local server does only what the game needs of any server: it answers no repeat from memory, and refuses to
  /// start a battle while one is open.
  Scenario& OnAPlainServer();

  bool veteran = false;
  std::vector<Edit> edits;
  StartAt startAt = StartAt::Launch;
  platform::EpochSeconds startTime = platform::FromLocal({2031, 3, 1, 12});
  std::uint64_t seed = 1;
  bool plainServer = false;
  /// Without documents, nothing outlasts the session.
  std::filesystem::path documents, resources;
  /// A real server's address, in place of the local one.
  std::string serverUrl;
  /// In pixels; without it, one pixel to a content unit.
  platform::Size screen;
};

/// A fresh installation at the title. The server has no account for it unless the scenario edits one.
Scenario Newcomer();
/// A stored account past the tutorial with the means for every feature (data/server/players.json), on the battle tab.
Scenario Veteran();

}  // namespace support
