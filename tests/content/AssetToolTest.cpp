// The asset tool, run as the build runs it, on a few tiny sources.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kTable = "art/tables/t.txt";

// Gives each test its own folder with a small set of valid sources, and runs the real tool there
// as a separate process. Tests change a source, call Make, and then compare the files in the
// output folder or the text in "errors".
class AssetTool : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so it needs a string it can change.
    std::string name = fs::temp_directory_path() / "orbfate-assets-XXXXXX";
    ASSERT_TRUE(mkdtemp(name.data()));
    root_ = name;
    WriteGoodSources();
  }

  void TearDown() override { fs::remove_all(root_); }

  void WriteGoodSources() {
    // Clears both source folders first, so that a bad file from one case cannot spoil the next.
    // The output folder is left alone.
    fs::remove_all(root_ / "art");
    fs::remove_all(root_ / "data");
    Write("art/templates/box.svg", R"(<rect width="{w}" height="{h}" fill="{colour}"/>)");
    Write(kTable, "a.png box 4x2 colour=#f00\nb.png box 4x2 colour=#00f\n");
    Write("art/scores/s.txt", "voice bell decay=0.2\nsound ding.mp3 tempo=600\nbell C5:1\n");
    Write("data/texts.d/one.json", R"({"yes": "1"})");
  }

  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }

  // A missing file reads as empty, so two missing files would compare equal; the first test
  // therefore also checks for content.
  std::string Read(const fs::path& file) {
    std::ifstream stream(root_ / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  /// The exit code. What the tool said is in the file "errors".
  int Make(const std::string& into = "out") {
    // Without the cache, a file that survives a run does so because the tool left it in the output
    // folder.
    fs::remove_all(root_ / "cache");
    const std::string command = "cd '" + root_.string() +
                                "' && ORBFATE_ASSET_CACHE=cache '" ORBFATE_ASSET_TOOL "' art data " + into +
                                " 2>errors";
    // std::system returns a wait status and not the exit code itself: an exit with 1 arrives as
    // 256.
    return WEXITSTATUS(std::system(command.c_str()));
  }

  fs::path root_;
};

TEST_F(AssetTool, MakesTheSameFilesEveryTimeAndRedoesOnlyWhatChanged) {
  ASSERT_EQ(Make(), 0) << Read("errors");
  ASSERT_EQ(Make("again"), 0);
  for (const std::string file : {"a.png", "b.png", "resource/audio/ding.mp3"}) {
    EXPECT_NE(Read("out/" + file), "") << file;
    EXPECT_EQ(Read("out/" + file), Read("again/" + file)) << file;
  }

  // The sound's source has not changed, so the tool must not touch this text. Had it made the file
  // again, the text would be gone.
  Write("out/resource/audio/ding.mp3", "left alone");
  fs::remove(root_ / "out/texts.json");
  // Changes a.png from red to blue and drops b.png, which must then vanish from the output.
  Write(kTable, "a.png box 4x2 colour=#00f\n");
  ASSERT_EQ(Make(), 0);
  EXPECT_EQ(Read("out/resource/audio/ding.mp3"), "left alone");
  EXPECT_EQ(Read("out/texts.json"), Read("again/texts.json"));
  EXPECT_EQ(Read("out/a.png"), Read("again/b.png"));
  EXPECT_FALSE(fs::exists(root_ / "out/b.png"));
}

TEST_F(AssetTool, ASheetIsItsFramesInRows) {
  Write("art/templates/blink.svg",
        R"(<if test="frame % 2 == 0 and t < 1 - 2 * 0.1"><include src="box" colour="#f00"/></if>)");
  // Draws the expected sheet as one picture. Even frames are red, so frame 0 lies at (0, 0), frame
  // 2 at (8, 0) and frame 4 at (4, 2); the third row stays blank. Frame 4 passes t < 0.8 only if t
  // is 4/6 and not 4/5.
  Write("art/templates/whole.svg",
        R"(<for i="2"><rect x="{4 * i}" y="{2 * i}" width="4" height="2" fill="#f00"/></for>)"
        R"(<rect x="8" width="4" height="2" fill="#f00"/>)");
  Write(kTable, "sheet.png blink 4x2 frames=6 columns=3 rows=3\nwhole.png whole 12x6\n");
  ASSERT_EQ(Make(), 0) << Read("errors");
  EXPECT_EQ(Read("out/sheet.png"), Read("out/whole.png"));
}

TEST_F(AssetTool, MergesAFolderOfObjects) {
  // Repeating "yes" is allowed here because the value is the same. With another value it is an
  // error, as a case further down shows.
  Write("data/texts.d/two.json", R"({"no": "0", "yes": "1"})");
  ASSERT_EQ(Make(), 0) << Read("errors");
  EXPECT_EQ(Read("out/texts.json"), "{\n \"no\": \"0\",\n \"yes\": \"1\"\n}");
}

TEST_F(AssetTool, ABadSourceFailsWithItsName) {
  const struct {
    const char *file, *text, *place, *why;
  } cases[] = {
      {kTable, "\na.png boxx 4x2", "t.txt:2", "boxx"},
      {kTable, "a.png box 4x2", "t.txt:1", "colour"},
      {kTable, "a{m}.png box 4x2 colour=#f00", "t.txt:1", "unknown name m"},
      {kTable, "a{n}.png box 4x2 colour=#f00 each=3", "t.txt:1", "FIRST..LAST"},
      {"art/templates/box.svg", R"(<for i="2">)", "box.svg", "/for"},
      {"art/templates/box.svg", R"(<include src="box"/>)", "t.txt:1", "includes itself"},
      {"art/templates/box.svg", "<g>", "t.txt:1", "a.png"},
      {"art/scores/s.txt", "voice bell\nsound ding.mp3\nbell H5:1", "s.txt", "H5"},
      {"data/broken.json", "{", "broken.json", "parse"},
      {"data/texts.d/two.json", R"({"yes": "2"})", "two.json", "yes"},
      {"data/texts.d/two.json", R"({"no": "0", "no": "2"})", "two.json", "\"no\""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    WriteGoodSources();
    Write(each.file, each.text);
    EXPECT_EQ(Make(), 1);
    EXPECT_THAT(Read("errors"), AllOf(HasSubstr(each.place), HasSubstr(each.why)));
  }
}

TEST_F(AssetTool, AFileClaimedTwiceFailsAndIsRightOnceOneClaimGoes) {
  ASSERT_EQ(Make(), 0);
  const std::string blue = Read("out/b.png");
  Write(kTable, "b.png box 4x2 colour=#f00\nb.png box 4x2 colour=#00f\n");
  EXPECT_EQ(Make(), 1);
  EXPECT_THAT(Read("errors"), HasSubstr("made twice"));

  // The table again asks for the blue b.png of the first run. A red one left by the failed run
  // must not pass as up to date.
  Write(kTable, "b.png box 4x2 colour=#00f\n");
  ASSERT_EQ(Make(), 0);
  EXPECT_EQ(Read("out/b.png"), blue);
}

}  // namespace
