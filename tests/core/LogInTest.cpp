// The login page, the account forms and the nickname dialog, off the main road.

#include "protocol/pvp_arena.hpp"
#include "protocol/synchronize.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "server/LoginLimits.hpp"
#include "tests/core/AccountPages.hpp"
#include "ui/Layout.hpp"
#include "ui/login/LogIn.hpp"

namespace support {
namespace {

using platform::Json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNetworkNotice = "訊號不良，請重試";

// The two expectations are opposites: at DAILY_AWARD the tap must stop at the page with its login
// buttons, and at FINAL it must go straight on to the greeting without showing them.
TEST(LogIn, TitleSkipsThePageOnlyFromTheTutorialsLastStep) {
  for (const int step : {TUT_STEP::DAILY_AWARD, TUT_STEP::FINAL}) {
    Player player(Newcomer().AtTutorialStep(step));
    player.Tap("click_to_start").Settle();
    EXPECT_EQ(player.Sees("easy_login.png"), step < TUT_STEP::FINAL);
    EXPECT_EQ(player.Sees("welcome_to_game"), step == TUT_STEP::FINAL);
  }
}

TEST(LogIn, BadNamesAndPasswordsAreNeverSent) {
  // Each row breaks a rule, and every line of its notice must be found exactly once. The first row
  // breaks the length rule in both fields yet expects "length_at_least5" a single time, so only
  // the user name is reported. The underscore in "ab_de" counts as a format error because its
  // length is acceptable. In "a&uid=1" the & and = would split a form body and add a field of
  // their own, which is why such characters are refused before sending.
  const struct {
    std::string user, password;
    std::vector<std::string> notice;
  } cases[] = {
      {"ab_d", "x", {"username", "length_at_least5"}},
      {std::string(20, 'a'), "secret", {"username", "length_at_most20"}},
      {"ab_de", "secret", {"username_incorrect_format"}},
      {"abcde", "1234", {"password", "length_at_least5"}},
      {std::string(19, 'a'), std::string(20, '1'), {"password", "length_at_most20"}},
      {"abcde", "星珠命運好", {"password_incorrect_format"}},
      {"abcde", "a&uid=1", {"password_incorrect_format"}},
  };
  Player player(Newcomer());
  player.Tap("click_to_start");
  for (const auto& [user, password, notice] : cases) {
    LogInAs(player, user, password);
    for (const std::string& line : notice) EXPECT_THAT(player.FindTouchable(line), testing::SizeIs(1)) << user << line;
    // Closes the notice, so that the next row starts from the form and cannot be matched against
    // the lines of the row before.
    player.Confirm();
  }
  // Has to be counted before the login below, which is meant to reach the server. That one uses
  // nineteen capitals and a five-digit password, so it also shows that the form does send what
  // passes its checks, and that the refusals above were not just a button that does nothing.
  EXPECT_EQ(player.wire.Count("account_login.php"), 0);
  Dismiss(LogInAs(player, std::string(19, 'Z'), "12345"), "account_login_auth_fail");
}

TEST(LogIn, AfterManyWrongPasswordsSaysToWaitAndTheRightOneGoesInOnceTheWaitIsOver) {
  Player player(Newcomer());
  player.Server().Edit([](server::World& world) { AddNamedVeteran(world, "amelia", "orchid7"); });
  player.Tap("click_to_start");
  // Uses up the failures that cost nothing. Each of them is still answered as a wrong password;
  // only the attempt after the last one meets the wait.
  for (int guess = 0; guess < server::LoginLimits::kFreeFailures; ++guess) {
    Dismiss(LogInAs(player, "amelia", "orchid8"), "account_login_auth_fail");
  }
  // The password is right this time, but during the wait the answer must not tell whether it is.
  // Nothing may be stored on the device either, hence the check of UserID below.
  LogInAs(player, "amelia", "orchid7").WaitFor("too_many_login_failures");
  EXPECT_FALSE(player.Sees("account_login_auth_fail"));
  player.Confirm();
  EXPECT_EQ(player.Local().UserID, utils::kNone);

  player.SkipSeconds(server::LoginLimits::kFirstWait);
  LogInAs(player, "amelia", "orchid7").WaitFor("welcome_to_game");
}

TEST(LogIn, WhileStrangersGuessAtANamedAccountItsLoginsSayToWaitKeepTheAccountAndGoInAfterTheWait) {
  Player player(Newcomer());
  int uid = 0;
  // The id is taken out of the edit because the first round of guesses names the account by its id
  // and the second by its user name.
  player.Server().Edit([&](server::World& world) { uid = AddNamedVeteran(world, "amelia", "orchid7").uid; });
  LogInAs(player.Tap("click_to_start"), "amelia", "orchid7").FinishLogIn();
  // Speaks to the server directly instead of through the player's game, so the device sees none of
  // these failures and shows no notice for them. The caller supplies the field that names the
  // account, "uid=..." or "user=...", which lets one body serve both login paths.
  const auto guess = [&](std::string_view path, const std::string& who) {
    for (int failure = 0; failure < server::LoginLimits::kFreeFailures; ++failure) {
      player.Server().Respond({.method = "POST",
                               .url = fmt::format("http://host/vtmob_ios127/login/{}", path),
                               .body = fmt::format("{}&pwd={}&code=1234&ver=127", who, platform::Md5("guess1234"))});
    }
  };

  // The silent login that renews the session after a suspension goes by the user id.
  player.Suspend().SkipSeconds(utils::kSecondsPerHour + 1);
  // The guesses come after the clock has been moved on by 3601 seconds. Made before it, their wait
  // would have been running down during the suspension and might be over by the time the player
  // resumes.
  guess("easy_login.php", fmt::format("uid={}", uid));
  player.Resume();
  Dismiss(player, "too_many_login_failures");
  EXPECT_FALSE(player.Sees(kNetworkNotice));
  // The server still holds another session code than the device, which proves that the renewal was
  // refused and not merely that a notice appeared.
  EXPECT_NE(player.OnServer().code, std::optional(player.Local().LocalPassword));
  player.SkipSeconds(server::LoginLimits::kFirstWait);
  player.Suspend().Resume().Settle();
  // Whether the network notice turns up here is left open; it is closed if it does, so that it
  // cannot cover the scene checked at the end.
  if (player.Sees(kNetworkNotice)) player.Confirm();
  EXPECT_FALSE(player.Sees("too_many_login_failures"));
  EXPECT_EQ(player.OnServer().code, std::optional(player.Local().LocalPassword))
      << "a new login after the wait goes through";
  EXPECT_EQ(player.Scene(), scenes::BattleTab.name);

  // The login from the title goes by the user name, and the device keeps the password that it was not asked to prove.
  player.Relaunch();
  player.WaitForTitle();
  // Waits for the title first, so that the relaunch is complete and the guesses fall directly
  // before the tap that logs in.
  guess("account_login.php", "user=amelia");
  Dismiss(player.Tap("click_to_start"), "too_many_login_failures");
  EXPECT_FALSE(player.Sees("account_login_auth_fail"));
  EXPECT_EQ(player.Local().UserName, "amelia");
  player.SkipSeconds(server::LoginLimits::kFirstWait);
  // A single tap is enough and no field is filled in, so the user name and password stored on the
  // device must both have survived the refusal.
  player.Tap("click_to_start").WaitFor("welcome_to_game");
}

TEST(LogIn, SecondTouchDuringTheRequestKeepsTheSessionCode) {
  Player player(Veteran().From(StartAt::Title));
  player.Tap("click_to_start");
  // Without a request under way the second call would be an ordinary login and the test would
  // prove nothing, so it stops here in that case.
  ASSERT_TRUE(player.Services().HttpHandler.IsBusy());
  // Called directly, as a second touch would arrive while the first request is unanswered. A
  // second request could make the server issue a new code and leave the device with the old one,
  // so exactly one may be sent and both sides must end with the same code.
  player.Game().Get<ui::login::LogIn>().EasyLogIn();
  player.FinishLogIn();
  EXPECT_EQ(player.wire.Count("easy_login.php"), 1);
  EXPECT_EQ(player.OnServer().code, player.Local().LocalPassword);
}

TEST(LogIn, DeviceButtonDropsAStoredNamedAccountThenFindsTheDevicesOwn) {
  Player player(Newcomer());
  // Remembers the id of the account made for this device; the last line compares with it to tell
  // finding that account again from creating a new one.
  const int deviceAccount = player.LogIn().Local().UserID;
  player.Relaunch().Tap("click_to_start").Tap("account_register.png");
  Dismiss(Submit(player, {"bianca", "violet9", "violet9", "b@c"}).Confirm(), "account_created").Tap("click_to_start");
  LogInAs(player, "bianca", "violet9").WaitFor("welcome_to_game");

  // The stored account is now the named one. The button must forget it without asking, so no
  // confirm button appears and UserID is back to kNone, and only the next login fetches the
  // device's own account.
  player.Relaunch().Tap("click_to_start").Tap("easy_login.png").Settle();
  EXPECT_EQ(player.Local().UserID, utils::kNone);
  EXPECT_FALSE(player.Sees("btn_confirm"));
  player.LogIn();
  EXPECT_EQ(player.Local().UserID, deviceAccount);
}

TEST(LogIn, NamedLoginOverAStoredAccountStartsFromItsOwnStep) {
  // The device's stored account stands at LEAD_BATTLE_3 while the named one is freshly made on the
  // server. Ending at WELCOME1 shows that the step of the stored account is not carried over to
  // the one that logs in.
  Player player(Newcomer().AtTutorialStep(TUT_STEP::LEAD_BATTLE_3));
  player.Server().Edit([](server::World& world) {
    GiveName(world, NewPlayer(world, server::AccountKind::Named, ""), "amelia", "orchid7");
  });
  player.Tap("click_to_start");
  LogInAs(player, "amelia", "orchid7").FinishLogIn();
  EXPECT_EQ(player.Local().tutstep, TUT_STEP::WELCOME1);
}

TEST(LogIn, AccountButtonStillWorksAfterAStoppedSynchronisation) {
  Player player(Newcomer());
  player.Server().Edit([](server::World& world) { AddNamedVeteran(world, "amelia", "orchid7"); });
  // The login itself succeeds and the synchronisation then breaks off at the mail, leaving the
  // game half-way between the page and the battle tab. The button is tapped again without filling
  // in the fields, and must start a login that runs through to the end.
  player.wire.Inject("mode=mail", fault::Ret(3));
  Dismiss(LogInAs(player.Tap("click_to_start"), "amelia", "orchid7"), kNetworkNotice);
  player.Tap("account_login.png").FinishLogIn();
  EXPECT_EQ(player.ExpectInStep().Scene(), scenes::BattleTab.name);
}

TEST(LogIn, FetchesEveryCategoryAfreshWhateverWasFetchedBeforeIt) {
  struct Case {
    std::string_view name;
    Scenario scenario;
    /// Ends at the title, with the game's copy of some categories fetched or kept from before.
    std::function<void(Player&)> toTheTitle;
  };
  const auto refusedAtResume = [](std::string_view pattern) {
    // The pattern is copied into a string owned by the returned function, which is stored in the
    // case and called later, so it does not depend on the life of the view passed in.
    return [pattern = std::string(pattern)](Player& player) {
      player.wire.Inject(pattern, fault::Ret(6));
      player.Suspend().SkipSeconds(utils::kSecondsPerHour + 1).Resume();
      Dismiss(player, "version_old");
    };
  };
  const std::vector<Case> cases{
      {"an old version refused at the renewal of the session", Veteran(), refusedAtResume("easy_login.php")},
      {"an old version refused in the middle of a synchronisation", Veteran(), refusedAtResume("mode=friend&")},
      {"a check of stale data at the title, before any login", Veteran().From(StartAt::Title),
       [](Player& player) { player.Suspend().SkipSeconds(utils::kSecondsPerHour + 1).Resume().Settle(); }},
  };
  for (const auto& [name, scenario, toTheTitle] : cases) {
    SCOPED_TRACE(name);
    Player player(scenario);
    toTheTitle(player);
    ASSERT_EQ(player.Scene(), scenes::Title.name);
    // Changes the account behind the game's back while it sits at the title. A category that the
    // login skipped because an older copy was at hand would leave the gold 1234 short, and
    // ExpectInStep would notice.
    player.EditOnServer([](server::Account& account) { account.player.gold += 1234; });
    // Drops the requests made on the way to the title, so that the modes gathered below belong to
    // this login alone.
    player.wire.Forget();
    player.LogIn();
    // Those of the login, before the battle tab's first fetch of the arena's data, which may bring the ladder's mail.
    std::vector<std::string> modes;
    for (const Exchange& sent : player.wire.Requests()) {
      if (sent.path == protocol::GetPvPData::kPath) break;
      if (sent.path == protocol::SynchronizeData::kPath) modes.push_back(*sent.Field("mode"));
    }
    // The match is exact in order and number: a category left out, fetched twice or moved fails
    // the test, in each of the three cases.
    EXPECT_THAT(modes, ElementsAre("player", "pet", "friend", "friendrequest", "fate", "mail", "serversetting",
                                   "activity", "countdown", "fragment"));
    player.ExpectInStep();
  }
}

TEST(LogIn, NewVersionIsOfferedAndOnlyAWebAddressIsOpened) {
  Player player(Veteran().From(StartAt::Title));
  for (const char* link : {"file:///etc/passwd", "https://example.org/orbfate"}) {
    // A link in the login's reply holds the login back and offers the new version. Both links are
    // confirmed by the player, but only the https one may reach the platform; the file one is
    // dropped. No synchronisation follows either of them.
    player.wire.Inject("easy_login.php", fault::Edit([=](Json& reply) { reply.Set("link", link); }));
    player.Tap("click_to_start").WaitFor("confirm_new_apk_msg").Confirm();
  }
  EXPECT_THAT(player.Platform().native.openedUrls, ElementsAre("https://example.org/orbfate"));
  EXPECT_EQ(player.wire.Count("synchronize_data.php"), 0);

  player.wire.Inject("easy_login.php", fault::Edit([](Json& reply) { reply.Set("link", "https://example.org/"); }));
  // Declining the offer is allowed: the same login then carries on to the greeting.
  player.Tap("click_to_start").Cancel().WaitFor("welcome_to_game");
}

TEST(AccountForms, EmailNeedsAnAtSignBetweenTwoCharacters) {
  Player player(Newcomer());
  player.Tap("click_to_start").Tap("account_register.png");
  // The address only has to occur somewhere in the text, so "mine is a@b here" passes, while "a
  // @b" fails because a space stands right before the sign. An accepted address leads to a
  // question, which is cancelled, so no account is ever requested.
  for (const auto& [email, accepted] :
       {std::pair("a@b", true), {"mine is a@b here", true}, {"a@", false}, {"@b", false}, {"a @b", false}}) {
    Submit(player, {"amelia", "orchid7", "orchid7", email});
    EXPECT_EQ(player.Sees("confirm_to_create_account"), accepted) << email;
    accepted ? player.Cancel() : Dismiss(player, "email_incorrect_format");
  }
  EXPECT_EQ(player.wire.Count("new_account_user.php"), 0);
  EXPECT_TRUE(player.Cancel().Sees("easy_login.png"));
}

TEST(AccountForms, CancelReturnsToTheOpener) {
  Player player;
  player.Local().Account_Type = core::kNamedAccount;
  OpenPasswordForm(player);
  // The second field has four characters, one too few, so the form refuses before sending
  // anything. The form was opened from the settings, and cancelling must lead back there and not
  // to the login page.
  Dismiss(Submit(player, {"amelia", "abcd", "violet9", "violet9"}), "length_at_least5").Cancel();
  EXPECT_EQ(player.Scene(), scenes::SettingsTab.name);
  EXPECT_FALSE(player.Sees("password_new"));
  EXPECT_EQ(player.wire.Count("change_account_password.php"), 0);
}

TEST(LogIn, TheFieldsTextTakesItsSizeInPointsFromTheWindowsHeightInPixels) {
  // The window's height in pixels, then the sizes of the login's fields and of the nickname's.
  const struct {
    // The steps lie just above 1200 and just above 800 pixels: 1201 gives 22 and 30, 1200 and 801
    // give 18 and 25, 800 gives 10 and 15.
    double pixels, field, nickname;
  } cases[] = {{1300, 22, 30}, {1201, 22, 30}, {1200, 18, 25}, {900, 18, 25},
               {801, 18, 25},  {800, 10, 15},  {600, 10, 15}};
  for (const auto& [pixels, field, nickname] : cases) {
    SCOPED_TRACE(fmt::format("{} pixels", pixels));
    Scenario scenario = Newcomer();
    // Wider than the content, which is letterboxed in its middle.
    scenario.screen = {pixels, pixels};
    Player player(scenario);
    // Here a point is a pixel, and a text of size 1 is as many pixels wide for each point as it is units wide.
    const auto pointsOf = [&](std::string_view text) {
      // The found width is in units of the content, whose height APP_HEIGHT fills the window, so
      // pixels / APP_HEIGHT turns it into pixels. Dividing by the width of the same text at size 1
      // leaves the size in points.
      const double pixelsWide = player.Find(text).at(0).bounds.Width() * pixels / APP_HEIGHT;
      return pixelsWide / player.Platform().display.TextWidth(text, 1);
    };
    player.Tap("click_to_start").Wait(500).Fill(0, "42");
    EXPECT_NEAR(pointsOf("42"), field, 0.01);
    player.Tap("easy_login.png").WaitFor("welcome_to_game").Confirm().Fill(0, "Amy");
    EXPECT_NEAR(pointsOf("Amy"), nickname, 0.01);
  }
}

TEST(Nickname, IsCheckedInLowerCaseAndSentAsTyped) {
  Player player(Newcomer());
  player.Tap("click_to_start").Tap("easy_login.png").WaitFor("welcome_to_game").Confirm();
  const std::pair<std::string, std::string> refused[] = {
      {"", "invalid_nickname"},
      {"星", "nickname_too_short"},
      {"一二三四五六七", "nickname_too_long"},
      {"ab cd", "input_correct_format"},
      {"ab&cd=", "input_correct_format"},
      {"xADMINx", "admin"},
      {"abc\u202Edef", "input_correct_format"},
      {"\u3164\u3164\u3164\u3164\u3164", "input_correct_format"},
  };
  for (const auto& [name, notice] : refused) Dismiss(player.Fill(0, name).Confirm(), notice);
  EXPECT_EQ(player.wire.Count("change_nickname.php"), 0);

  // The first attempt is turned down, and until a success the device must not show the name as its
  // own. One more confirm then ends with device and server agreeing.
  player.wire.Inject("change_nickname.php", fault::Ret(5));
  player.Fill(0, "Amy星?").Confirm();
  EXPECT_THAT(player.Local().PlayerInv.nickname, IsEmpty());
  player.Confirm().ExpectInStep();
  // The name travels percent-encoded as UTF-8: 星 is the three bytes E6 98 9F and ? is 3F. The
  // capital A is kept, although the check looked at lower case.
  EXPECT_EQ(player.wire.Last("change_nickname.php").Field("nickname"), "Amy%E6%98%9F%3F");
  EXPECT_EQ(player.OnServer().player.nickname, "Amy星?");
}

TEST(Nickname, DialogGoesWhenThePlayerIsSentBackToTheTitle) {
  Player player(Newcomer());
  player.Tap("click_to_start").Tap("easy_login.png").WaitFor("welcome_to_game").Confirm();
  player.wire.Inject("change_nickname.php", fault::Ret(6));
  // The refusal sends the player to the title while the dialog is still open. A dialog left behind
  // would lie over the title, so it must be gone and a new login must work.
  Dismiss(player.Fill(0, "星塵旅人").Confirm(), "version_old");
  EXPECT_FALSE(player.Sees("enter_your_name"));
  EXPECT_EQ(player.LogIn().Scene(), scenes::HeroTab.name);
}

}  // namespace
}  // namespace support
