/*
 * Opens the game and answers the platform's events while it runs. Start shows the logo, sets the
 * timer that hands over to the GameFileLoader, and subscribes to system events, notifications and
 * the back key through scope_. A resume either continues a download or checks the patch and then
 * the data. A push token is passed on for registration, and the back key asks before it quits.
 */
#include "Entry.hpp"

#include "core/Services.hpp"
#include "core/httpHandler/Operations.hpp"
#include "platform/Log.hpp"
#include "protocol/notification.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelConfirm.hpp"
#include "ui/login/GameFileLoader.hpp"

namespace {

using platform::Notification;
using platform::SystemEvent;

constexpr double kPublisherLogoMs = 2000;

}  // namespace

void Entry::Start() {
  platform::Platform& platform = Platform();
  platform.native.statusBarHidden = true;
  platform.display.SetBackground(platform::kBlack);
  const ui::Image logo = ui::AddUiImage(Stage(), "login/publisher_logo.png", ui::kScreenCentre);
  scope_.After(kPublisherLogoMs, [this, logo] {
    logo.Remove();
    Get<ui::login::GameFileLoader>().StartLoading();
  });

  scope_.Hold(platform.OnSystem([this](SystemEvent event) { OnSystem(event); }));
  scope_.Hold(platform.native.OnNotification([this](const Notification& each) { OnNotification(each); }));
  scope_.Hold(platform.OnBackKey([this] { OnBackKey(); }));
  // A notification that launched the game came before the subscription above, so it is handed over
  // directly.
  if (platform.launchNotification) OnNotification(*platform.launchNotification);
}

void Entry::OnSystem(SystemEvent event) {
  core::VersionManager& patcher = Services().versionManager;
  // Saved on suspension, since the system may end a suspended game without further notice.
  if (event == SystemEvent::Suspend && patcher.IsDownloading()) patcher.SaveDownloadingProgress();
  Local().ServerSetting.RefreshNotification();
  if (event == SystemEvent::Resume) OnResume();
}

void Entry::OnResume() {
  core::Services& services = Services();
  // A running download takes the whole resume: neither the checks nor the statistics below are
  // reached.
  if (services.versionManager.IsDownloading()) return services.versionManager.ResumeDownloadingProgress();
  // Find does not make the loader, so a resume while the logo still stands has nothing to check.
  if (!app_.Find<ui::login::GameFileLoader>()) return;
  // Both checks need the one request slot, and the second runs however the first has ended.
  services.HttpHandler.WhenFree([&services] {
    services.versionManager.CheckPatchOnResume();
    services.HttpHandler.WhenFree([&services] { services.LocalData.CheckDataStatus(); });
  });
  RefreshStats();
}

void Entry::OnNotification(const Notification& notification) {
  switch (notification.type) {
    case Notification::Type::Local:
      Platform().native.badge = 0;
      return;
    case Notification::Type::Remote:
      return platform::log::Info("a push notification arrived");
    case Notification::Type::RemoteRegistration:
      return RegisterDevice(notification.text);
  }
}

void Entry::RegisterDevice(const std::string& pushToken) {
  const core::GameConfig& config = Services().gameConfig;
  using protocol::RegisterDevice;
  const RegisterDevice::Request request{.request = {.application = config.pushApplication,
                                                    .pushtoken = pushToken,
                                                    .language = "en",
                                                    .deviceid = Platform().DeviceId(),
                                                    .timezone = -3600,
                                                    .device_type = Platform().Name() == "Android" ? 3 : 1}};
  // The callback captures nothing of Entry and only logs the result, so a failed registration
  // changes nothing in the game.
  scope_.Hold(core::PostJson<RegisterDevice>(
      Platform().network, config.SERVER_IP, request, [](const RegisterDevice::Reply& reply) {
        const bool registered = reply.ResultCode == 1;
        platform::log::Info("push registration {}", registered ? "succeeded" : "failed");
      }));
}

void Entry::OnBackKey() {
  // Without an existing confirmToBuy module the key does nothing, as Find does not create one.
  if (!Globals().ALLOW_QUIT_GAME || !app_.Find<ui::confirmToBuy>()) return;
  Confirm(Text("confirm_to_exit"), Text("confirm_to_exit_msg"), [this] {
    // The account is saved only once loading is complete; a player who quits earlier leaves
    // without saving.
    if (Globals().LOADING_COMPLETE) Local().SaveAccountInfo();
    Platform().Quit();
  });
}
