/*
 * Pins down the text helpers: splitting, filling placeholders, form encoding, and finding dates in
 * loose text. The date checks set the time zone of the process first, because the parsers work in
 * local time, and their fixture sets it to UTC afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/stringtools.hpp"

namespace utils {
namespace {

using testing::ElementsAre;

TEST(TextRules, OnlySplittingToNumbersDropsPieces) {
  EXPECT_THAT(split(";", "a;;b;"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(split("|", ""), ElementsAre(""));
  EXPECT_THROW(split("", "a"), std::invalid_argument);
  // The empty piece, the x and 99999999999, which does not fit an int, are skipped; the others
  // keep their order.
  EXPECT_THAT(splitToInt("101;;-1;x;99999999999;7", ";"), ElementsAre(101, -1, 7));
  EXPECT_THAT(splitToInt("", ";"), ElementsAre());
}

TEST(TextRules, PlaceholdersAreFilledWhereverTheyStand) {
  EXPECT_EQ(parseParams("{num}個，共{num}{unit}{other}", {{"num", "3"}, {"unit", "%"}}), "3個，共3%{other}");
  // A value that was filled in is not searched again, so one that equals its own placeholder
  // cannot loop.
  EXPECT_EQ(parseParams("{name}!", {{"name", "{name}"}}), "{name}!");
}

TEST(TextRules, TypedTextCannotBreakOutOfItsFormField) {
  for (const auto& [typed, encoded] : {std::pair("a b\n", "a+b%0D%0A"),
                                       {"Az09-_.~", "Az09-_.~"},
                                       {"&uid=1+%;", "%26uid%3D1%2B%25%3B"},
                                       {"星", "%E6%98%9F"},
                                       {"", ""}}) {
    EXPECT_EQ(url_encode(typed), encoded);
  }
}

class DateRules : public testing::Test {
 protected:
  ~DateRules() override { platform::SetTimeZone("UTC0"); }
};

TEST_F(DateRules, DatesAreLocal) {
  // Midnight of 1 March 2031 at UTC+8, which POSIX writes as CST-8. The 45296 below is 12 * 3600 +
  // 34 * 60 + 56.
  constexpr EpochSeconds kNow = 42, kMidnight = 1930060800;
  platform::SetTimeZone("CST-8");
  EXPECT_EQ(parseDateTime("2031-03-01 12:34:56", kNow), kMidnight + 45296);
  // The first part that has the form counts, wherever it begins.
  for (const char* text : {"from 2031-3-1 0:0:9", "id 7, 2031-03-01 00:00:09", "1-2-3 4:5 | 2031-03-01 00:00:09"}) {
    EXPECT_EQ(parseDateTime(text, kNow), kMidnight + 9) << text;
  }
  for (const char* text : {"2031-03-01 12:34:56", "day 7, 2031-03-01", "1-2 2031-03-01"}) {
    EXPECT_EQ(parseDate(text, kNow), kMidnight) << text;
  }
  EXPECT_EQ(FormatDateTime(kMidnight + 9), "2031-03-01 00:00:09");
  EXPECT_EQ(FormatDate(kMidnight - 1), "2031-02-28");
  // None of these holds a complete date and time, so the fallback given as second argument comes
  // back.
  for (const char* other : {"", "soon", "2031-03-01", "2031-03-01 12:-3:00", "2031-03-01 12:34"}) {
    EXPECT_EQ(parseDateTime(other, kNow), kNow) << other;
  }
}

TEST_F(DateRules, TheDayOnWhichSummerTimeBeginsIsAnHourShort) {
  platform::SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(parseDate("2031-03-31", 0) - parseDate("2031-03-30", 0), 23 * kSecondsPerHour);
}

}  // namespace
}  // namespace utils
