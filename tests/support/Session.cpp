/*
 * Runs the game and a server against each other and brings the game to the requested starting
 * point. A request goes from the game's in-process transport through wire to server_, or over HTTP
 * when the scenario names a server. The constructor connects these, launches, and then steers the
 * screens as far as startAt asks. The start callback sets clock_ and app_, and sets them anew on a
 * restart, so both are null before the first launch. Account edits reach the local server's world
 * directly, past the wire.
 */
#include "tests/support/Session.hpp"

#include <thread>

#include "core/Services.hpp"
#include "protocol/Form.hpp"
#include "server/Players.hpp"
#include "server/Secret.hpp"
#include "ui/common/AnnouncementFrame.hpp"
#include "ui/common/ChangePlayerNameFrame.hpp"
#include "ui/common/WelcomeWindow.hpp"

namespace support {
namespace {

using platform::Json;

constexpr const char* kLocalAddress = "http://orbfate.test";
/// Long enough for the game to be seen waiting.
constexpr double kLatencyMs = 30;
constexpr double kEntranceMs = 450;

// Without a documents folder the key comes from a temporary directory, which lives until the end
// of the full expression and so through the SecretKey call.
std::string KeyFor(const Scenario& scenario) {
  if (!scenario.documents.empty()) return server::SecretKey(scenario.documents);
  return server::SecretKey(platform::TemporaryDirectory().Path());
}

// The stepped clock stands still meanwhile, or it would run far ahead of a real server.
platform::HttpResponse AskOverHttp(const platform::HttpRequest& request) {
  const auto transport = platform::MakeHttpTransport();
  const auto transfer = transport->Start(request);
  for (;;) {
    if (auto response = transfer->Poll()) return *response;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

template <class Dialog>
bool Shows(const App& app) {
  const Dialog* dialog = app.Find<Dialog>();
  return dialog && dialog->IsShown();
}

}  // namespace

// The header's member order matters: server_ comes after the start time, the patches and the key
// that it is built from. The wire's callback names server_ earlier, but runs only once requests
// flow.
Session::Session(const Scenario& scenario)
    : wire([this, local = scenario.serverUrl.empty()](const platform::HttpRequest& request) {
        return local ? server_.Respond(request) : AskOverHttp(request);
      }),
      startTime_(scenario.startTime),
      secretKey_(KeyFor(scenario)),
      server_({.data = scenario.serverUrl.empty() ? scenario.documents : "",
               .resources = scenario.resources.empty() ? platform::DefaultResourceDirectory() : scenario.resources,
               .patches = patches_.Path(),
               .secretKey = secretKey_,
               .seed = scenario.seed,
               .now = [this] { return clock_ ? clock_->Now() : startTime_; },
               .repeatsReplies = !scenario.plainServer,
               .resendsOpenBattle = !scenario.plainServer}) {
  const core::Settings settings{scenario.serverUrl.empty() ? kLocalAddress : scenario.serverUrl, secretKey_};
  Options options{.platform = {.screen = scenario.screen,
                               .resources = scenario.resources,
                               .documents = scenario.documents,
                               .seed = scenario.seed,
                               .startTime = startTime_}};
  options.platform.makeTransport = [this](const platform::Clock& clock) {
    return MakeInProcessTransport([this](const auto& request) { return wire.Carry(request); }, clock, kLatencyMs);
  };
  // This callback outlives the constructor, since a restart calls it again, so it holds its own
  // copy of the scenario.
  options.start = [this, scenario, settings](platform::Platform& platform) {
    // clock_ is null only at the first start. The account is therefore stored once, and a restart
    // finds the files as the last run left them, while clock_ moves on to the new platform's
    // clock.
    if (!std::exchange(clock_, &platform.clock)) StoreAccount(platform, scenario);
    const auto app = std::make_shared<App>(platform, settings);
    app_ = app.get();
    return app;
  };
  options.textOfKey = [this](std::string_view key) { return Services().LOCALIZATION.Find(key); };
  Launch(std::move(options));

  if (scenario.startAt == StartAt::Title) WaitForTitle();
  if (scenario.startAt == StartAt::Game) LogIn();
}

// The game has to end here, because its callbacks use wire, clock_ and server_, and these members
// are destroyed before the Driver base is.
Session::~Session() { Kill(); }

void Session::StoreAccount(platform::Platform& platform, const Scenario& scenario) {
  constexpr std::string_view kAccountFile = "account.txt";
  // A newcomer without edits gets no account. Where the documents folder already holds an account
  // file, that account stays as it is and the scenario's edits are not run.
  if ((!scenario.veteran && scenario.edits.empty()) || platform.documents.Exists(kAccountFile)) return;
  server_.Edit([&](server::World& world) {
    server::Account& account = scenario.veteran ? NewVeteran(world, platform.DeviceId())
                                                : NewPlayer(world, server::AccountKind::Device, platform.DeviceId());
    for (const Scenario::Edit& edit : scenario.edits) edit(world, account);
    const auto write = [&](std::string_view file, const Json& content) {
      platform.documents.Write(file, content.Dump(), platform::Access::OwnerOnly);
    };
    // Written after the edits, so that the files carry their results. For uid 7 the step goes into
    // account7.txt.
    write(kAccountFile, Json::Object({{"account_type", core::kDeviceAccount}, {"uid", account.uid}}));
    write(fmt::format("account{}.txt", account.uid), Json::Object({{"tut_step", account.tutstep}}));
  });
}

core::LocalData& Session::Local() const { return Services().LocalData; }

std::string Session::SignedBody(std::string_view fields) const {
  const std::string session = protocol::EncodeForm(Local().Session());
  return fields.empty() ? session : fmt::format("{}&{}", session, fields);
}
std::string Session::Text(std::string_view key) const { return Services().LOCALIZATION.Get(key); }

server::Account Session::OnServer() {
  server::Account copy;
  EditOnServer([&](server::Account& account) { copy = account; });
  return copy;
}

void Session::EditOnServer(const std::function<void(server::Account&)>& edit) {
  EditOnServer([&](server::World&, server::Account& account) { edit(account); });
}

void Session::EditOnServer(const Scenario::Edit& edit) {
  server_.Edit([&](server::World& world) {
    // The user ID finds the account of a game that has logged in; the device ID is the fallback
    // for one that has not. The dereference below relies on Fail not returning.
    server::Account* account = world.store.Find(Local().UserID);
    if (!account) account = world.store.FindByDevice(Platform().DeviceId());
    if (!account) Fail("the server has no account for this game");
    edit(world, *account);
  });
}

void Session::Publish(int version, std::string_view path, std::string_view content) {
  platform::Directory(patches_.Path()).Write(fmt::format("v{}/{}", version, path), content);
}

void Session::WaitForTitle() { WaitForScene(scenes::Title.name).WaitFor("click_to_start"); }

// Can start with the login buttons already up; otherwise it gets there by the title's logo. If no
// buttons follow the tap either, no account is chosen and it goes straight on to the welcome.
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
  // Both must hold in the same check: a window that is shown while a request is still running is
  // not yet confirmed.
  WaitUntil([&] { return Shows<ui::WelcomeWindow>(Game()) && quiet(); }, "the welcome").Tap("btn_confirm");
  if (Shows<ui::ChangePlayerNameFrame>(Game())) {
    // The user ID keeps the names of different accounts apart: user 12 becomes 旅人12.
    Fill(0, fmt::format("旅人{}", Local().UserID)).Tap("btn_confirm").WaitUntil(quiet, "the nickname to be saved");
  }
  if (Shows<ui::AnnouncementFrame>(Game())) Tap("btn_confirm");
  // The entrance is waited out first, since a check made at once could find the handler idle
  // before the page has asked for anything.
  Wait(kEntranceMs).WaitUntil(quiet, "the first page's requests");
  if (Sees("mail_to_collect")) Tap("btn_confirm").Wait(kEntranceMs);
}

}  // namespace support
