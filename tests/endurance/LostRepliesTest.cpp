// A page that waits on a reply, outside the tutorial, meets a reply that never comes: it leaves a way on, and the try
// after it does what the first would have done.

#include "core/Services.hpp"
#include "core/localdata/LocalData.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "server/Ladder.hpp"
#include "tests/endurance/Operations.hpp"

namespace support {
namespace {

struct Loss {
  std::string_view name;
  Fault fault;
  int posts;
};

const Operation& Row(std::string_view request, bool inTutorial = false) {
  static const std::vector<Operation> all = AllOperations();
  const auto row = std::ranges::find_if(
      all, [&](const Operation& one) { return one.request == request && one.inTutorial == inTutorial; });
  if (row == all.end()) throw DriverError(fmt::format("no row for {}", request));
  return *row;
}

void AwaitTheEnd(Survivor& player) {
  player.WaitUntil([&] { return !player.Services().HttpHandler.IsBusy(); }, "the request to end", 100'000).Settle();
}

/// Sends the request once more the way the page offers, and answers whether the server did it then.
using Retry = std::function<void(Survivor&, const Operation&)>;

void Again(Survivor& player, const Operation& row) {
  player.FindTheWayOut();
  row.reach(player);
}

/// The preparation page stays, with its button.
void TouchStartAgain(Survivor& player, const Operation&) {
  if (!player.FindTouchable("btn_confirm").empty()) player.Confirm();
  player.Go({"btn_battle"});
}

/// The code's field comes back, and takes the code again.
void TypeTheCodeAgain(Survivor& player, const Operation&) {
  if (!player.FindTouchable("btn_confirm").empty()) player.Confirm();
  player.Fill(0, "ORBFATE");
  player.Go({"btn_confirm"});
}

/// The box with the player that was found stays, and its confirm sends the request again.
void ConfirmTheBoxAgain(Survivor& player, const Operation&) {
  player.Confirm();
  player.Go({"btn_confirm"});
}

/// The victory's cover stays, and a touch on it reports the victory again.
void TouchTheCover(Survivor& player, const Operation&) {
  constexpr Point kAnywhere{300, 450};
  for (int touch = 0; touch < 20 && player.Scene() == scenes::Battle.name; ++touch) {
    if (!player.FindTouchable("btn_confirm").empty()) player.Confirm();
    player.Tap(kAnywhere).Wait(1000);
    AwaitTheEnd(player);
  }
}

TEST(LostReplies, APageThatWaitsOnOneLeavesAWayOnAndTheNextTryDoesWhatTheFirstWouldHave) {
  struct Case {
    std::string_view request;
    Retry retry;
    /// Where the answered try leads.
    std::string_view scene;
  };
  const std::vector<Case> cases{
      {"shop/draw_pet.php", Again, scenes::DrawTab.name},
      {"battle/startbattle.php", TouchStartAgain, scenes::Battle.name},
      {"battle/endbattle.php", TouchTheCover, scenes::Loot.name},
      {"pets/upgrade_pet.php", Again, scenes::HeroTab.name},
      {"activity_code/activity_code_selector.php", TypeTheCodeAgain, scenes::FriendsTab.name},
      {"friend/newrequest.php", ConfirmTheBoxAgain, scenes::FriendsTab.name},
  };
  const std::vector<Loss> losses{{"not JSON", fault::NotJson(), 1},
                                 {"unreachable four times", fault::Unreachable(), 4},
                                 {"a sign-in failure", fault::Ret(4), 1}};
  for (const Case& c : cases) {
    for (const Loss& loss : losses) {
      SCOPED_TRACE(fmt::format("{} lost: {}", c.request, loss.name));
      const Operation& row = Row(c.request);
      Survivor player(row.scenario);
      player.wire.Forget();
      player.wire.Inject(row.request, loss.fault, loss.posts);
      try {
        row.reach(player);
        player.WaitUntil([&] { return player.wire.Count(row.request) >= loss.posts; }, row.request);
        AwaitTheEnd(player);
        c.retry(player, row);
        player.WaitUntil([&] { return player.wire.Count(row.request) > loss.posts; }, "the next try");
        AwaitTheEnd(player);
      } catch (const DriverError& error) {
        ADD_FAILURE() << error.what();
        continue;
      }
      EXPECT_EQ(player.wire.Last(row.request).Reply()["ret"].Int(), 1);
      EXPECT_EQ(player.Scene(), c.scene);
      // In battle the game's stamina waits for the battle's end.
      if (c.scene != scenes::Battle.name) player.ExpectInStep();
    }
  }
}

TEST(LostReplies, TheTouchThatClosesTheNoticeReportsALostVictoryAgainAndTheNetworksLossNeedsNone) {
  constexpr std::string_view kEnd = "battle/endbattle.php";
  // Far more than the posts of a request that gives up.
  constexpr int kNetworkDown = 12;
  const std::vector<Loss> losses{{"not JSON", fault::NotJson(), 1},
                                 {"a sign-in failure", fault::Ret(4), 1},
                                 {"the network down", fault::Unreachable(), kNetworkDown}};
  for (const bool inTutorial : {false, true}) {
    for (const Loss& loss : losses) {
      SCOPED_TRACE(fmt::format("{} lost: {}", inTutorial ? "a tutorial battle" : "a battle", loss.name));
      const Operation& row = Row(kEnd, inTutorial);
      Survivor player(row.scenario);
      player.wire.Inject(kEnd, loss.fault, loss.posts);
      try {
        row.reach(player);
        player.WaitUntil([&] { return player.wire.Count(kEnd) >= loss.posts; }, "the losses", 100'000);
        AwaitTheEnd(player);
        // The network's loss is posted again every second, with nothing to touch.
        if (loss.posts == 1) player.WaitFor("btn_confirm").Tap("btn_confirm");
        player.WaitUntil([&] { return player.wire.Count(kEnd) > loss.posts; }, "the next try");
        AwaitTheEnd(player);
      } catch (const DriverError& error) {
        ADD_FAILURE() << error.what();
        continue;
      }
      EXPECT_EQ(player.wire.Last(kEnd).Reply()["ret"].Int(), 1);
      EXPECT_EQ(player.wire.Count(kEnd), loss.posts + 1);
    }
  }
}

std::set<int> Mails(const server::Account& account) {
  std::set<int> uids;
  for (const auto& [uid, mail] : account.mails) uids.insert(uid);
  return uids;
}

std::set<int> Mails(const core::LocalData& local) {
  std::set<int> uids;
  for (const auto& mail : local.MailInv.GetMailList()) uids.insert(mail.uid);
  return uids;
}

TEST(LostReplies, WhatTheServerAddsInAnswerToAFetchIsInTheGameOnceThatFetchIsRead) {
  constexpr platform::EpochSeconds kPastMidnight = 13 * utils::kSecondsPerHour, kADay = 25 * utils::kSecondsPerHour;
  // More than any of the computer's players gathers in a week.
  constexpr int kAWeekOfFirstPlaces = 100'000;
  const auto away = [](platform::EpochSeconds seconds) {
    // A second resume finds what the first could not fetch.
    return [seconds](Player& player) {
      player.Suspend().SkipSeconds(seconds).Resume().Settle();
      player.Suspend().SkipSeconds(5).Resume().Settle();
    };
  };
  // One who holds a place on the ladder, which pays its holders each day.
  const Scenario holder = Veteran().With(
      [](server::World& world, server::Account& account) { server::CurrentLadder(world).holders[4] = account.uid; });
  // The ladder's page, and after a while its day again, whose fetch settles the days and weeks that have passed.
  const auto onTheLadderFor = [](platform::EpochSeconds seconds) {
    return [seconds](Player& player) {
      player.Tap("main/btn_ladder0.png").WaitForScene(scenes::Ladder).Settle();
      player.SkipSeconds(seconds);
      player.Tap("ladder_this_week").Settle().Tap("ladder_today").Settle();
    };
  };
  struct Case {
    std::string_view name;
    Scenario scenario;
    /// The pattern of the request that is spoiled, and how; `beforeLogin`, or else after it.
    std::string_view pattern;
    std::function<Fault(Player&)> fault;
    bool beforeLogin;
    std::function<void(Player&)> then;
  };
  const std::vector<Case> cases{
      {"the login's mail list read a day after it was asked for", Veteran(), "mode=mail",
       [](Player& player) { return fault::Late(player.Platform().clock, kADay); }, true, away(5)},
      {"a suspend across midnight", Veteran(), "", {}, false, away(kPastMidnight)},
      {"the new day's fetch of the player spoiled, then the next one read", Veteran(), "mode=player",
       [](Player&) { return fault::Garbled(); }, false, away(kPastMidnight)},
      {"the ladder's first fetch of a new day, which pays the day's rewards by mail",
       holder,
       "",
       {},
       false,
       onTheLadderFor(kADay)},
      {"the run's first fetch of the arena's data, on the day after the ladder paid its holders",
       holder,
       "",
       {},
       false,
       [](Player& player) {
         player.SkipSeconds(kADay);
         player.Restart().Settle();
         while (!player.FindTouchable("btn_confirm").empty()) player.Confirm();
         player.OpenTab(Tab::Battle);
       }},
      {"a week of the ladder paid to one who holds no place on it, and so gets no box",
       Veteran().With([](server::World& world, server::Account& account) {
         server::CurrentLadder(world).thisWeek[account.uid] = kAWeekOfFirstPlaces;
       }),
       "",
       {},
       false,
       onTheLadderFor(7 * utils::kSecondsPerDay)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player player(Scenario(c.scenario).From(StartAt::Title));
    if (c.fault && c.beforeLogin) player.wire.Inject(c.pattern, c.fault(player));
    player.LogIn();
    player.Settle();
    if (c.fault && !c.beforeLogin) player.wire.Inject(c.pattern, c.fault(player));
    c.then(player);
    while (!player.FindTouchable("btn_confirm").empty()) player.Confirm();
    const server::Account account = player.OnServer();
    EXPECT_EQ(Mails(player.Local()), Mails(account));
    EXPECT_EQ(player.Local().CountdownInv.GetStamps(), account.stampCard.stamps);
    ASSERT_FALSE(account.mails.empty());
    if (player.Scene() == scenes::Ladder.name) player.Return();
    player.OpenTab(Tab::Friends).Tap("mail").Settle();
    EXPECT_TRUE(player.Sees(account.mails.rbegin()->second.params));
  }
}

}  // namespace
}  // namespace support
