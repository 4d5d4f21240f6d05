#include "core/Services.hpp"

#include "platform/Platform.hpp"

namespace core {

// The client and the player's data need each other; neither uses the other while it is being constructed.
#pragma GCC diagnostic ignored "-Wuninitialized"

Services::Services(platform::Platform& platform, const Settings& settings, Shell& shell)
    : gameConfig(settings, platform),
      versionRepository(platform.resources, platform.documents),
      versionDisplay(platform.display, platform.resources, platform.documents),
      LOCALIZATION(versionRepository),
      gameData([this](const std::string& name) { return versionRepository.getRepo(name); }),
      soundManager(platform.audio, platform.resources, globals),
      HttpHandler(platform, gameConfig.SERVER_IP, globals, shell, LocalData),
      LocalData({platform, gameConfig, globals, gameData, LOCALIZATION, soundManager, HttpHandler, shell}),
      versionManager(platform, gameConfig, globals, HttpHandler, LocalData, shell) {}

}  // namespace core
