#include "tests/support/Session.hpp"

#include "core/Services.hpp"
#include "server/Players.hpp"
#include "server/Secret.hpp"
#include "ui/common/AnnouncementFrame.hpp"
#include "ui/common/ChangePlayerNameFrame.hpp"
#include "ui/common/WelcomeWindow.hpp"

namespace support {
namespace {

using platform::Json;

constexpr const char* kLocalAddress = "http://orbfate.test";
constexpr const char* kTitle = "ui.SplashScreen";
/// Long enough for the game to be seen waiting.
constexpr double kLatencyMs = 30;
constexpr double kEntranceMs = 450;

std::string KeyFor(const Setup& setup) {
  if (!setup.documents.empty()) return server::SecretKey(setup.documents);
  return server::SecretKey(platform::TemporaryDirectory().Path());
}

template <class Dialog>
bool Shows(const App& app) {
  const Dialog* dialog = app.Find<Dialog>();
  return dialog && dialog->IsShown();
}

}  // namespace

Session::Session(const Setup& setup)
    : wire([this](const platform::HttpRequest& request) { return server_.Answer(request); }),
      startTime_(setup.startTime),
      secretKey_(KeyFor(setup)),
      server_({.data = setup.serverUrl.empty() ? setup.documents : "",
               .resources = setup.resources.empty() ? platform::DefaultResourceDirectory() : setup.resources,
               .patches = patches_.Path(),
               .secretKey = secretKey_,
               .seed = setup.seed,
               .now = [this] { return clock_ ? clock_->Now() : startTime_; }}) {
  const core::Settings settings{setup.serverUrl.empty() ? kLocalAddress : setup.serverUrl, secretKey_};
  Options options{
      .platform = {.resources = setup.resources, .documents = setup.documents, .seed = setup.seed, .startTime = startTime_}};
  if (setup.serverUrl.empty()) {
    options.platform.makeTransport = [this](const platform::Clock& clock) {
      return MakeInProcessTransport([this](const auto& request) { return wire.Carry(request); }, clock, kLatencyMs);
    };
  }
  options.start = [this, setup, settings](platform::Platform& platform) {
    if (!std::exchange(clock_, &platform.clock)) StoreAccount(platform, setup);
    const auto app = std::make_shared<App>(platform, settings);
    app_ = app.get();
    return app;
  };
  options.textOfKey = [this](std::string_view key) { return Services().LOCALIZATION.Find(key); };
  Launch(std::move(options));

  if (setup.startAt == StartAt::Title) WaitForTitle();
  if (setup.startAt == StartAt::Game) LogIn();
}

Session::~Session() { Kill(); }

void Session::StoreAccount(platform::Platform& platform, const Setup& setup) {
  constexpr std::string_view kAccountFile = "account.txt";
  if ((!setup.veteran && setup.edits.empty()) || platform.documents.Exists(kAccountFile)) return;
  server_.Edit([&](server::World& world) {
    server::Account& account = setup.veteran ? NewVeteran(world, platform.DeviceId())
                                             : NewPlayer(world, server::AccountKind::Device, platform.DeviceId());
    for (const Setup::Edit& edit : setup.edits) edit(world, account);
    const auto write = [&](std::string_view file, const Json& content) {
      platform.documents.Write(file, content.Dump(), platform::Access::OwnerOnly);
    };
    write(kAccountFile, Json::Object({{"account_type", core::kDeviceAccount}, {"uid", account.uid}}));
    write(fmt::format("account{}.txt", account.uid), Json::Object({{"tut_step", account.tutstep}}));
  });
}

core::LocalData& Session::Local() const { return Services().LocalData; }
std::string Session::Text(std::string_view key) const { return Services().LOCALIZATION.Get(key); }

server::Account Session::OnServer() {
  server::Account copy;
  EditOnServer([&](server::Account& account) { copy = account; });
  return copy;
}

void Session::EditOnServer(const std::function<void(server::Account&)>& edit) {
  EditOnServer([&](server::World&, server::Account& account) { edit(account); });
}

void Session::EditOnServer(const Setup::Edit& edit) {
  server_.Edit([&](server::World& world) {
    server::Account* account = world.store.Find(Local().UserID);
    if (!account) account = world.store.FindByDevice(Platform().DeviceId());
    if (!account) Fail("the server has no account for this game");
    edit(world, *account);
  });
}

void Session::Publish(int version, std::string_view path, std::string_view content) {
  platform::Directory(patches_.Path()).Write(fmt::format("v{}/{}", version, path), content);
}

void Session::WaitForTitle() { WaitForScene(kTitle).WaitFor("click_to_start"); }

void Session::LogIn() {
  constexpr std::string_view kDeviceButton = "easy_login.png";
  if (!Sees(kDeviceButton)) {
    WaitForTitle();
    Tap("cover_logo.png").Wait(2 * platform::kFrameMs);
  }
  if (Sees(kDeviceButton)) Tap(Local().Account_Type == core::kNamedAccount ? "account_login.png" : kDeviceButton);
  FinishLogIn();
}

void Session::FinishLogIn() {
  const auto quiet = [&] { return !Services().HttpHandler.IsBusy(); };
  WaitUntil([&] { return Shows<ui::WelcomeWindow>(Game()) && quiet(); }, "the welcome").Tap("btn_confirm");
  if (Shows<ui::ChangePlayerNameFrame>(Game())) {
    Fill(0, fmt::format("旅人{}", Local().UserID)).Tap("btn_confirm").WaitUntil(quiet, "the nickname to be saved");
  }
  if (Shows<ui::AnnouncementFrame>(Game())) Tap("btn_confirm");
  Wait(kEntranceMs).WaitUntil(quiet, "the first page's requests");
  if (Sees("mail_to_collect")) Tap("btn_confirm").Wait(kEntranceMs);
}

}  // namespace support
