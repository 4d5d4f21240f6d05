// What the game and its server both decide about the data's version and an account's credentials.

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

}  // namespace
}  // namespace utils
