// Finding, befriending, listing and deleting other players.

#include "tests/social/Socialite.hpp"

namespace support {
namespace {

using namespace testing;
using platform::Json;
using server::Account;
using server::World;

// The ret value of the server's refusals. One test also injects it, so that a valid request looks
// refused to the game.
constexpr int kRefused = 5;

// Adds made-up uids until the list holds exactly the owner's friendBag limit. They start at 1000
// to stay clear of the low uids the tests name, such as 1, 2, 3 and 7. The size is measured again
// on each turn, so a uid that is already there costs a turn but not a place, and a list already at
// its limit stays as it is.
void FillFriendList(const World& world, Account& account) {
  for (int uid = 1000; std::ssize(account.friends) < utils::LimitsOf(world.data, account.player).friendBag; ++uid) {
    account.friends.insert(uid);
  }
}

// A smaller value means an earlier place in the list. A name that is not on the screen makes at(0)
// throw, so a missing row cannot pass for an ordered one.
double TopOf(const Player& player, std::string_view name) { return player.Find(name).at(0).bounds.top; }

// Both runs lose the first answer and differ in what the player does next: cancelling leaves one
// request sent, confirming sends a second one with the first one's key.
TEST(Friends, ABoxWhoseRequestWasLostStaysAndItsConfirmAsksAgainUnderTheSameKey) {
  int other = 0;
  for (const bool again : {true, false}) {
    SCOPED_TRACE(again ? "confirmed again" : "cancelled");
    Player player(Veteran().With([&](World& world, Account&) {
      Account& bob = AddNamedVeteran(world, "bobby", "secret");
      // Bob must start without requests, because the end of the test expects exactly one.
      bob.requests.clear();
      other = bob.uid;
    }));
    // Players see and type a uid plus 100000000, so uid 7 is entered as 100000007.
    OpenFriends(player, "search_friend").Fill(0, std::to_string(100000000 + other)).Tap("btn_search").WaitFor("bobby");
    // The server hears it, and its answer is spoiled on the way.
    player.wire.Inject("newrequest.php", fault::Garbled());
    // The first Confirm sends the request. The second sends nothing, as the count of one in the
    // cancelled run shows, and bobby's box is still there after it.
    player.Confirm().Confirm();
    EXPECT_TRUE(player.Sees("bobby"));
    if (!again) {
      player.Cancel().WaitFor("friend_frame");
      EXPECT_EQ(player.wire.Count("newrequest.php"), 1);
      continue;
    }
    player.Confirm();
    Dismiss(player, "friend_request_send").WaitFor("friend_frame");
    const std::vector<Exchange> sent = player.wire.Requests("newrequest.php");
    // An ASSERT, because the next line indexes both exchanges.
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].key, sent[1].key);
    // The server heard both requests, yet bob holds this player's uid once.
    player.EditOnServer(
        [&](World& world, Account& own) { EXPECT_THAT(world.store.Find(other)->requests, ElementsAre(own.uid)); });
  }
}

// One device plays both sides: the first player asks, logs out, bobby accepts, and the first
// player returns to sort the list and delete him.
TEST(Friends, TwoPlayersBecomeFriendsAndOneDeletesTheOther) {
  int other = 0;
  Player player(Veteran().With([&](World& world, Account& own) {
    own.friends = {5};
    Account& bob = AddNamedVeteran(world, "bobby", "secret");
    bob.friends.clear();
    // A leader of level 1 puts bobby below 阿哲 by level, while by HP he stands above. The two
    // orders have to differ, or the sort button's effect would not show.
    bob.leader = bob.AddPet(244, 1).uid;
    other = bob.uid;
  }));
  const int own = player.Local().UserID;
  OpenFriends(player, "search_friend").WaitFor(fmt::format("{}:{}", player.Text("my_user_id"), 100000000 + own));
  player.Fill(0, std::to_string(100000000 + other)).Tap("btn_search").WaitFor("bobby").Confirm();
  Dismiss(player, "friend_request_send").WaitFor("friend_frame");

  LogOut(player);
  player.WaitForTitle();
  player.Tap("cover_logo.png");
  LogInAs(player, "bobby", "secret").FinishLogIn();
  EXPECT_EQ(player.OpenTab(Tab::Friends).Find("lbl_new.png").size(), 2U) << "on the tab and on the entry";
  player.Tap("friend_request").WaitFor("星弦老手(Lv.30)").Tap("accept");
  // Accepting the sole request clears both markers, the tab's and the entry's.
  EXPECT_FALSE(Dismiss(player, "friend_added").Return().Sees("lbl_new.png"));
  player.Tap("friend_list").WaitFor("星弦老手").ExpectInStep();

  LogOut(player);
  player.LogIn();
  OpenFriends(player, "friend_list").WaitFor("sort_lvl");
  EXPECT_LT(TopOf(player, "阿哲"), TopOf(player, "bobby"));
  player.Tap("sort").Tap("sort_hp").Settle();
  // The list is opened anew to show that the chosen order is kept, not just applied to the page
  // where it was chosen.
  OpenFriends(player, "friend_list").WaitFor("sort_hp");
  EXPECT_LT(TopOf(player, "bobby"), TopOf(player, "阿哲"));
  // Of the two friends, 阿哲 and bobby, one is left, hence 1 before the slash.
  player.Tap("bobby")
      .Tap("delete_friend")
      .Confirm()
      .WaitFor(fmt::format("1/{}", player.Local().PlayerInv.GetMaxFriendBag()));
  EXPECT_FALSE(player.ExpectInStep().Sees("bobby"));
  // Deletion works on both sides: bob's list was cleared at the start and had gained just this
  // player.
  player.EditOnServer([&](World& world, Account&) { EXPECT_THAT(world.store.Find(other)->friends, IsEmpty()); });
}

