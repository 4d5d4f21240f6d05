// JSON, files, random numbers and digests.

#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(JsonValues, WholeNumbersAreReadTolerantlyButNeverInvented) {
  // The texts are all valid JSON, so an empty result comes from the conversion: fractions are cut,
  // a number in a string may have spaces around it but nothing else, and 2147483648 is one above
  // the largest 32-bit int.
  const std::vector<std::pair<std::string, std::optional<int>>> cases{
      {"7", 7},         {R"(" -7 ")", -7}, {"7.9", 7},    {R"("1e3")", 1000}, {R"("7x")", {}}, {R"("")", {}},
      {R"("nan")", {}}, {R"("inf")", {}},  {"1e300", {}}, {"2147483648", {}}, {"true", {}},    {"[7]", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Json::Parse(text)->AsInt(), expected) << text;
}

TEST(JsonValues, DamagedTextIsRefusedAndAbsentPartsAreNull) {
  // Balanced and therefore well formed, yet refused for its depth.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text : std::vector<std::string>{"", "{\"a\":", "<html>", "1 2", "\"\xff\"", deep}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
  }
  // Brackets inside a string are text and must not count towards the depth.
  const Json reply = *Json::Parse(R"({"list":[1],"brackets":"\")" + std::string(100, '[') + "\"}");
  // A key on an array, an index into null and a key on null each give null, so the chain reaches
  // the fallback.
  EXPECT_EQ(reply["list"]["a"].At(3)["b"].Int(-1), -1);
  EXPECT_EQ(reply["list"].At(0).Text(), "1");
}

TEST(JsonValues, CopiesAndPartsAreIndependent) {
  Json whole = Json::Object({{"hero", Json::Object({{"level", 2.0}})}});
  Json part = whole["hero"];
  const Json before = whole;
  part.Set("level", 0.5);
  // The argument is the object being changed: self must receive its value from before the call,
  // not a reference to itself.
  whole.Set("self", whole).Erase("hero");
  EXPECT_EQ(before.Dump(), R"({"hero":{"level":2}})");
  EXPECT_EQ(whole.Dump(), R"({"self":{"hero":{"level":2}}})");
  EXPECT_EQ(part.Dump(), R"({"level":0.5})");
}

TEST(Files, AWriteReplacesTheWholeFileOrLeavesNoTrace) {
  const TemporaryDirectory root;
  Directory directory(root.Path());
  ASSERT_TRUE(directory.Write("a/save", "old"));
  // A hard link shares the file's contents, so it would change too if the write reused the file;
  // it keeps the old text when a new file takes over the name.
  fs::create_hard_link(root.Path() / "a/save", root.Path() / "a/link");
  const std::string binary("n\0w", 3);
  ASSERT_TRUE(directory.Write("a/save", binary));
  EXPECT_EQ(directory.Read("a/save"), binary);
  EXPECT_EQ(directory.Read("a/link"), "old") << "the file was written in place";

  EXPECT_FALSE(directory.Write("a", "over a folder"));
  EXPECT_FALSE(directory.Write("a/save/below", "under a file"));
  EXPECT_EQ(directory.Read("a"), std::nullopt);
  // The refused writes have left no temporary file behind.
  EXPECT_THAT(directory.List(""), ElementsAre("a/link", "a/save"));
}

TEST(Files, TheDeviceIdIsMadeOnceKeptPrivateAndReplacedWhenDamaged) {
  support::Driver driver{support::Driver::Options()};
  const std::string id = driver.Platform().DeviceId();
  EXPECT_EQ(driver.Relaunch().Platform().DeviceId(), id);
  Directory& documents = driver.Platform().documents;
  const std::string file = documents.List("").at(0);
  EXPECT_EQ(fs::status(documents.Locate(file)).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  documents.Write(file, "&x=1");
  EXPECT_THAT(driver.Relaunch().Platform().DeviceId(), testing::AllOf(testing::Ne(id), testing::SizeIs(id.size())));
}

TEST(RandomNumbers, CoverTheirRangeAndRepeatWithTheSeed) {
  Random first(5), second(5);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    // Both ends are included: -1 to 2 is four values, and the 100 draws have to hit each.
    const int number = first.Between(-1, 2);
    ASSERT_EQ(second.Between(-1, 2), number);
    seen.insert(number);
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

// This digest begins with a zero digit, which unpadded hex output would drop.
TEST(Digests, Md5KeepsItsLeadingZeros) { EXPECT_EQ(Md5("a"), "0cc175b9c0f1b6a831c399e269772661"); }

}  // namespace
}  // namespace platform
