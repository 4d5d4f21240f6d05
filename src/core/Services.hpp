// The services below the screens, which live for the whole run.
#pragma once

#include "core/Shell.hpp"
#include "core/gameConfig.hpp"
#include "core/localization.hpp"
#include "core/soundManager.hpp"
#include "ui/httpHandler/HttpHandler.hpp"
#include "ui/localdata/LocalData.hpp"
#include "ui/patching/VersionDisplay.hpp"
#include "ui/patching/VersionManager.hpp"
#include "ui/patching/VersionRepository.hpp"

namespace core {

struct Services {
  Services(platform::Platform& platform, const Settings& settings, Shell& shell);

  GameConfig gameConfig;
  Globals globals;
  VersionRepository versionRepository;
  VersionDisplay versionDisplay;
  Localization LOCALIZATION;
  utils::GameData gameData;
  SoundManager soundManager;
  core::HttpHandler HttpHandler;
  core::LocalData LocalData;
  VersionManager versionManager;
};

}  // namespace core