// Players 1 and 7 are both asked at the outset, then one condition at a time is lifted: first the
// tutorial, then this player's full list, and last the full list of player 1.
TEST(Friends, ComputerPlayersAcceptOnceBothHaveRoomAndTheTutorialIsOver) {
  Player player(Veteran().With([](World& world, Account& own) {
    own.friends.clear();
    FillFriendList(world, *world.store.Find(1));
  }));
  // Applies the edit on the server, then marks the friend data dirty before synchronising, so that
  // it is fetched again. The result is the server's own list, not the game's copy.
  const auto friendsAfter = [&](const std::function<void(World&, Account&)>& edit) {
    player.EditOnServer(edit);
    player.Local().MarkDataDirty<protocol::FriendCategory>();
    player.Local().ResynchronizeData();
    return player.Settle().ExpectInStep().OnServer().friends;
  };
  for (const char* id : {"100000001", "100000007"}) {
    OpenFriends(player, "search_friend").Fill(0, id).Tap("btn_search").Confirm();
    Dismiss(player, "friend_request_send").ExpectInStep();
  }

  // FINAL still counts as tutorial: player 7 has room and so does this player, yet nobody accepts.
  EXPECT_THAT(friendsAfter([](World&, Account& own) { own.tutstep = TUT_STEP::FINAL; }), IsEmpty());
  const auto fillOwnList = [](World& world, Account& own) {
    own.tutstep = TUT_STEP::BIND_ACC;
    FillFriendList(world, own);
  };
  // The filler uids start at 1000, so a 7 in the list could come only from an accepted request.
  EXPECT_THAT(friendsAfter(fillOwnList), Not(Contains(7)));
  // With room here, 7 accepts at once, while 1 is still full and has to wait.
  EXPECT_THAT(friendsAfter([](World&, Account& own) { own.friends.clear(); }), ElementsAre(7));

  // A friend who was deleted does not come back by the old request.
  OpenFriends(player, "friend_list").Tap("風之詩").Tap("delete_friend").Confirm().Settle();
  // Room at player 1 lets its waiting request through. Player 7 has room as well, so its absence
  // shows that its request was used up.
  EXPECT_THAT(friendsAfter([](World& world, Account&) { world.store.Find(1)->friends.clear(); }), ElementsAre(1));
  player.EditOnServer(
      [](World& world, Account& own) { EXPECT_THAT(world.store.Find(1)->friends, ElementsAre(own.uid)); });
}

// Friend 1 has no heroes, 2 has heroes of an unknown petid, and 5000 is a uid without a hero to
// show. Friend 3 alone has a known one and must lead the list.
TEST(Friends, ThoseWithoutAKnownHeroComeLastAndCanStillBeDeleted) {
  Player player(Veteran().With([](World& world, Account& own) {
    own.friends = {1, 2, 3, 5000};
    world.store.Find(1)->pets.clear();
    // Level 99 shows that a high level does not lift an unknown hero. Each hero keeps its uid,
    // since a leader is stored as a uid.
    for (auto& [uid, hero] : world.store.Find(2)->pets) hero = {.petid = 9999, .uid = uid, .level = 99};
  }));
  OpenFriends(player, "friend_list");
  EXPECT_LT(TopOf(player, "月下獨酌"), std::min(TopOf(player, "晨星旅人"), TopOf(player, "小熊軟糖")));
  EXPECT_FALSE(player.Sees("unknown.png"));

  player.Tap("portrait/P0017.png").WaitFor("hero_detail_bg.png");
  // The hero page opened from the portrait has no delete button; the loop below reaches it through
  // view_detail.
  EXPECT_FALSE(player.Sees("delete_friend"));
  player.Restart();
  OpenFriends(player, "friend_list");
  // Row 0 is friend 3, so index 1 hits a friend without a known hero each time. The count goes
  // from 4 to 3, 2 and 1.
  for (int left = 3; left > 0; --left) {
    player.Tap("ally_bg.png", 1).Tap("view_detail").Settle().Tap("delete_friend").Confirm();
    EXPECT_EQ(player.Local().FriendsInv.GetFriendsCount(), left);
  }
  EXPECT_THAT(player.OnServer().friends, ElementsAre(3));
}

