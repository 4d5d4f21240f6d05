// Whole ways into and out of the game, played through the screens against the local server.

#include "server/Listener.hpp"
#include "server/Secret.hpp"
#include "tests/core/AccountPages.hpp"
#include "ui/Layout.hpp"

namespace support {
namespace {

using platform::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

constexpr platform::EpochSeconds kHour = 3600, kDay = 24 * kHour;
constexpr const char* kTexts = "repository/localization_data.json";

// Publishes the complete text file with one entry replaced, so the other texts survive the patch.
void PublishText(Player& player, int version, std::string_view key, std::string_view text) {
  Json texts = player.Platform().resources.ReadJson(kTexts);
  player.Publish(version, kTexts, texts.Set(key, Json::Object({{"zh-tw", text}})).Dump());
}

TEST(Journey, FirstStartPatchesRegistersTheDeviceAndMeetsTheGuide) {
  Player player(Newcomer().From(StartAt::Launch));
  const std::string logo = UI_ASSETS_PATH + "login/cover_logo.png";
  PublishText(player, 128, "click_to_start", "輕觸以展開旅程");
  player.Publish(128, logo, *player.Platform().resources.Read(logo));
  // The second patch replaces the same logo with a different picture. The width checked at the
  // title shows that the later version won.
  player.Publish(129, logo, *player.Platform().resources.Read(UI_ASSETS_PATH + "010.png"));

  EXPECT_TRUE(player.Sees("publisher_logo.png"));
  player.WaitFor("patch_found");
  // Version 128 carries two files and 129 one, so the two counters show that the patches are
  // fetched one after the other.
  player.WaitFor(player.Text("patch_downloading") + "1/2").WaitFor(player.Text("patch_downloading") + "1/1");
  player.WaitForTitle();
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf({"v1.29", "輕觸以展開旅程"}));
  EXPECT_EQ(player.Find("cover_logo.png").at(0).bounds.Width(), RETURN_BTN_WIDTH);

  player.wire.Forget();
  player.Tap("click_to_start").Tap("easy_login.png").WaitFor("welcome_to_game").Settle();
  std::vector<std::string> steps;
  // Data fetches are told apart by their mode field; a request without one is listed by its path.
  for (const Exchange& sent : player.wire.Requests()) steps.push_back(sent.Field("mode").value_or(sent.path));
  EXPECT_THAT(steps, ElementsAre("login/new_easy_user.php", "login/easy_login.php", "player", "pet", "friend",
                                 "friendrequest", "fate", "mail", "serversetting", "activity", "countdown", "fragment",
                                 "user/get_random_helper.php"));

