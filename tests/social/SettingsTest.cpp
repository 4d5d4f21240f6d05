// The settings menu, the device settings, the guides, and the account with its link to the other edition.

#include "server/OtherEdition.hpp"
#include "tests/social/Socialite.hpp"
#include "ui/Layout.hpp"
#include "ui/Scenes.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/module/SceneChanges.hpp"

namespace support {
namespace {

using namespace testing;
using server::Account;
using server::World;

// 1 is the normal tab bar, 0.5 the dimmed one that the settings' inner pages leave behind.
double TabBarAlpha(const Player& player) { return player.Game().Get<ui::btmOverlay>().GetGroup().Alpha(); }

TEST(Settings, ChoicesActAtOnceAndSurviveARestart) {
  Player player;
  // Reads the audio device itself rather than the stored setting: first the music channel, then
  // the one after it.
  const auto volumes = [&] {
    const int music = player.Services().globals.BGM_Channel;
    return std::pair(player.Platform().audio.Volume(music), player.Platform().audio.Volume(music + 1));
  };
  // Index 1 is the second row's switch, so the second volume falls to 0 and the music keeps 0.6.
  OpenSetting(player, "game_setting").Tap("sound_setting").Tap("btnOff0.png", 1);
  EXPECT_EQ(volumes(), std::pair(0.6, 0.0));
  // Now the other way round: the first row goes off and the second comes on again.
  player.Tap("btnOff0.png").Tap("btnOn0.png", 1);
  EXPECT_EQ(volumes(), std::pair(0.0, 0.6));
  EXPECT_EQ(TabBarAlpha(player), 0.5);
  player.Confirm().WaitFor("annoucement").Restart();
  EXPECT_EQ(volumes(), std::pair(0.0, 0.6));

  // The choice is made but the page is left without Confirm.
  OpenSetting(player, "game_setting").Tap("preload_option").Settle().Tap("no_preload");
  // Confirming the reopened page stores what it shows, so an abandoned choice that lingered there
  // would be saved now.
  OpenSetting(player, "game_setting").Tap("preload_option").Confirm();
  EXPECT_EQ(player.Local().preload_option, 1) << "a choice that was not confirmed is forgotten";
  player.Tap("game_setting").Tap("preload_option").Tap("all_preload").Confirm();
  // Confirming closes the page and gives the bar its full strength back.
  EXPECT_EQ(TabBarAlpha(player), 1);
  EXPECT_EQ(player.Restart().Local().preload_option, 3);
}

TEST(Settings, EveryGuideReturnsStraightToTheMenu) {
  Player player(Veteran().With([](Account& account) { account.player.pvp_rank = 7; }));
  OpenSetting(player, "game_bible").Tap("pvp_rules").Tap("pvp_battle_rules").Settle();
  // Rules are numbered from 1 on the screen and from 0 in the list, so index 11 is rule 12. Return
  // leads to the menu, past the guide's own pages.
  player.ScrollTo("12." + player.Services().gameData.PvPRules().at(11)).Return().WaitFor("annoucement");

  OpenSetting(player, "game_bible").Tap("pvp_rules").Tap("rank_list").Settle();
  // Seven highlighted rows match the pvp_rank of 7 set above; the other nine are plain.
  EXPECT_EQ(player.Find("rank_bg_1.png").size(), 7U);
  EXPECT_EQ(player.Find("rank_bg_0.png").size(), 9U);
  EXPECT_EQ(TabBarAlpha(player), 0.5);
  // The dimmed bar still takes taps, and leaving the page through it must restore its strength as
  // well.
  EXPECT_EQ(TabBarAlpha(player.OpenTab(Tab::Shop)), 1);
}

TEST(Settings, TheMenuLeadsToTheNewsTheBooksAndUnlessUnderReviewTheForum) {
  Player player;
  OpenSetting(player, "annoucement").Confirm().ScrollTo("forum").Tap("forum");
  // The forum opens outside the game, and exactly once.
  EXPECT_THAT(player.Platform().native.openedUrls, ElementsAre(player.Services().gameConfig.FORUM_URL));
  for (const char* book : {"hero_book", "fate_book"}) OpenSetting(player, book).Return().WaitFor("setting");

  player.EditOnServer([](World& world, Account&) { world.store.Shared<server::Switches>().review_version = 999; });
  // The restart lets the game take up the server's changed switch. The neighbours of the forum are
  // looked for too, so that its absence cannot come from a list scrolled elsewhere.
  player.Restart().OpenTab(Tab::Settings).ScrollTo("fate_book");
  EXPECT_THAT(SeenOf(player, {"game_bible", "forum", "hero_book"}), ElementsAre("game_bible", "hero_book"));
}

TEST(Account, TheRowsFollowTheAccountTypeAndTheBindFormItsOpener) {
  Player player;
  // Sets the type in the game alone, then opens the page anew so that its rows are built for that
  // type.
  const auto rowsFor = [&](int type) {
    player.Local().Account_Type = type;
    return SeenOf(OpenSetting(player, "manage_account"),
                  {"bind_easy_account", "change_account_password", "delete_easy_account"});
  };
  EXPECT_THAT(rowsFor(1), ElementsAre("change_account_password"));
  EXPECT_THAT(rowsFor(2), ElementsAre("delete_easy_account"));
  // Type 0 comes last because the next step needs its bind row.
  EXPECT_THAT(rowsFor(0), ElementsAre("bind_easy_account", "delete_easy_account"));
  // Opened from the account page, the form returns there on Cancel. The shop tab is then entered
  // so that the next opening starts somewhere else.
  player.Tap("bind_easy_account").Cancel().WaitFor("change_account").OpenTab(Tab::Shop);

  ui::scenes::GotoScene(player.Game(), {ui::scenes::SettingsTab, {.show_bind_account = true}});
  // Opened directly, the form leads to the battle tab on Cancel and not back to the shop.
  player.Cancel().WaitForScene(scenes::BattleTab);
}

TEST(Account, LinksSendsPointsAndUnlinks) {
  Player player;
  // Points cannot be moved before the accounts are linked.
  Dismiss(OpenSetting(player, "mobilepointtransfer").Tap("mobile_transferself"), "mobilelink_status_invalid");
  OpenSetting(player, "manage_account").Tap("link_vantoraaccount");
  // Four attempts, each failing later than the one before: an underscore in the name, a password
  // shorter than 5, a wrong password, and then the right pair.
  Dismiss(Submit(player, {"star_gazer", "starlight"}), "username_incorrect_format");
  Dismiss(Submit(player, {"stargazer", "abc"}), "length_at_least5");
  Dismiss(Submit(player, {"stargazer", "moonlight"}), "vtaccount_refused");
  Dismiss(Submit(player, {"stargazer", "starlight"}), "vantoraaccount_linked").WaitForScene(scenes::BattleTab);
  EXPECT_THAT(player.wire.Last("/linkaccount").body, StartsWith("vtaccountname=stargazer&vtpassword=starlight&pwd="));
  // The password has to travel in the request but must not show up in any log message.
  EXPECT_THAT(player.LogMessages(), Each(Not(HasSubstr("starlight"))));

  OpenSetting(player, "mobilepointtransfer").Tap("mobile_transferself");
  Dismiss(Submit(player, {"100"}).WaitFor("你的帳號stargazer嗎？").Confirm(), "mobilepoint_transfer_success");
  // 300 points less the 100 just sent.
  player.WaitFor(player.Text("current_mp") + "：200").Tap("mobile_transferother");
  // An unknown receiver costs nothing: the same 200 can be sent again on the next line.
  Dismiss(Submit(player, {"200", "nobody"}).Confirm(), "vtaccount_unknown");
  Dismiss(Submit(player, {"200", "moonwalker"}).Confirm(), "mobilepoint_transfer_success").ExpectInStep();
  player.EditOnServer([](World& world, Account&) {
    // The 100 for the linked account and the 200 for the other have both arrived, and the failed
    // transfer left no trace.
    EXPECT_THAT(world.store.Shared<server::OtherEdition>().points,
                ElementsAre(Pair("moonwalker", 200), Pair("stargazer", 100)));
  });

  OpenSetting(player, "manage_account").Tap("link_vantoraaccount").Tap("btn_unlinkmobile");
  Dismiss(player, "vantoraaccount_unlinked").WaitForScene(scenes::BattleTab).ExpectInStep();
  EXPECT_FALSE(player.Local().PlayerInv.IsLinkToVantora());
}

// The fields of the friend search, the code redemption and the account link, as those of the login page.
TEST(Account, EveryPagesFieldsTakeTheirTextSizeFromTheWindowsHeight) {
  // The lambdas spell out Player& because a lambda without a return type returns by value, which
  // would copy the player instead of passing on the same one.
  const struct {
    std::string_view page;
    std::function<Player&(Player&)> open;
  } pages[] = {
      {"search", [](Player& player) -> Player& { return OpenFriends(player, "search_friend"); }},
      {"codes", [](Player& player) -> Player& { return OpenFriends(player, "enter_activity_code"); }},
      {"link",
       [](Player& player) -> Player& { return OpenSetting(player, "manage_account").Tap("link_vantoraaccount"); }},
  };
  for (const auto& [pixels, points] : {std::pair{1300.0, 22.0}, {600.0, 10.0}}) {
    Scenario scenario = Veteran();
    // The scenario is made anew for each height, since the size of the screen is set before the
    // player starts.
    scenario.screen = {pixels, pixels};
    Player player(scenario);
    for (const auto& [page, open] : pages) {
      SCOPED_TRACE(fmt::format("{} at {} pixels", page, pixels));
      open(player).Settle().Fill(0, "4271");
      // Here a point is a pixel.
      const double pixelsWide = player.Find("4271").at(0).bounds.Width() * pixels / APP_HEIGHT;
      // The measured width divided by the width at size 1 gives the size the field really used.
      EXPECT_NEAR(pixelsWide / player.Platform().display.TextWidth("4271", 1), points, 0.01);
    }
  }
}

// The link is set up with a name and a transaction id that hold & and =, which would add fields of
// their own to a request if sent as they are.
TEST(Account, OnlyWholeAmountsAndEscapedNamesAreSent) {
  Player player(Veteran().With([](Account& account) {
    account.player.vtlinkstatus = 1;
    account.player.vtusername = "a&mobilept=9";
    account.player.unlinkmobiletxid = "x&uid=1";
  }));
  OpenSetting(player, "mobilepointtransfer").Tap("mobile_transferself");
  // Neither signs, fractions nor exponents are accepted, and zero is no amount.
  for (const char* amount : {"", "ten", "-5", "0", "1.5", "1e+1"}) {
    Dismiss(Submit(player, {amount}), "mobilepoint_invalidnumber");
  }
  // One more than the 300 points owned, and a number too large for 64 bits, which must count as
  // too much rather than wrap round to something small.
  for (const char* amount : {"301", "99999999999999999999"})
    Dismiss(Submit(player, {amount}), "mobilepoint_exceedlimit");
  EXPECT_EQ(player.wire.Count("txmobilept"), 0);
  Dismiss(Submit(player, {"1"}).Confirm(), "vtaccount_unknown");
  // The name arrives as one field; raw, it would have added a second mobilept of 9.
  EXPECT_THAT(player.wire.Last("txmobilept").body, EndsWith("&mobilept=1&vtusername=a%26mobilept%3D9"));
  // The server checks for itself: taking away -5 would add points, and 301 would overdraw the 300.
  for (const char* amount : {"-5", "301"}) {
    Send(player, "vtpointExchange/txmobilept.php", {{"mobilept", amount}, {"vtusername", "stargazer"}});
    EXPECT_EQ(player.OnServer().player.mobilepoint, 300);
  }

  OpenSetting(player, "manage_account").Tap("link_vantoraaccount").Tap("btn_unlinkmobile");
  // Unlinking succeeds although the transaction id holds an & and an =.
  Dismiss(player, "vantoraaccount_unlinked");
}

TEST(Account, DeletionAsksTwiceAndFreesTheDevice) {
  Player player;
  const int deleted = player.Local().UserID;
  OpenSetting(player, "manage_account").Tap("delete_easy_account").Confirm();
  // On the second question, confirm stands to the right of cancel.
  EXPECT_GT(player.Locate("btn_confirm").x, player.Locate("btn_cancel").x);
  EXPECT_EQ(player.Cancel().wire.Count("delete_account"), 0);

  player.wire.Inject("delete_account", fault::Ret(5));
  // Two confirmations answer the two questions, and the third answers the notice of the refusal.
  player.Tap("delete_easy_account").Confirm().Confirm().Confirm();
  EXPECT_EQ(player.Local().UserID, deleted);

  Dismiss(player.Tap("delete_easy_account").Confirm().Confirm(), "account_deleted");
  EXPECT_EQ(player.Scene(), scenes::Title.name);
  EXPECT_FALSE(player.Sees("ui_tab_bg.png"));
  // The device no longer leads to the deleted account, so the next start yields another uid.
  EXPECT_NE(player.Restart().Local().UserID, deleted);
  player.EditOnServer([&](World& world, Account&) {
    EXPECT_EQ(world.store.Find(deleted), nullptr);
    // The account also disappears from the friend lists of others, here that of player 5.
    EXPECT_FALSE(world.store.Find(5)->friends.contains(deleted));
  });
}

}  // namespace
}  // namespace support
