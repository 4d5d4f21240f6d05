/*
 * Runs the boot as a chain in which each stage starts the next: patch check, caches and data,
 * sounds, then the title scene. The patcher's callback starts the second stage, and timers on
 * scope_ start the later ones. The cover group lies over it all and is removed at the very end.
 */
#include "ui/login/GameFileLoader.hpp"

#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "ui/Scenes.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelConfirm.hpp"
#include "ui/common/WaitNetworkFrame.hpp"
#include "ui/mainOverlay.hpp"
#include "ui/topBar.hpp"

namespace ui::login {
namespace {

constexpr double kBeforeSoundsMs = 500;
constexpr double kBeforeTitleMs = 1000;

}  // namespace

Image AddCoverLogo(const Group& parent) { return AddUiImage(parent, "login/cover_logo.png", {300, 150}); }

void GameFileLoader::StartLoading() {
  cover_ = Stage().AddGroup();
  VersionManagerLoading(AddCoverLogo(cover_));
}

void GameFileLoader::VersionManagerLoading(const Object& logo) {
  // Loads the texts before the first line is drawn; RepositoryLoading loads them again, as a patch
  // may have changed them.
  Services().LOCALIZATION.Reload();
  Get<waitNetworkFrame>().Init();
  Get<mainOverlay>();
  Get<confirmToBuy>();
  cover_.AddText(Text("loading_resource"), kCoverTextAt, {.size = 35});

  core::VersionManager& patcher = Services().versionManager;
  logo.OnTouch([&patcher](const Touch& touch) {
    // Reacts to the start of a touch alone, so that one tap asks once and not again as it moves or
    // ends.
    if (touch.phase == Phase::Began) patcher.AskAgain();
    return true;
  });
  patcher.CheckIsThereNewPatch([this] { RepositoryLoading(); });
}

void GameFileLoader::RepositoryLoading() {
  core::Services& services = Services();
  services.versionDisplay.SetReady();
  services.versionRepository.SetReady();
  services.versionDisplay.ClearCache();
  services.versionRepository.ClearCache();
  services.gameData.ClearCache();
  services.LOCALIZATION.Reload();

  const Image UI_BG = AddUiImage(Stage(), "ui_bg.png", kScreenCentre);
  // Added after the cover, the background would otherwise lie on top of it.
  UI_BG.ToBack();
  // Read now, so that no page has to wait for them.
  Data().Fates();
  Data().Pets();
  Data().PetSkills();
  Data().PlayerLevels();
  scope_.After(kBeforeSoundsMs, [this] { SoundLoading(); });
}

void GameFileLoader::SoundLoading() {
  Services().soundManager.Load();
  scope_.After(kBeforeTitleMs, [this] { GlobalClassLoading(); });
}

void GameFileLoader::GlobalClassLoading() {
  Local().Init();
  Get<topWidgetGroup>();
  Get<btmOverlay>().GetGroup().ToFront();
  Globals().LOADING_COMPLETE = true;
  // Must precede GotoScene, which needs the finder to turn the title's name into a scene.
  Platform().scenes.SetFinder([this](std::string_view name) { return FindScene(app_, name); });
  GotoScene(scenes::Title);
  cover_.Remove();
}

}  // namespace ui::login
