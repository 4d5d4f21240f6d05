// What a run is configured with, and the few values that the whole game shares and changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/utils/Amount.hpp"
#include "rules/utils/globalVariables.hpp"

namespace platform {
class Platform;
}

namespace core {

constexpr int GAME_VERSION = 127;

/// From the command line and the environment.
struct Settings {
  /// A scheme and a host, with no path.
  std::string server;
  /// Signs the device's registration and the end of a battle; the server must have the same.
  std::string secretKey;
  /// When empty, both are pages of the server.
  std::string announcementUrl, forumUrl;
  std::string pushApplication = "ORBFA-TE001";
};

struct GameConfig {
  GameConfig(const Settings& settings, const platform::Platform& platform);

  /// Such as "v1.27".
  std::string VersionText() const;
  /// The size of the text in text fields, which is larger on taller screens.
  double NATIVE_FONT_SIZE() const;
  double NATIVE_FONT_SIZE2() const;

  /// The version of the game data; each patch moves it on.
  std::string BUILD_VERSION;
  std::string PLATFORM, SERVER_IP, SECRET_KEY, ANNOUNCEMENT_URL, FORUM_URL, pushApplication;

 private:
  const platform::Platform& platform_;
};

struct Globals {
  int nTutorialStep = TUT_STEP::kUnknown;
  int BGM_Channel = 1;
  bool ALLOW_QUIT_GAME = true;
  bool LOADING_COMPLETE = false;

  /// The battle chosen on the battle tab.
  std::string Instance_ID;
  int Battle_ID = 0;
  utils::Amount Stamina_Cost = 0;
  std::vector<int> Instance_Balls{1, 2, 3, 4, 5, 6};
};

}  // namespace core
