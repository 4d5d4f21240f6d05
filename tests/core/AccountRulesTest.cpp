// What the game and its server both decide about the data's version, an account's credentials and a nickname.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/utils/Accounts.hpp"

namespace utils {
namespace {

TEST(AccountRules, AVersionIsTheNumberThatItsDigitsMake) {
  for (const auto& [text, number] : {std::pair<std::string_view, int>{"v127", 127},
                                     {"v130", 130},
                                     {"128", 128},
                                     {"v1.28", 128},
                                     {"v0127", 127},
                                     {"v", 0},
                                     {"", 0},
                                     {"new", 0},
                                     {"v99999999999", 0},
                                     {"v2147483647", 2147483647}}) {
    EXPECT_EQ(VersionNumber(text), number) << text;
  }
}

TEST(AccountRules, ACredentialIsFiveToNineteenLettersAndDigits) {
  for (const auto& [text, fault] : {std::pair<std::string_view, CredentialFault>{"abcd", CredentialFault::TooShort},
                                    {"abcd5", CredentialFault::None},
                                    {"Abcdefghij123456789", CredentialFault::None},
                                    {"abcdefghij1234567890", CredentialFault::TooLong},
                                    {"abc d5", CredentialFault::NotLettersOrDigits},
                                    {"a'+OR+1", CredentialFault::NotLettersOrDigits},
                                    {"星星星星星", CredentialFault::NotLettersOrDigits}}) {
    EXPECT_EQ(CheckCredential(text), fault) << text;
  }
}

TEST(AccountRules, ANicknameShowsWhatItIs) {
  const auto times = [](std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  };
  // Each refused with the notice of a barred character.
  const std::string hiding[] = {
      "abc\u202Edef",              // turns the text after it around
      "abc\u2067def",              // an isolate, which does the same
      times("\u200B", 5),          // zero-width spaces: nothing to see
      "\uFEFFabcde",               // a byte-order mark
      "abc\u0085de",               // C1 controls
      "abc\u009Bde",               //
      "abcd\x7f",                  // DEL
      times("\u3164", 5),          // Hangul fillers
      times("\u115F\u1160", 2),    //
      "\u3000\u00A0\u2800\uFE0F",  // spaces, a blank and a selector
      "ab\u00ADcde",               // a soft hyphen
      "ab\u200Dcd",                // a joiner between letters
      "abc\U000E0067\U000E007F",   // tags without the flag
      times("\u180B", 5),          // selectors of a letter's form, alone
      times("\u17B4\u17B5", 3),    // vowels that are never drawn
      "星塵\u3000旅人",            // every kind of space between visible characters, as a plain one
      "星塵\u00A0旅人",            //
      "Amy\u2009Lee",              //
      "Amy\u202FLee",              //
      "星塵\u3164旅人",            // a filler drawn as a space
      "Amy\u2800Lee",              // a blank
  };
  for (const std::string& name : hiding) {
    const auto fault = CheckNickname(name, "", {});
    EXPECT_EQ(fault ? fault->key : "", "input_correct_format") << name;
  }
  const std::string shown[] = {
      "星塵旅人",
      "Amy星?",
      "旅人\U0001F600",
      "\U0001F468\u200D\U0001F469\u200D\U0001F467",                              // a family, joined
      "\u2764\uFE0F\u200D\U0001F525ab",                                          // a heart on fire
      "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",  // a region's flag
      "1\uFE0F\u20E3\U0001F44D\U0001F3FD",         // a keycap, and a thumb with its skin tone
      "\U0001F1F9\U0001F1FC\U0001F1EF\U0001F1F5",  // flags of two regions
      "\u1820\u180B\u1821\u1780\u17B6",            // a form's selector and a vowel after letters
  };
  for (const std::string& name : shown) EXPECT_FALSE(CheckNickname(name, "", {})) << name;
}

}  // namespace
}  // namespace utils