  // Confirms the welcome, enters a name in the first field and confirms that.
  player.Confirm().Fill(0, "星塵旅人").Confirm().Wait(3000).ExpectInStep();
  EXPECT_EQ(player.Scene(), scenes::HeroTab.name);
  EXPECT_EQ(player.OnServer().player.nickname, "星塵旅人");
  EXPECT_THAT(player.VisibleTexts(), Contains(StartsWith("我是星弦客洛米亞")));
}

TEST(Journey, ReturningPlayerIsLedToTheAwardThenTheMailThenTheBattleTab) {
  Player player;
  EXPECT_EQ(player.Scene(), scenes::BattleTab.name);
  // One return to the game with the account saved on the device, which is why the login button
  // must not appear. The scene is still the title while the news is open; closing the news is what
  // leads on to a tab.
  const auto comeBack = [&] {
    player.Relaunch().WaitFor("click_to_start").Tap("click_to_start").WaitFor("welcome_to_game").Settle();
    EXPECT_FALSE(player.Sees("easy_login.png"));
    player.Confirm().WaitUntil([&] { return player.wire.Last().path.ends_with("news_list.aspx"); }, "the news");
    EXPECT_EQ(player.Scene(), scenes::Title.name);
    player.Confirm();
  };

  // The day's stamp brings a mail, which waits its turn.
  player.SkipSeconds(kDay);
  comeBack();
  EXPECT_EQ(player.Scene(), scenes::SettingsTab.name);
  EXPECT_FALSE(player.Sees("mail_to_collect"));

  comeBack();
  EXPECT_EQ(player.Scene(), scenes::FriendsTab.name);
  EXPECT_TRUE(player.Sees("mail_to_collect"));

  // A battle that this device has no file of raises no question.
  player.EditOnServer([](server::Account& account) {
    account.mails.clear();
    account.player.instanceid = "normal_001_1";
  });
  comeBack();
  EXPECT_EQ(player.Scene(), scenes::BattleTab.name);
  player.ExpectInStep();
}

// Walks through the refusals in the order they are checked, correcting one field at a time. Fields
// not filled in again keep their contents.
TEST(Journey, NamedAccountIsRegisteredLoggedIntoAndGivenANewPassword) {
  Player player(Newcomer());
  player.Server().Edit([](server::World& world) { AddNamedVeteran(world, "taken1", "secret1"); });
  player.Tap("click_to_start").Tap("account_register.png");
  // Both faults are present here, since "amy" is also too short; the passwords are compared first.
  Dismiss(Submit(player, {"amy", "orchid7", "orchid8", "amy@example.org"}), "password_not_match");
  Dismiss(Submit(player, {"amy", "orchid7", "orchid7", "amy@example.org"}), "length_at_least5");
  // The form is valid now, so a question must be confirmed before the server is asked, and the
  // server knows the name from the account added above. The plus and ampersand in the address
  // check that it survives the form encoding.
  Dismiss(Submit(player, {"taken1", "orchid7", "orchid7", "a+b&c@example.org"}).Confirm(), "username_already_exsits");
  Dismiss(player.Fill(0, "amelia").Confirm().Confirm(), "account_created");

  player.Tap("click_to_start");
  Dismiss(LogInAs(player, "amelia", "orchid8"), "account_login_auth_fail");
  player.Fill(1, "orchid7").Tap("account_login.png").FinishLogIn();
  const server::Account account = player.OnServer();
  EXPECT_EQ(account.user, "amelia");
  EXPECT_EQ(account.email, "a+b&c@example.org");

  // The page remembers the name and the password.
  player.EditOnServer([](server::Account& stored) { stored.tutstep = TUT_STEP::BIND_ACC + 1; });
  player.Restart();
  OpenPasswordForm(player);
  Dismiss(Submit(player, {"amelia", "orchid8", "violet9", "violet9"}), "account_login_auth_fail");
  Dismiss(player.Fill(1, "orchid7").Confirm(), "password_changed");
  player.Tap("click_to_start");
  Dismiss(LogInAs(player, "amelia", "orchid7"), "account_login_auth_fail");
  LogInAs(player, "amelia", "violet9").FinishLogIn();
  // The same uid as at registration: the new password opens the same account, not a fresh one.
  EXPECT_EQ(player.Local().UserID, account.uid);
}

TEST(Journey, BoundAccountKeepsItsHeroesAndTheNextPlayerInheritsNothing) {
  Player player;
  const server::Account before = player.OnServer();
  // Sets values that differ from a new player's, where the team is empty and the preference is 1.
  // The checks at the end could not notice leftovers otherwise.
  player.Local().PvPTeam = before.player.teams[0];
  player.Local().SetTeamPref(3);
  OpenBindForm(player);
  Dismiss(Submit(player, {"veteran1", "orchid7", "orchid7", "v@example.org"}).Confirm(), "account_binded");

  player.Tap("click_to_start").WaitFor("account_login.png");
  // After binding, the login page does not fill in the new name by itself.
  EXPECT_FALSE(player.Sees("veteran1"));
  LogInAs(player, "veteran1", "orchid7").FinishLogIn();
  EXPECT_EQ(player.Local().PetsInv.GetInv(), before.pets);
  EXPECT_EQ(player.Local().PvPTeam, before.player.teams[0]);
  EXPECT_EQ(player.Local().teamPref, 3);

  // Binding has freed the device, so its button makes a new player.
  LogOut(player);
  // Logs in with the device button, unlike the named login above.
  player.LogIn().ExpectInStep();
  EXPECT_NE(player.Local().UserID, before.uid);
  EXPECT_EQ(player.Local().PetsInv.GetPetsCount(), 1);
  EXPECT_EQ(player.Services().globals.nTutorialStep, TUT_STEP::WELCOME1);
  EXPECT_THAT(player.Local().PvPTeam, testing::Each(utils::kNone));
  EXPECT_EQ(player.Local().teamPref, 1);
}

// The typed name must survive both failures, since the dialog is confirmed again without being
// filled in again.
TEST(Journey, OperationSurvivesAnOutageAndAForgottenSession) {
  constexpr const char* kNetworkNotice = "訊號不良，請重試";
  Player player(Newcomer());
  player.Tap("click_to_start").Tap("easy_login.png").WaitFor("welcome_to_game").Confirm().Fill(0, "星塵旅人");

  player.wire.Forget();
  player.wire.Inject("", fault::Unreachable(), Wire::kAlways);
  Dismiss(player.Confirm(), kNetworkNotice);
  // Four posts are one request with its retries, so a single notice answers them all.
  EXPECT_THAT(player.wire.Paths(), testing::AllOf(testing::SizeIs(4), testing::Each("user/change_nickname.php")));

  player.wire.Mend();
  player.wire.Forget();
  // The server forgets the session's code, so the next request is refused although the connection
  // works.
  player.EditOnServer([](server::Account& account) { account.code.reset(); });
  // The first confirmation is refused and leads to a new login and the notice, but the request is
  // not repeated by itself. The second confirmation sends it again, which makes the third path
  // below.
  Dismiss(player.Confirm(), kNetworkNotice).Confirm();
  EXPECT_THAT(player.wire.Paths(),
              ElementsAre("user/change_nickname.php", "login/easy_login.php", "user/change_nickname.php"));
  EXPECT_EQ(player.OnServer().player.nickname, "星塵旅人");
  EXPECT_EQ(player.Scene(), scenes::HeroTab.name);
}

// A fetch differs from a purchase here. Repeating a purchase under its old key avoids doing it
// twice, but a fetch repeated under its old key could be given the answer kept from before the
// gold changed.
TEST(Journey, AFetchWhoseRepliesWereLostIsAnsweredAfreshWhenItIsAskedForAgain) {
  constexpr const char* kNetworkNotice = "訊號不良，請重試";
  Player player;
  const auto fetchThePlayer = [&] {
    player.Local().MarkDataDirty<protocol::PlayerCategory>();
    player.Local().ResynchronizeData();
    player.Settle();
  };
  player.wire.Forget();
  // Four lost replies use up all posts of one fetch; the fifth post, from the second fetch, gets
  // through.
  player.wire.Inject("mode=player", fault::ReplyLost(), 4);
  fetchThePlayer();
  Dismiss(player, kNetworkNotice);
  // The server answered every post; what it holds has changed since.
  player.EditOnServer([](server::Account& account) { account.player.gold += 1234; });
  fetchThePlayer();
  player.ExpectInStep();
  const std::vector<Exchange> fetches = player.wire.Requests("mode=player");
  ASSERT_EQ(fetches.size(), 5u);
  EXPECT_EQ(fetches.at(3).key, fetches.front().key) << "the posts of one fetch share its key";
  EXPECT_NE(fetches.back().key, fetches.front().key) << "a fetch asked for again is not a repeat";
}

TEST(Journey, LongSuspendBringsNewMailAndTheOfferToQuitForAPatch) {
  Player player;
  const auto badgeLit = [&] {
    // The same picture can appear elsewhere on the screen, so only badges below 760 count.
    return std::ranges::any_of(player.Find("lbl_new.png"), [](const Seen& badge) { return badge.bounds.top > 760; });
  };
  EXPECT_FALSE(badgeLit());
  // A minute more than an hour, so that coming back counts as a long absence.
  player.Suspend().SkipSeconds(kHour + 60);
  PublishText(player, 128, "click_to_start", "輕觸以展開旅程");
  player.EditOnServer([](server::Account& account) { account.AddMail({"補償", "維護", {.gold = 100}}); });

  player.Resume().Settle();
  EXPECT_TRUE(player.Sees("version_old"));
  EXPECT_TRUE(badgeLit());
  // The running game offers to quit but does not fetch the list of patch files. The patch is
  // applied at the next launch, which then shows v1.28.
  EXPECT_EQ(player.wire.Count("list.txt"), 0);
  player.Tap("btn_confirm");
  EXPECT_TRUE(player.Platform().Quitting());

  player.Relaunch();
  player.WaitForTitle();
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf({"v1.28", "輕觸以展開旅程"}));
}

