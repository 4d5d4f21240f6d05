// The core's services on the small catalogue, with screens that only take notes and a server that the test scripts.
#pragma once

#include "core/Services.hpp"
#include "platform/Log.hpp"
#include "platform/Platform.hpp"
#include "tests/core/RulesFixture.hpp"

namespace test {

using platform::HttpRequest;
using platform::HttpResponse;
using platform::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// For literals in tests: the text must be valid JSON, as there is no fallback value.
inline Json J(std::string_view text) { return Json::Parse(text).value(); }

// Takes the place of the screens and shows nothing. Notices, questions, patch progress and the
// return to the title all go into one list, so a test can check their order as well.
struct FakeShell : core::Shell {
  void ShowNetworkWait(bool isShown) override { waiting = isShown; }
  void ErrorConnection() override { shown.emplace_back("network"); }
  // A notice is recorded as a question without a title, so running confirm also closes a notice.
  // Only the latest callback is kept.
  void ShowNotice(std::string_view message, platform::Callback onClose) override { Ask({}, message, onClose); }
  void Ask(std::string_view, std::string_view message, platform::Callback onConfirm) override {
    shown.emplace_back(message);
    confirm = onConfirm;
  }
  void ShowPatchStatus(core::PatchStatus status, std::string_view progress) override {
    // Only downloading and failure leave a note; any other status passes silently.
    if (status == core::PatchStatus::Downloading) shown.emplace_back(progress);
    if (status == core::PatchStatus::Failed) shown.emplace_back("patch_fail");
  }
  void ReturnToTitle() override { shown.emplace_back("title"); }
  void OnPlayerChanged() override {}
  void OnMailboxChanged() override { ++badgeRefreshes; }
  void OnNewsChanged(const std::string& text) override { news = text; }

  // Empties the list, so each call returns only what was shown since the last one.
  std::vector<std::string> Take() { return std::exchange(shown, {}); }

  std::vector<std::string> shown;
  platform::Callback confirm;
  bool waiting = false;
  int badgeRefreshes = 0;
  std::string news;
};

class CoreFixture : public RulesFixture {
 protected:
  static constexpr int kUser = 52;

  CoreFixture() {
    // The catalogue must be on disk before Start, because the platform reads its resources from
    // that folder.
    for (const auto& [name, rows] : files_.Members()) Ship(name, rows);
    Start();
  }
  // Any warning that a test has not taken fails it, so a test that expects one must call
  // TakeWarnings itself.
  ~CoreFixture() override { EXPECT_THAT(log_.TakeWarnings(), IsEmpty()); }

  /// Adds rows to a shipped repository.
  void Ship(const std::string& name, const Json& rows) {
    platform::Directory resources(folder_.Path() / "resources");
    Json all = resources.ReadJson(name + ".json");
    // A row with an existing key replaces the old one, and all other rows stay.
    for (const auto& [key, row] : rows.Members()) all.Set(key, row);
    resources.Write(name + ".json", all.Dump());
  }

  /// A new run on the same files.
  void Start() {
    // The services hold a reference to the platform, so they must go before it is replaced.
    services_.reset();
    const auto answer = [this](const HttpRequest& request) {
      sent_.push_back(request);
      // answer_ is looked up at each request, so a test can change the reply without a new start.
      return answer_(request);
    };
    // Each run begins at the same local time, whatever was skipped before, while the documents
    // folder keeps what earlier runs saved.
    platform_.emplace(platform::PlatformOptions{
        .resources = folder_.Path() / "resources",
        .documents = folder_.Path() / "documents",
        .startTime = platform::FromLocal({2031, 3, 4, 12}),
        .makeTransport = [=](const platform::Clock& clock) { return MakeInProcessTransport(answer, clock); }});
    services_.emplace(*platform_, core::Settings{.server = "http://host"}, shell_);
  }

  /// As after the boot and a device's login.
  void LogIn(int uid = kUser) {
    // Sets the logged-in state directly, without going through the login page.
    services_->globals.LOADING_COMPLETE = true;
    Local().Init();
    Local().Account_Type = core::kDeviceAccount;
    Local().SetUser(uid);
    Local().UpdateLocalPassword();
  }

  void AnswerWith(const std::string& body) {
    // The body is copied into the function, which outlives the argument. Every request gets this
    // reply until another is set.
    answer_ = [body](const HttpRequest&) { return HttpResponse{200, body}; };
  }
  // Steps the platform until its clock has moved by at least this much, so waiting costs no real
  // time.
  void Wait(double ms = 500) {
    const double end = platform_->clock.Milliseconds() + ms;
    while (platform_->clock.Milliseconds() < end) platform_->Step();
  }
  void SkipSeconds(platform::EpochSeconds seconds) { platform_->clock.SetNow(platform_->clock.Now() + seconds); }
  void SetTime(const platform::DateTime& local) { platform_->clock.SetNow(platform::FromLocal(local)); }

  static std::string Field(const HttpRequest& request, const std::string& name) {
    for (const std::string& item : utils::split("&", request.body)) {
      // The name must start the item and be followed by "=", so "mode" does not match "submode=1".
      // The value is returned as sent, without decoding.
      if (item.starts_with(name + "=")) return item.substr(name.size() + 1);
    }
    return "";
  }
  /// What went out since the last call: a synchronisation by its mode, anything else by its file's name.
  std::vector<std::string> TakeSent() {
    std::vector<std::string> names;
    for (const HttpRequest& request : std::exchange(sent_, {})) {
      // Takes what follows the last slash. Without a slash, rfind's npos plus 1 wraps to 0 and the
      // whole text is kept.
      const std::string file = request.url.substr(request.url.rfind('/') + 1);
      names.push_back(file == "synchronize_data.php" ? Field(request, "mode") : file);
    }
    return names;
  }

  core::LocalData& Local() { return services_->LocalData; }
  core::HttpHandler& Http() { return services_->HttpHandler; }
  platform::Directory& Documents() { return platform_->documents; }

  platform::log::Capture log_;
  platform::TemporaryDirectory folder_;
  FakeShell shell_;
  std::vector<HttpRequest> sent_;
  platform::HttpFunction answer_ = [](const HttpRequest&) { return HttpResponse{200, R"({"ret":1})"}; };
  std::optional<platform::Platform> platform_;
  // Declared after the platform, so it is destroyed first, for the same reason that Start resets
  // it first.
  std::optional<core::Services> services_;
};

}  // namespace test
