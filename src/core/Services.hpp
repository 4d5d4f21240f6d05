// The services below the screens, which live for the whole run.
#pragma once

#include "core/Shell.hpp"
#include "core/gameConfig.hpp"
#include "core/httpHandler/HttpHandler.hpp"
#include "core/localdata/LocalData.hpp"
#include "core/localization.hpp"
#include "core/patching/VersionDisplay.hpp"
#include "core/patching/VersionManager.hpp"
#include "core/patching/VersionRepository.hpp"
#include "core/soundManager.hpp"

namespace core {

// Members are built in the order they stand here and destroyed in reverse, so a constructor may
// use only the services above its own; HttpHandler merely stores its reference to LocalData, which
// is built after it.
struct Services {
  Services(platform::Platform& platform, const Settings& settings, Shell& shell);

  GameConfig gameConfig;
  Globals globals;
  VersionRepository versionRepository;
  VersionDisplay versionDisplay;
  Localization LOCALIZATION;
  // Looks up repositories through a captured pointer to this object.
  utils::GameData gameData;
  SoundManager soundManager;
  core::HttpHandler HttpHandler;
  core::LocalData LocalData;
  VersionManager versionManager;
};

}  // namespace core
