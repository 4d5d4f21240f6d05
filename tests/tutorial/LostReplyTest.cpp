// A reply that never comes, at every request of the tutorial: the new player still reaches its end, with every lesson
// done and the server's step where the game's is.

#include "core/Services.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/PetUtils.hpp"
#include "tests/support/Player.hpp"
#include "tests/support/TutorialFollower.hpp"

namespace {

using namespace support;

/// Longer than a request's four posts, a second apart.
constexpr double kRetriesMs = 10'000;

int Step(const Player& player) { return player.Services().globals.nTutorialStep; }

/// A new installation, playing from the guide's first words.
Scenario NewPlayer() { return Newcomer().AtTutorialStep(TUT_STEP::WELCOME1).From(StartAt::Game); }

void FollowTheGuideTo(Player& player, int step) {
  FollowTheGuideUntil(player, [&] { return Step(player) >= step; });
}

/// A request of the tutorial, and the step at which it is next to go.
struct Moment {
  std::string_view name;
  int step;
  std::string pattern;
  /// Done once the fault is set, to bring the request about.
  std::function<void(Player&)> then = {};

  friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name << " (" << moment.pattern << ")"; }
};

/// How a reply is lost: the fault and how many posts of the request it takes.
struct Loss {
  std::string_view name;
  Fault fault;
  int posts;
};

/// What the lessons ask of the server, each once.
std::vector<Moment> LessonRequests() {
  using namespace TUT_STEP;
  return {
      {"the feed", HERO_UPGRADE, "upgrade_pet.php"},
      {"the transfer", FATE_TRANSFER, "transfer_fate_from_card.php"},
      {"the enhancement", FATE_ENHACE, "fateenhance.php"},
      {"the friend request", LEAD_BATTLE_3, "newrequest.php"},
      {"the draw", DRAW_HERO, "draw_pet.php"},
      {"the mail", DAILY_AWARD, "get_mail_attachment.php"},
  };
}

std::vector<Moment> Moments() {
  using namespace TUT_STEP;
  std::vector<Moment> moments = LessonRequests();
  moments.push_back({"the sync after the first battle's result", LEAD_BATTLE_1, "synchronize_data.php"});
  for (int battle : {LEAD_BATTLE_1, LEAD_BATTLE_2, LEAD_BATTLE_3}) {
    moments.push_back({"the battle's start", battle, "startbattle.php"});
  }
  // A day away renews the session's code, and fetches what has grown old.
  const auto aDayAway = [](Player& player) { player.Suspend().SkipSeconds(utils::kSecondsPerDay).Resume(); };
  for (int step : {HERO_UPGRADE, FATE_ENHACE, DRAW_HERO}) {
    moments.push_back({"the sync on coming back", step, "synchronize_data.php", aDayAway});
    moments.push_back({"the new login on coming back", step, "easy_login.php", aDayAway});
  }
  // Each report is posted at the end of the step before the one that it names.
  for (int reported : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    moments.push_back({"the report", reported - 1, fmt::format("&step={}", reported)});
  }
  return moments;
}

const std::vector<Loss>& Losses() {
  static const std::vector<Loss> losses{
      {"not JSON", fault::NotJson(), 1},
      {"unreachable four times", fault::Unreachable(), 4},
      {"a sign-in failure", fault::Ret(4), 1},
  };
  return losses;
}

/// The fault, which when it strikes also spoils the next sync of the player's data after it.
Fault AndTheResyncAfter(Wire& wire, const Loss& loss, bool alsoTheResync) {
  auto struck = std::make_shared<bool>(false);
  return [&wire, loss, alsoTheResync, struck](const std::function<platform::HttpResponse()>& askServer) {
    if (alsoTheResync && !std::exchange(*struck, true)) wire.Inject("synchronize_data.php", loss.fault, loss.posts);
    return loss.fault(askServer);
  };
}

/// Follows the guide to the tutorial's end, and waits for its last report; false, and a failure, where the player is
/// left without a way on.
bool FinishTheTutorial(Player& player) {
  try {
    FollowTheGuideTo(player, TUT_STEP::BIND_ACC);
    // The last report may still be on its way.
    player.Wait(kRetriesMs).WaitUntil([&] { return !player.Services().HttpHandler.IsBusy(); }, "the last report");
    return true;
  } catch (const DriverError& error) {
    ADD_FAILURE() << "stranded: " << error.what();
    return false;
  }
}