TEST(Friends, ARequestStaysOrGoesByTheAnswer) {
  Player player(Veteran().With([](World& world, Account& own) {
    own.requests = {1, 2, 3};
    FillFriendList(world, *world.store.Find(1));
    world.store.Find(2)->pets.clear();
  }));
  OpenFriends(player, "friend_request");
  for (const char* button : {"accept", "reject"}) {
    player.wire.Inject("request.php", fault::Ret(kRefused));
    // A refused answer must not remove the row: all three requests keep their buttons.
    EXPECT_EQ(player.Tap(button).Settle().Find(button).size(), 3U);
  }
  // Empties the record of sounds, so that the next reading holds just what the tap on no_fate
  // played.
  player.TakeSounds();
  EXPECT_THAT(player.Tap("no_fate").Settle().TakeSounds(), ElementsAre(HasSubstr("ancel")));

  // The first request is from player 1, whose list is full. It can never be accepted as things
  // stand, so it is dropped and 2 and 3 remain.
  Dismiss(player.Tap("accept"), "target_user_friend_max");
  EXPECT_THAT(player.ExpectInStep().OnServer().requests, ElementsAre(2, 3));

  player.EditOnServer(FillFriendList);
  // The restart makes the game load the full list, and Forget resets the counting, so that the
  // zero below speaks for this tap alone.
  OpenFriends(player.Restart(), "friend_request").wire.Forget();
  Dismiss(player.Tap("accept"), "user_friend_max");
  EXPECT_EQ(player.wire.Count(), 0);
  // The server holds to the same limit when the game's own check is passed by. The request of
  // player 2 survives this and can still be rejected.
  EXPECT_EQ(Send(player, "friend/acceptrequest.php", {{"friendid", "2"}})["ret"].Int(), kRefused);
  EXPECT_THAT(player.Tap("reject").Settle().ExpectInStep().OnServer().requests, ElementsAre(3));
}

TEST(Friends, OnlyAnotherPlayersWholeIdIsSearched) {
  Player player;
  OpenFriends(player, "search_friend");
  const std::string own = std::to_string(100000000 + player.Local().UserID);
  // In turn: nothing, a uid without the added 100000000, uid 0, the player's own id, and a number
  // too large for 64 bits. All are turned down before a search is sent.
  for (const char* typed : {"", "7", "100000000", own.c_str(), "99999999999999999999"}) {
    Dismiss(player.Fill(0, typed).Tap("btn_search"), "search_key_invalid");
  }
  EXPECT_EQ(player.wire.Count("searchfriend.php"), 0);

  // Cut down to 32 bits, this would be player 7.
  Dismiss(player.Fill(0, "4394967303").Tap("btn_search"), "user_not_found");
  // 4394967303 - 100000000 = 4294967303, which is 2^32 + 7, and it must reach the server uncut.
  EXPECT_EQ(player.wire.Last().Field("searchid"), "4294967303");
  player.Fill(0, "100000007").Tap("btn_search").WaitFor("風之詩").Cancel().WaitFor("friend_frame");
  EXPECT_EQ(player.wire.Count("newrequest.php"), 0);
}

TEST(Friends, TheServerRefusesWhatMakesNoSense) {
  Player player;
  const std::string own = std::to_string(player.Local().UserID);
  // This request must come first and succeed, so that the first of the cases below is a
  // repetition.
  EXPECT_EQ(Send(player, "friend/newrequest.php", {{"friendid", "7"}})["ret"].Int(), 1);
  const std::pair<std::string, std::string> cases[] = {
      {"newrequest", "7"},    {"newrequest", "5"},    {"newrequest", own},  {"newrequest", "5000"},
      {"acceptrequest", "7"}, {"rejectrequest", "7"}, {"deletefriend", "7"}};
  for (const auto& [operation, uid] : cases) {
    EXPECT_EQ(Send(player, "friend/" + operation + ".php", {{"friendid", uid}})["ret"].Int(), kRefused)
        << operation << " " << uid;
  }
  player.ExpectInStep();
}

}  // namespace
}  // namespace support
