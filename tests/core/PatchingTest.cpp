// Content patches, from the server's list to the repositories and texts that prefer them.

#include "tests/core/CoreFixture.hpp"

namespace test {
namespace {

// Has no extension, as the repositories are named without one; ".json" is added where the tests
// touch the stored file.
constexpr const char* kTexts = "repository/localization_data";

// Plays the file server for the patcher: tests offer patches, Serve answers the game's requests
// from them, and Boot runs one check as at the start of the game. Files are put on the device by
// the patcher itself unless a test writes them.
class Patching : public CoreFixture {
 protected:
  Patching() {
    Ship(kTexts, J(R"({"hello": {"zh-tw": "舊"}})"));
    answer_ = [this](const HttpRequest& request) { return Serve(request); };
  }

  void Offer(const std::string& version, const std::string& list, const std::map<std::string, std::string>& files) {
    versions_.push_back(version);
    served_[base_ + version + "/list.txt"] = list;
    for (const auto& [path, content] : files) served_[base_ + version + "/resource/" + path] = content;
  }
  void OfferTextAndPicture() {
    Offer(
        "v128", "repository/localization_data.json;ui/a.png",
        {{"repository/localization_data.json", "{\n\t\"hello\": {\"zh-tw\": \"新的\"}}"}, {"ui/a.png", "\x89PNG\r\n"}});
  }

  HttpResponse Serve(const HttpRequest& request) {
    if (request.method == "POST") {
      Json list = Json::Array();
      for (const std::string& version : versions_) {
        // Versions are compared as text, which orders them properly as long as they have equally
        // many digits. The address is built when the question is answered, so a changed base_ also
        // affects patches offered earlier.
        if (version > Field(request, "build_version")) list.Push(Json::Array({base_ + version + "/", version}));
      }
      return {200, Json::Object({{"ret", 1}, {"path", list}}).Dump()};
    }
    // Counts down by file name, whatever the version: with 2 for "a.png", two requests get 503 and
    // the third gets the file. A name without an entry starts at 0 and never fails.
    if (failures_[request.url.substr(request.url.rfind('/') + 1)]-- > 0) return {503, "busy"};
    return served_.contains(request.url) ? HttpResponse{200, served_[request.url]} : HttpResponse{404, "not found"};
  }

  void Boot(double ms = 1000) {
    done_ = false;
    // The callback runs only when patching has finished, so done_ stays false after a failure, and
    // the repositories are not told to use patched files.
    Patcher().CheckIsThereNewPatch([this] {
      done_ = true;
      services_->versionRepository.SetReady();
    });
    Wait(ms);
  }
  std::string Hello() {
    // Reads the texts anew, as the ones in memory may date from before the patch.
    services_->LOCALIZATION.Reload();
    return services_->LOCALIZATION.Get("hello");
  }
  std::string Recorded() { return Documents().ReadJson("patching_info.txt")["build_version"].Text(); }
  core::VersionManager& Patcher() { return services_->versionManager; }