/// The request is made but its reply never read: the first post's reply is lost, and its retry's is spoiled.
void LoseTheReplyAndItsRetrys(Player& player, const std::string& pattern) {
  const int sent = player.wire.Count(pattern);
  player.wire.Inject(pattern, fault::ReplyLost());
  player.wire.Inject(pattern, fault::Garbled());
  FollowTheGuideUntil(player, [&] { return player.wire.Count(pattern) >= sent + 2; });
}

/// What the first hero looked like on the server before the tutorial fed him.
struct Lesson {
  int level = 0, exp = 0;
};

Lesson FirstHero(const server::Account& account) {
  for (const auto& [uid, pet] : account.pets) {
    if (pet.petid == TUT_ID::LOMIYA) return {pet.level, pet.exp};
  }
  return {};
}

void PlayTheTutorialLosing(const Moment& moment, bool alsoTheResync) {
  for (const Loss& loss : Losses()) {
    SCOPED_TRACE(fmt::format("{} ({}) lost: {}{}", moment.name, moment.pattern, loss.name,
                             alsoTheResync ? ", and the resync after it" : ""));
    Player player(NewPlayer());
    const Lesson before = FirstHero(player.OnServer());
    ASSERT_GT(before.level, 0);
    FollowTheGuideTo(player, moment.step);
    const int sent = player.wire.Count(moment.pattern);
    player.wire.Inject(moment.pattern, AndTheResyncAfter(player.wire, loss, alsoTheResync), loss.posts);
    if (moment.then) moment.then(player);
    if (!FinishTheTutorial(player)) continue;
    EXPECT_GE(player.wire.Count(moment.pattern), sent + loss.posts) << "the loss never struck";
    const server::Account account = player.OnServer();
    EXPECT_EQ(account.tutstep, Step(player));
    const Lesson after = FirstHero(account);
    EXPECT_TRUE(after.level > before.level || after.exp > before.exp) << "the hero was never fed";
    EXPECT_EQ(player.Local().PetsInv.HeroesOf(player.Local().PlayerInv.GetTeam(1)).front().fateid,
              TUT_ID::HERO_TRANSFER_FATE);
    EXPECT_GE(player.wire.Count("fateenhance.php"), 1);
    EXPECT_GE(player.wire.Count("newrequest.php"), 1);
  }
}

class LostReply : public testing::TestWithParam<Moment> {};

TEST_P(LostReply, NeverStrandsANewPlayer) { PlayTheTutorialLosing(GetParam(), false); }

