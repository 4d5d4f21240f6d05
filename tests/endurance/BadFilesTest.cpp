// Damaged local files, and a documents folder that cannot be written.

#include "core/Services.hpp"
#include "tests/support/Player.hpp"

namespace {

using namespace support;

// Nine or more files are put in the folder first, then one at a time is damaged while the others
// are put back, so a failure points to a single file.
TEST(BadFiles, TheGameStartsWhicheverFileIsEmptyCutShortOrGarbage) {
  Player player;
  const int uid = player.Local().UserID;
  player.Publish(128, "repository/setting/tips.json", R"({"1": "新的提示"})");
  player.EditOnServer([](server::Account& account) { account.player.instanceid = "normal_001_1"; });
  player.Restart().Local().gallery.saveState();
  player.Platform().documents.Write(fmt::format("session{}.dat", uid), R"([127, ["normal_001"], [], 1, 1])");
  player.Platform().documents.Write("downloading_list.txt", R"(["repository/setting/tips.json"])");

  // Read once while all is whole. Each round writes from this copy, so neither the last damage nor
  // what the game wrote since carries over.
  std::map<std::string, std::string> files;
  for (const std::string& file : player.Platform().documents.List(""))
    files[file] = *player.Platform().documents.Read(file);
  ASSERT_GE(files.size(), 9U);
  for (const auto& [file, content] : files) {
    // The garbage is built with an explicit length of 5, as its fourth byte is a zero that would
    // otherwise end the string early. The last damage parses as JSON, but holds members of
    // unexpected types.
    for (const std::string& damage :
         {std::string(), content.substr(0, content.size() / 2), std::string("\xff{[\0\"", 5),
          std::string(R"({"uid": [], "tut_step": "x", "PvPTeam": 7, "ufs": [1], "pethistory": 3})")}) {
      SCOPED_TRACE(file + " as " + damage);
      for (const auto& [name, original] : files)
        player.Platform().documents.Write(name, name == file ? damage : original);
      player.Relaunch();
      // Without its device id the stored account is refused once, and the next touch makes a new one.
      if (file == "device_id.txt") player.WaitForTitle(), player.Tap("cover_logo.png").Settle();
      // For device_id.txt the comparison must come out false: there a different account is
      // expected.
      EXPECT_EQ(player.LogIn().Local().UserID == uid, file != "device_id.txt");
    }
  }
}

TEST(BadFiles, WithoutAWritableFolderTheGameRunsAndAPatchFailsAloud) {
  Player player(Newcomer().From(StartAt::Launch));
  player.Platform().documents.mayChange = [](std::string_view) { return false; };
  player.LogIn().WaitForScene(scenes::HeroTab);
  EXPECT_THAT(player.Platform().documents.List(""), testing::IsEmpty());

  player.Publish(128, "repository/setting/tips.json", "{}");
  player.Relaunch().Platform().documents.mayChange = [](std::string_view) { return false; };
  // Version 128 was published, but a patch that could not be stored must not raise the version.
  EXPECT_EQ(player.WaitFor("patch_fail").Services().gameConfig.BUILD_VERSION, "v127");
}

}  // namespace