  std::string base_ = "http://files/";
  std::vector<std::string> versions_;
  std::map<std::string, std::string> served_;
  std::map<std::string, int> failures_;
  bool done_ = false;
};

TEST_F(Patching, AppliesPatchesOneByOneFromTheLastFileToTheFirst) {
  OfferTextAndPicture();
  // Carriage returns, line breaks and empty entries in a list are skipped, but a file listed twice
  // is fetched twice.
  Offer("v129", "instances/a.json;\r\ninstances/a.json;;\n", {{"instances/a.json", R"({"1": 5})"}});
  Boot();
  EXPECT_TRUE(done_);
  EXPECT_EQ(sent_.at(0).body, "ver=127&build_version=v127");
  // Although both patches are offered from the start, only one is applied per question. The game
  // asks again after each, and the third question, answered with an empty list, ends the patching.
  // Progress starts over at 1 for each patch.
  EXPECT_THAT(TakeSent(), ElementsAre("get_patch_list.php", "list.txt", "a.png", "localization_data.json",
                                      "get_patch_list.php", "list.txt", "a.json", "a.json", "get_patch_list.php"));
  EXPECT_THAT(shell_.Take(), ElementsAre("1/2", "2/2", "1/2", "2/2"));
  EXPECT_EQ(Documents().Read("ui/a.png"), "\x89PNG\r\n");
  EXPECT_TRUE(Documents().ReadJson("instances/a.json").IsNull()) << "it is stored scrambled";
  EXPECT_EQ(services_->versionRepository.getRepo("instances/a")["1"].Int(), 5) << "once, though listed twice";

  Start();
  EXPECT_EQ(Hello(), "舊") << "until patching is over";
  Boot();
  EXPECT_EQ(Hello(), "新的");
  EXPECT_EQ(services_->gameConfig.BUILD_VERSION, "v129");
  EXPECT_EQ(TakeSent().size(), 1u);
}

TEST_F(Patching, ADamagedCopyGivesWayToTheShippedOneAndANewerBuildRemovesAll) {
  OfferTextAndPicture();
  Boot();
  Documents().Write(std::string(kTexts) + ".json", "rubbish");
  EXPECT_EQ(Hello(), "舊");
  EXPECT_EQ(services_->LOCALIZATION.Get("absent"), "!!absent!!");
  EXPECT_EQ(log_.TakeWarnings().size(), 1u);

  versions_.clear();
  // A record of v120 is older than the build's own v127, as after installing a newer build over an
  // old one. The patched files are then out of date and must go, even though the server offers
  // nothing.
  Documents().Write("patching_info.txt", R"({"build_version": "v120"})");
  Start();
  Boot();
  EXPECT_FALSE(Documents().Exists("ui/a.png"));
  EXPECT_EQ(services_->gameConfig.BUILD_VERSION, "v127");
}

TEST_F(Patching, OneUnsafePathStopsThePatchBeforeItsFirstFile) {
  for (const char* path : {"../x", "account.txt", "/ui/a", "ui/../account.txt", "uix/a", "ui/a\tb", "ui/", "ui"}) {
    // Files are fetched from the last to the first, so the good one would come down before the bad
    // path was reached if paths were checked one at a time. No request after list.txt shows that
    // the whole list is checked first. "uix/a" shows that the folder's full name must match, and
    // "ui" that a folder alone is no file.
    Offer("v128", path + std::string(";ui/good.png"), {{path, "evil"}, {"ui/good.png", "good"}});
    Start();
    Boot();
    EXPECT_THAT(TakeSent(), ElementsAre("get_patch_list.php", "list.txt")) << path;
    EXPECT_THAT(shell_.Take(), ElementsAre("network", "patch_fail")) << path;
  }
  base_ = "file:///";
  Start();
  Boot();
  EXPECT_THAT(shell_.Take(), ElementsAre("network", "patch_fail"));
  EXPECT_EQ(Recorded(), "v127");
  EXPECT_FALSE(done_);
}

TEST_F(Patching, AnErrorPageIsRetriedThriceAndNeverStored) {
  OfferTextAndPicture();
  // One try and three more are allowed, so four failures end the patch while one or two are passed
  // over. The fourth also uses up the count, which lets the resumed download succeed.
  failures_ = {{"list.txt", 1}, {"a.png", 2}, {"localization_data.json", 4}};
  Boot();
  EXPECT_THAT(shell_.Take(), ElementsAre("1/2", "network", "patch_fail"));
  EXPECT_FALSE(Documents().Exists(std::string(kTexts) + ".json"));
  EXPECT_EQ(Recorded(), "v127");

  Patcher().SaveDownloadingProgress();
  Patcher().ResumeDownloadingProgress();
  Wait();
  EXPECT_EQ(Hello(), "新的");
}

TEST_F(Patching, ASuspendInAnyFrameLosesNoFile) {
  OfferTextAndPicture();
  for (int frames = 1; frames <= 5; ++frames) {
    for (const bool canSave : {true, false}) {
      std::filesystem::remove_all(Documents().Root());
      Start();
      // A list left by an earlier patch names other files. If saving is refused below, this one
      // stays on the device, and resuming must not mistake it for the list of the current patch.
      Documents().Write("downloading_list.txt", R"(["ui/of_an_earlier_patch.png", "ui/another.png"])");
      Documents().mayChange = [=](std::string_view path) { return canSave || path != "downloading_list.txt"; };
      Boot(0);
      for (int i = 0; i < frames; ++i) platform_->Step();
      // Depending on the number of frames the download may not be running at this point, and then
      // there is nothing to save or resume.
      if (Patcher().IsDownloading()) {
        Patcher().SaveDownloadingProgress();
        Patcher().ResumeDownloadingProgress();
      }
      Wait();
      EXPECT_THAT(shell_.Take(), ElementsAre("1/2", "2/2")) << frames << " " << canSave;
      EXPECT_EQ(Hello(), "新的") << frames << " " << canSave;
    }
  }
}

TEST_F(Patching, WhicheverWriteIsTheLastToSucceedTheNextStartEndsFullyPatched) {
  OfferTextAndPicture();
  for (int writes = 0; writes <= 6; ++writes) {
    std::filesystem::remove_all(Documents().Root());
    Start();
    // Lets the given number of changes through and refuses all later ones; the count lives in the
    // function itself. It is set after Start, so that only the patching draws on it. The patch
    // takes six changes, so done_ is expected at 6 alone, and at 0 the second start has to do
    // everything.
    Documents().mayChange = [left = writes](std::string_view) mutable { return left-- > 0; };
    Boot();
    EXPECT_EQ(done_, writes == 6) << writes;
    Start();
    Boot();
    EXPECT_EQ(Hello(), "新的") << writes;
    EXPECT_EQ(Recorded(), "v128") << writes;
  }
}

TEST_F(Patching, TheLogoAsksAgainOnlyUntilTheFirstSuccess) {
  AnswerWith(R"({"ret":5})");
  Boot();
  EXPECT_THAT(shell_.Take(), ElementsAre("network"));
  AnswerWith(R"({"ret":1,"path":[]})");
  for (int touch = 0; touch < 3; ++touch) {
    Patcher().AskAgain();
    Wait();
  }
  EXPECT_TRUE(done_);
  // One request got the error and one the success; the two touches after that sent nothing.
  EXPECT_EQ(TakeSent().size(), 2u);
}

TEST_F(Patching, AResumeOnlyOffersToQuitAndSavesNoAccountThatWasNotRead) {
  Patcher().CheckPatchOnResume();
  Wait();
  OfferTextAndPicture();
  Patcher().CheckPatchOnResume();
  Wait();
  // The first resume finds no patch and says nothing. The second only reports the new version: two
  // questions were sent, and neither a list nor a file was fetched.
  EXPECT_THAT(shell_.Take(), ElementsAre("version_old"));
  EXPECT_EQ(TakeSent().size(), 2u);
  shell_.confirm();
  EXPECT_TRUE(platform_->Quitting());
  EXPECT_FALSE(Documents().Exists("account.txt"));
}

TEST_F(Patching, APatchedPictureIsShownOncePatchingIsOver) {
  const platform::Directory shipped(platform::DefaultResourceDirectory());
  // Two pictures of different widths lie under the same name, one shipped and one patched, so the
  // width tells which was drawn: 100 until SetReady, 400 from then on.
  platform_->resources.Write("ui/a.png", shipped.Read("resource/pets/portrait/P0001.png").value());
  Documents().Write("ui/a.png", shipped.Read("resource/pets/P0001.png").value());
  const auto width = [&] { return platform_->display.Stage().AddImage("ui/a.png").Width(); };
  EXPECT_EQ(width(), 100);
  services_->versionDisplay.SetReady();
  EXPECT_EQ(width(), 400);
}

}  // namespace
}  // namespace test