TEST_P(LostReply, NorDoesALostResyncAfterIt) { PlayTheTutorialLosing(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(Tutorial, LostReply, testing::ValuesIn(Moments()), [](const auto& info) {
  std::string name = fmt::format("{}_{}", info.index, info.param.name);
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

TEST(LostReply, AFeedThatNeverArrivedIsMadeAfterAKillBeforeItsRetry) {
  Player player(NewPlayer());
  const Lesson before = FirstHero(player.OnServer());
  FollowTheGuideTo(player, TUT_STEP::HERO_UPGRADE);
  player.wire.Inject("upgrade_pet.php", fault::Unreachable(), 4);
  FollowTheGuideUntil(player, [&] { return player.wire.Count("upgrade_pet.php") >= 4; });
  player.Platform().Quit();
  player.Restart();
  FollowTheGuideTo(player, TUT_STEP::BIND_ACC);
  const Lesson after = FirstHero(player.Settle().OnServer());
  EXPECT_TRUE(after.level > before.level || after.exp > before.exp) << "the hero was never fed";
  EXPECT_EQ(player.OnServer().tutstep, TUT_STEP::BIND_ACC);
}

TEST(LostReply, TheLastReportLostWithItsRetryIsMadeAtTheNextLogin) {
  constexpr int kReportAndItsRetry = 8;
  Player player(NewPlayer());
  FollowTheGuideTo(player, TUT_STEP::FINAL);
  player.wire.Inject("&step=12", fault::Unreachable(), kReportAndItsRetry);
  FollowTheGuideUntil(player, [&] { return player.wire.Count("&step=12") >= kReportAndItsRetry; });
  player.Settle();
  ASSERT_LT(player.OnServer().tutstep, TUT_STEP::BIND_ACC) << "the fault did not strike";
  player.Platform().Quit();
  player.Restart();
  player.WaitUntil([&] { return player.OnServer().tutstep == TUT_STEP::BIND_ACC; }, "the server to hear the step");
  EXPECT_EQ(Step(player), TUT_STEP::BIND_ACC);
}

TEST(LostReply, ALostVictoryIsReportedAgainByATouchOnTheBoardUnderTheSpotlight) {
  constexpr Point kBoard{300, 450};
  constexpr int kTouches = 5;
  constexpr double kTouchMs = 3000;
  for (int battle : {TUT_STEP::LEAD_BATTLE_1, TUT_STEP::LEAD_BATTLE_2, TUT_STEP::LEAD_BATTLE_3}) {
    for (const Loss& loss : {Losses()[0], Losses()[2]}) {
      SCOPED_TRACE(fmt::format("battle at step {} lost: {}", battle, loss.name));
      Player player(NewPlayer());
      FollowTheGuideTo(player, battle);
      const int sent = player.wire.Count("endbattle.php");
      player.wire.Inject("endbattle.php", loss.fault, loss.posts);
      try {
        FollowTheGuideUntil(player, [&] { return player.wire.Count("endbattle.php") > sent; });
        // The notice comes first, and the follower closes it.
        player.Wait(kRetriesMs);
        for (int look = 0; look < kTouches && FollowTheGuide(player); ++look) {
        }
        ASSERT_EQ(player.Scene(), scenes::Battle.name);
        for (int touch = 0; touch < kTouches && player.Scene() == scenes::Battle.name; ++touch) {
          player.Tap(kBoard).Wait(kTouchMs);
        }
        FollowTheGuideTo(player, TUT_STEP::BIND_ACC);
      } catch (const DriverError& error) {
        ADD_FAILURE() << "stranded: " << error.what();
        continue;
      }
      EXPECT_GT(player.wire.Count("endbattle.php"), sent + loss.posts);
      EXPECT_EQ(player.Settle().OnServer().tutstep, TUT_STEP::BIND_ACC);
    }
  }
}

/// Longer than the server keeps a reply for a repeat: coming back, the game must learn what its lost request did.
constexpr platform::EpochSeconds kLongAway = 90'000;

TEST(LostReply, ARequestMadeButUnreadBeforeALongSuspendNeverStrandsANewPlayer) {
  std::vector<Moment> requests = LessonRequests();
  requests.push_back({"the draw's report", TUT_STEP::DRAW_HERO, "&step=10"});
  requests.push_back({"the mail's report", TUT_STEP::DAILY_AWARD, "&step=11"});
  for (const Moment& request : requests) {
    for (const platform::EpochSeconds away : {platform::EpochSeconds{3 * utils::kSecondsPerHour}, kLongAway}) {
      SCOPED_TRACE(fmt::format("{} ({}) made, its reply lost and its retry's spoiled, then {} s away", request.name,
                               request.pattern, away));
      Player player(NewPlayer());
      FollowTheGuideTo(player, request.step);
      LoseTheReplyAndItsRetrys(player, request.pattern);
      player.Settle().Suspend().SkipSeconds(away).Resume();
      if (!FinishTheTutorial(player)) continue;
      const server::Account account = player.OnServer();
      EXPECT_EQ(account.tutstep, TUT_STEP::BIND_ACC);
      // Every hero that the server holds is the game's too: a drawn one is not lost with its reply.
      for (const auto& [uid, pet] : account.pets) EXPECT_NE(player.Local().PetsInv.GetPetByUID(uid), nullptr) << uid;
      EXPECT_EQ(player.Local().PlayerInv.bc, account.player.bc);
    }
  }
}

TEST(LostReply, ATutorialDrawMadeButUnreadIsRevealedAndTaughtOnItsHerosPageHoweverLongTheGameWasAway) {
  constexpr std::string_view kLesson = "獲得夥伴！你可以將他加入隊伍來幫助戰鬥！";
  for (const platform::EpochSeconds away : {platform::EpochSeconds{3 * utils::kSecondsPerHour}, kLongAway}) {
    SCOPED_TRACE(fmt::format("the draw made, its reply lost and its retry's spoiled, then {} s away", away));
    Player player(NewPlayer());
    FollowTheGuideTo(player, TUT_STEP::DRAW_HERO);
    const std::map<int, utils::PetInstance> held = player.OnServer().pets;
    LoseTheReplyAndItsRetrys(player, "draw_pet.php");
    player.Settle().Suspend().SkipSeconds(away).Resume();

    std::vector<utils::PetInstance> drawn;
    for (const auto& [uid, pet] : player.OnServer().pets) {
      if (!held.contains(uid)) drawn.push_back(pet);
    }
    ASSERT_EQ(drawn.size(), 1U);
    try {
      FollowTheGuideUntil(player, [&] { return player.Sees(kLesson) || Step(player) > TUT_STEP::DRAW_HERO; });
      EXPECT_TRUE(player.Sees(kLesson)) << "the drawn hero's lesson was skipped: " << player.Dump();
      const utils::PetUtils pets(player.Services().gameData);
      EXPECT_TRUE(player.Sees(pets.GetPetName(drawn.front().petid))) << "another hero's page: " << player.Dump();
      FollowTheGuideTo(player, TUT_STEP::BIND_ACC);
    } catch (const DriverError& error) {
      ADD_FAILURE() << "stranded: " << error.what();
      continue;
    }
    const server::Account account = player.Settle().OnServer();
    EXPECT_EQ(account.pets.size(), held.size() + 1) << "drawn more than once";
    EXPECT_NE(player.Local().PetsInv.GetPetByUID(drawn.front().uid), nullptr);
    EXPECT_EQ(account.tutstep, TUT_STEP::BIND_ACC);
  }
}

TEST(LostReply, ItsNoticeIsAboveWhatTheGuideShowsAfterItAndTakesTheFirstTouch) {
  constexpr std::string_view kNotice = "訊號不良，請重試";
  /// Long enough for what was chained behind the report to be answered, and for the guide to speak of it.
  constexpr double kGuideMs = 5000;
  using namespace TUT_STEP;
  for (const int lesson : {HERO_UPGRADE, FATE_TRANSFER, FATE_ENHACE}) {
    for (const Loss& loss : Losses()) {
      SCOPED_TRACE(fmt::format("the report of the lesson at step {} lost: {}", lesson, loss.name));
      Player player(NewPlayer());
      FollowTheGuideTo(player, lesson);
      const std::string report = fmt::format("&step={}", lesson + 1);
      const int sent = player.wire.Count(report);
      player.wire.Inject(report, loss.fault, loss.posts);
      FollowTheGuideUntil(player, [&] { return player.wire.Count(report) >= sent + loss.posts; });
      player.WaitFor(kNotice).Wait(kGuideMs);
      ASSERT_TRUE(player.Sees(kNotice));
      ASSERT_TRUE(player.Sees("pets/P0245.png")) << "the guide never came: " << player.Dump();

      const std::vector<Seen> seen = player.Visible();
      const auto last = [&](std::string_view ending) {
        const auto found = std::ranges::find_if(
            seen.rbegin(), seen.rend(), [&](const Seen& each) { return !each.isText && each.name.ends_with(ending); });
        return found == seen.rend() ? -1 : static_cast<int>(std::distance(found, seen.rend()));
      };
      const int notice = last("bg_panel_480X250.png");
      for (std::string_view guide : {"pets/P0245.png", "confirm/fr_confirm.png", "arrow1head.png", "arrow2head.png"}) {
        EXPECT_LT(last(guide), notice) << guide << " is drawn above the notice: " << player.Dump();
      }
      const std::vector<Seen> button = player.FindTouchable("btn_confirm");
      ASSERT_FALSE(button.empty()) << "the notice cannot be touched: " << player.Dump();
      player.Tap(button.back().bounds.Centre()).Wait(500);
      EXPECT_FALSE(player.Sees(kNotice)) << "the touch did not close the notice";
      FinishTheTutorial(player);
    }
  }
}

TEST(LostReply, ATutorialDrawWhoseReplyNamesNoHeroIsPaidOnceAndTheGuideGoesOn) {
  Player player(NewPlayer());
  FollowTheGuideTo(player, TUT_STEP::DRAW_HERO);
  player.wire.Inject("draw_pet.php", fault::Edit([](platform::Json& reply) { reply = reply.Erase("pets"); }));
  FollowTheGuideTo(player, TUT_STEP::BIND_ACC);
  EXPECT_EQ(player.wire.Count("draw_pet.php"), 1);
  EXPECT_EQ(player.Settle().OnServer().tutstep, TUT_STEP::BIND_ACC);
}

}  // namespace