// Losing the session must also take down whatever dialog was open. One left behind could cover the
// notice, or run its action for a player who is no longer logged in.
TEST(Journey, ASessionLostUnderADialogLeavesATitleThatTakesTouchesAndTheBackKey) {
  // One dialog to be interrupted: open names it in failure messages, and reach brings a new player
  // from the scenario to the point where it is showing.
  struct Case {
    const char* open;
    Scenario scenario;
    std::function<void(Player&)> reach;
    /// A text of the dialog that is open when the session is lost.
    const char* seen;
  };
  const std::vector<Case> cases{
      {"the news", Veteran().From(StartAt::Title),
       [](Player& player) {
         player.Tap("click_to_start").WaitFor("welcome_to_game").Settle().Confirm().WaitFor("每日簽到");
       },
       "每日簽到"},
      {"the welcome", Veteran().From(StartAt::Title),
       [](Player& player) { player.Tap("click_to_start").WaitFor("welcome_to_game").Settle(); }, "welcome_to_game"},
      {"a purchase's question", Veteran().WithStamina(3).WithPremium(100),
       [](Player& player) { player.OpenTab(Tab::Shop).Tap("buy_energy").WaitFor("buy_energy_msg"); }, "buy_energy_msg"},
      {"a page's own question", Veteran(),
       [](Player& player) {
         ManageAccount(player, "delete_easy_account").Confirm().WaitFor("confirm_to_delete_account_msg");
       },
       "confirm_to_delete_account_msg"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.open);
    Player player(each.scenario);
    each.reach(player);
    player.Suspend().SkipSeconds(kHour);
    // Every login is refused from here on, so the renewal after the long absence ends in a
    // sign-out.
    player.wire.Inject("easy_login.php", fault::Ret(4), Wire::kAlways);
    player.Resume().Settle();

    // Nothing of the lost session covers the notice, and no action of it has run.
    EXPECT_EQ(player.Scene(), scenes::Title.name);
    EXPECT_FALSE(player.Sees(each.seen));
    Dismiss(player, "訊號不良，請重試");
    player.Back();
    // The back key must reach the title and ask about leaving. Cancelling shows that the title is
    // still usable, and the login after the repair shows that the client is too.
    player.WaitFor("confirm_to_exit").Cancel();
    EXPECT_EQ(player.Scene(), scenes::Title.name);

    player.wire.Mend();
    player.LogIn();
    player.ExpectInStep();
  }
}

TEST(Journey, AccountOutlivesAServerThatIsReachedOverRealHttp) {
  const platform::TemporaryDirectory folder;
  // One complete run of server and player. Locals are destroyed in reverse order, so the player
  // goes first, then the listener, then the server it serves. The result is built before that,
  // while all three still exist.
  const auto visit = [&] {
    server::Server server({.data = folder.Path(),
                           .resources = platform::DefaultResourceDirectory(),
                           .secretKey = server::SecretKey(folder.Path())});
    const server::Listener listener(server);
    // The player's documents lie in the same folder as the server's data. Both outlive the visit,
    // so the second one finds the saved account and the server still knows it.
    Player player({.startAt = StartAt::Game, .documents = folder.Path(), .serverUrl = listener.Address()});
    return std::pair(player.Local().PlayerInv.nickname, player.wire.Count("change_nickname.php"));
  };
  const auto [nickname, asked] = visit();
  EXPECT_EQ(asked, 1);
  // The second visit gets the same nickname without sending a name change, so the account was
  // loaded and not made anew.
  EXPECT_EQ(visit(), std::pair(nickname, 0));
}

}  // namespace
}  // namespace support
