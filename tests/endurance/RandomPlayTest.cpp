// Random touches, suspends and resumes, and replies lost or spoiled now and then, never crash the game, log a warning
// or leave the player stranded; and what the server adds in answer to a fetch always reaches the game.
//
// ORBFATE_RANDOM_PLAY="FIRST_SEED SEEDS MINUTES" makes a long run of it, with that much game time for each seed.

#include <cstdlib>

#include "core/Services.hpp"
#include "core/httpHandler/HttpHandler.hpp"
#include "core/localdata/LocalData.hpp"
#include "protocol/Operations.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"
#include "tests/support/Fighter.hpp"
#include "tests/support/Player.hpp"
#include "tests/support/TutorialFollower.hpp"
#include "ui/GameShell.hpp"
#include "ui/Layout.hpp"
#include "ui/common/PanelConfirm.hpp"

namespace support {
namespace {

using Names = std::initializer_list<std::string_view>;

constexpr double kBurstSeconds = 25;
/// Longer than any battle that is played in earnest.
constexpr double kWayOutSeconds = 1200;
constexpr double kGlanceMs = 400;
/// Touches on the way from the battle tab to a battle.
constexpr int kStepsToABattle = 15;
/// A bag may have to be mended more than once on the way, when one more room is not enough.
constexpr int kMostMends = 3;
constexpr Point kListMiddle{300, 450};
/// Where the team page shows the leader's slot, and the first of the others.
constexpr Point kLeaderSlot{105, 322}, kSecondSlot{105, 464};
constexpr double kSlotPitch = 130;
constexpr Box kWholeScreen{0, 0, APP_WIDTH, APP_HEIGHT}, kAboveTheTabBar{0, 0, APP_WIDTH, APP_HEIGHT - BTM_TAB_HEIGHT};
constexpr std::string_view kStoryButton = "main/btn_instance0.png";
/// One reply in so many is lost or spoiled.
constexpr int kSpoiledOneIn = 25;
/// How long the game may take to ask for what a fetch has told it is new.
constexpr double kAskWithinSeconds = 60;

bool IsFetch(std::string_view path) {
  bool fetch = false;
  protocol::ForEachOperation(protocol::AllOperations{}, [&]<protocol::Operation Op>() {
    if constexpr (requires { Op::kFetch; }) fetch |= Op::kPath == path;
  });
  return fetch;
}

bool Read(const Exchange& exchange) { return exchange.Reply()["ret"].Int() == 1; }

/// Something that the server added in answer to a request, and the category whose fetch brings it to the game.
struct Addition {
  std::size_t exchange = 0;
  double seconds = 0;
  std::string category, what;
  /// Whether the game, or the server, still holds it.
  std::function<bool(const core::LocalData&)> inGame;
  std::function<bool(const server::Account&)> onServer;
};

std::vector<Addition> AdditionsBetween(const server::Account& before, const server::Account& after) {
  std::vector<Addition> added;
  for (const auto& [uid, mail] : after.mails) {
    if (before.mails.contains(uid)) continue;
    added.push_back({.category = "mail",
                     .what = fmt::format("mail {} ({})", uid, mail.params),
                     .inGame = [uid](const core::LocalData& local) { return local.MailInv.GetInv().contains(uid); },
                     .onServer = [uid](const server::Account& account) { return account.mails.contains(uid); }});
  }
  for (const auto& [uid, pet] : after.pets) {
    if (before.pets.contains(uid)) continue;
    added.push_back({.category = "pet",
                     .what = fmt::format("hero {}", uid),
                     .inGame = [uid](const core::LocalData& local) { return local.PetsInv.GetInv().contains(uid); },
                     .onServer = [uid](const server::Account& account) { return account.pets.contains(uid); }});
  }
  if (const std::size_t stamps = after.stampCard.stamps.size(); stamps > before.stampCard.stamps.size()) {
    added.push_back(
        {.category = "countdown",
         .what = fmt::format("stamp {}", stamps),
         .inGame = [stamps](const core::LocalData& local) { return local.CountdownInv.GetStamps().size() >= stamps; },
         .onServer = [stamps](const server::Account& account) { return account.stampCard.stamps.size() >= stamps; }});
  }
  return added;
}

/// Left alone, random touches seldom get far. So each burst of them starts somewhere else, and after it the player has
/// to find the way on.
class Rambler : public Player {
 public:
  Rambler(const Scenario& scenario, std::set<std::string>& scenes)
      : Player(scenario), random_(scenario.seed), spoils_(scenario.seed + 1), scenes_(scenes) {
    wire.Inject(
        {}, [this](const auto& askServer) { return Carry(askServer); }, Wire::kAlways);
  }

  /// How many of the additions of a read fetch the game was seen to hold.
  int Found() const { return found_; }
  int Spoiled() const { return spoiled_; }

  double Seconds() const { return earlierSeconds_ + Platform().clock.Milliseconds() / 1000; }

  void RambleFor(double seconds) {
    while (Seconds() < seconds) Ramble();
  }

 private:
  void Ramble() {
    for (const double end = Seconds() + kBurstSeconds; Seconds() < end;) TouchAtRandom();
    if (random_.Between(1, 8) == 1) Suspend().SkipSeconds(random_.Pick(std::array{5, 4000, 90000})).Resume();
    FindTheWayOn();
    CheckWhatFetchesAdded();
    if (!InTutorial()) SetOut();
  }

  /// Spoils a reply now and then, in each of the ways that the network or a portal can, and notes what the server
  /// added in answer to each request.
  std::optional<platform::HttpResponse> Carry(const std::function<platform::HttpResponse()>& askServer) {
    const std::size_t exchange = wire.Count();
    const double seconds = Seconds();
    const auto ask = [&] {
      const std::optional<server::Account> before = Held();
      platform::HttpResponse response = askServer();
      const std::optional<server::Account> after = Held();
      if (!before || !after || before->uid != after->uid) return response;
      for (Addition& addition : AdditionsBetween(*before, *after)) {
        addition.exchange = exchange;
        addition.seconds = seconds;
        additions_.push_back(std::move(addition));
      }
      return response;
    };
    if (unreachable_ > 0 || spoils_.Between(1, kSpoiledOneIn) == 1) {
      ++spoiled_;
      if (unreachable_ > 0) return --unreachable_, fault::Unreachable()(ask);
      switch (spoils_.Between(1, 6)) {
        case 1:
          return fault::ReplyLost()(ask);
        case 2:
          return fault::NotJson()(ask);
        case 3:
          return fault::Garbled()(ask);
        case 4:
          return fault::Ret(4)(ask);
        case 5:
          // Read a day later, as after a suspend while it was on its way.
          return fault::Late(Platform().clock, utils::kSecondsPerDay + utils::kSecondsPerHour)(ask);
        default:
          // Each request is posted four times before it is given up.
          unreachable_ = 3;
          return fault::Unreachable()(ask);
      }
    }
    return ask();
  }

  /// None before the game knows its account.
  std::optional<server::Account> Held() {
    try {
      return OnServer();
    } catch (const DriverError&) {
      return std::nullopt;
    }
  }

  /// Whatever the server added in answer to a fetch whose reply the game read is in the game once it has read a fetch
  /// of its category, and that fetch comes without delay, unless a loss ended the pass before it.
  void CheckWhatFetchesAdded() {
    WaitUntil([&] { return !Services().HttpHandler.IsBusy(); }, "the requests to end", 100'000);
    const std::vector<Exchange> log = wire.Requests();
    const std::optional<server::Account> account = Held();
    if (!account) return;
    std::erase_if(additions_, [&](const Addition& addition) {
      const Exchange& cause = log.at(addition.exchange);
      // A post that was lost on the way is posted again with its key, and answered as the first time.
      const bool read = std::ranges::any_of(log.begin() + static_cast<std::ptrdiff_t>(addition.exchange), log.end(),
                                            [&](const Exchange& one) { return one.key == cause.key && Read(one); });
      if (!IsFetch(cause.path) || !read) return true;
      if (addition.inGame(Local())) ++found_;
      if (addition.inGame(Local()) || !addition.onServer(*account)) return true;
      const std::string mode = fmt::format("mode={}&", addition.category);
      bool asked = false, lost = false;
      for (std::size_t i = addition.exchange; i < log.size(); ++i) {
        if (log[i].path != protocol::SynchronizeData::kPath) continue;
        const bool ofCategory = log[i].body.find(mode) != std::string::npos;
        if (ofCategory && Read(log[i])) {
          ADD_FAILURE() << fmt::format(
              "the server added {} in answer to {} ({}); the game read its fetch, and lacks it", addition.what,
              cause.path, cause.body);
          return true;
        }
        asked |= ofCategory;
        lost |= !Read(log[i]);
      }
      if (asked || lost || Seconds() - addition.seconds < kAskWithinSeconds) return false;
      ADD_FAILURE() << fmt::format("the server added {} in answer to {} ({}), and the game never asked for it",
                                   addition.what, cause.path, cause.body);
      return true;
    });
  }

  int Step() const { return Services().globals.nTutorialStep; }
  bool InTutorial() const { return Step() < TUT_STEP::BIND_ACC && Scene() != scenes::Title.name; }

  void TouchAtRandom() {
    if (Platform().Quitting()) {
      earlierSeconds_ = Seconds();
      Relaunch();
    }
    // What the last way on has reached counts, even if the first touch leaves it.
    scenes_.insert(Scene());
    Monkey(0.001);
    scenes_.insert(Scene());
  }

  /// False when none of them can be touched there.
  bool TapAnyOf(Names names, const Box& within = kWholeScreen) {
    std::vector<Point> places;
    for (const std::string_view name : names) {
      for (const Seen& seen : FindTouchable(name)) {
        if (within.Contains(seen.bounds.Centre())) places.push_back(seen.bounds.Centre());
      }
    }
    if (!places.empty()) Tap(random_.Pick(places)).Wait(kGlanceMs);
    return !places.empty();
  }

  /// To the tutorial's next step, or after it to the battle tab's first page.
  void FindTheWayOn() {
    const int step = InTutorial() ? Step() : 0;
    const auto arrived = [&] { return InTutorial() ? Step() > step : !FindTouchable(kStoryButton).empty(); };
    for (const double end = Seconds() + kWayOutSeconds; !arrived();) {
      if (Seconds() > end) Fail(fmt::format("there is no way on at step {}\n{}", Step(), Dump()));
      if (Platform().Quitting() || random_.Between(1, 10) == 1 || !TryTheObvious()) TouchAtRandom();
    }
  }

  bool TryTheObvious() {
    if (InTutorial()) {
      return FollowTheGuide(*this);
    } else if (!FindTouchable("enter_your_name").empty()) {
      Fill(0, fmt::format("旅人{}", Local().UserID)).Confirm();
    } else if (Scene() != scenes::Battle.name) {
      return TapAnyOf({"btn_cancel", "btn_confirm", "easy_login.png"}) ||
             TapAnyOf({"main/006_1.png", "main/006_1_2.png", "010.png"});
    } else if (Fighter fighter(*this); fighter.BoardOpen()) {
      fighter.MakeGoodMove();
      Wait(kGlanceMs);
    } else {
      // Back to the board from the menu, and from the sound panel, which can only be confirmed.
      Wait(1000);
      return TapAnyOf({"btn_cancel", "gamewon_cat.png", "gamelost_cat.png", "returngame.png"}) ||
             TapAnyOf({"btn_confirm"});
    }
    return true;
  }

  void SetOut() {
    const int way = trips_++ % 10;
    if (way % 2 == 1) {
      TapAnyOf({fmt::format("main/006_{}.png", way / 2 + 2)});
    } else if (way == 2 || way == 6) {
      TapAnyOf({way == 2 ? "main/btn_arena0.png" : "main/btn_ladder0.png"});
    } else {
      TapAnyOf({kStoryButton});
      for (int tries = 0, mends = 0; tries < kStepsToABattle && Scene() != scenes::Battle.name; ++tries) {
        Wait(kGlanceMs);
        if (mends < kMostMends && (MakeRoom() || MendTheTeam())) {
          ++mends;
          tries = 0;
          continue;
        }
        // The tab bar marks a tab with news as the mission list marks a new mission; only the mission leads on.
        TapAnyOf({"lbl_new.png", "lbl_clear.png", "not_friend", "friend", "select", "btn_battle", "btn_confirm"},
                 kAboveTheTabBar);
      }
    }
  }

  /// Takes one of the ways that the full bag's dialog offers: more room while the premium currency pays for it, or
  /// else a sale of what the team can spare. False when no such dialog is shown.
  bool MakeRoom() {
    const bool heroes = Sees("hero_bag_not_enough");
    if ((!heroes && !Sees("fate_bag_not_enough")) || FindTouchable("btn_sell").empty()) return false;
    const int price = Services().gameData.WholeConstant(heroes ? "BAG_EXP_PRICE" : "FATE_EXP_PRICE");
    if (Local().PlayerInv.bc >= price && random_.Between(1, 2) == 1) return TapAnyOf({"btn_buybag"});
    TapAnyOf({"btn_sell"});
    SellDownToTheBagsSize(heroes ? RESOURCE_PETS_PORTRAIT_PATH.path : RESOURCE_FATE_PATH.path);
    return true;
  }

  /// After the preparation has refused the team: gives it a leader, or leaves out one of the others to bring its cost
  /// down. False when no such refusal is shown.
  bool MendTheTeam() {
    const bool leaderless = Sees("team_not_valid");
    if ((!leaderless && !Sees("team_no_cost")) || !TapAnyOf({"btn_confirm"})) return false;
    if (!TapAnyOf({"btn_battle_setup"})) return true;
    Settle();
    const Point slot = leaderless ? kLeaderSlot : kSecondSlot + Point{kSlotPitch * random_.Between(0, 3), 0};
    Tap(slot).Settle();
    if (leaderless) {
      if (const std::vector<Point> spare = Spare(RESOURCE_PETS_PORTRAIT_PATH.path); !spare.empty()) {
        Tap(random_.Pick(spare)).Wait(kGlanceMs);
      }
      TapAnyOf({"select"});
    } else {
      TapAnyOf({"remove"});
    }
    Settle();
    TapAnyOf({"010.png"});
    Settle();
    return true;
  }

  /// Picks bright, unmarked pictures from the sale list until its count of what stays fits the bag, then sells them
  /// and goes back to the mission list.
  void SellDownToTheBagsSize(std::string_view pictures) {
    constexpr int kMostTouches = 400;
    Settle();
    for (int touch = 0; touch < kMostTouches && Overflow() > 0; ++touch) {
      const std::vector<Point> spare = Spare(pictures);
      if (spare.empty()) {
        Drag(kListMiddle, kListMiddle - Point{0, 300});
      } else {
        Tap(random_.Pick(spare)).Wait(kGlanceMs);
      }
    }
    if (TapAnyOf({"btn_select"}) && TapAnyOf({"btn_confirm"})) Settle();
    TapAnyOf({"010.png"});
  }

  /// From the sale list's line of what would stay: how many more there are than room for them; 0 without the line.
  int Overflow() const {
    const std::string label = Text("Count_bag");
    const std::vector<Seen> lines = Find(label + "{count}");
    if (lines.empty()) return 0;
    const std::vector<int> counts = utils::splitToInt(lines.front().name.substr(label.size()), "/");
    return counts.size() == 2 ? counts[0] - counts[1] : 0;
  }

  /// What a touch can pick: not dimmed, not marked as chosen.
  std::vector<Point> Spare(std::string_view pictures) const {
    constexpr double kDimmest = 0.9;
    const std::vector<Seen> seen = Visible();
    std::vector<Point> spare;
    for (const Seen& picture : seen) {
      const Point at = picture.bounds.Centre();
      if (picture.isText || picture.name.find(pictures) == std::string::npos || Brightness(picture.object) < kDimmest ||
          !TouchReaches(at, picture.object))
        continue;
      const auto chosen = [&](const Seen& mark) {
        return mark.name.ends_with("/hero_selected.png") && picture.bounds.Contains(mark.bounds.Centre());
      };
      if (std::ranges::none_of(seen, chosen)) spare.push_back(at);
    }
    return spare;
  }

  static double Brightness(platform::Object object) {
    double alpha = 1;
    for (; object.Live(); object = object.Parent()) alpha *= object.Alpha();
    return alpha;
  }

  platform::Random random_;
  /// Apart from the touches, so that the same seed touches the same way whatever the network does.
  platform::Random spoils_;
  int unreachable_ = 0, found_ = 0, spoiled_ = 0;
  std::vector<Addition> additions_;
  std::set<std::string>& scenes_;
  double earlierSeconds_ = 0;
  int trips_ = 0;
};

Scenario ScenarioOf(int seed) {
  switch (seed % 3) {
    case 0:
      return Newcomer().Seeded(seed);
    case 1:
      return Veteran().Seeded(seed);
    default:
      return Veteran().WithInbox().WithPremium(40).Seeded(seed);
  }
}

TEST(RandomPlay, ReachesEverySceneAndAlwaysLeavesAWayOn) {
  const char* wish = std::getenv("ORBFATE_RANDOM_PLAY");
  const std::vector<int> plan = utils::splitToInt(wish ? wish : "0 3 12", " ");
  ASSERT_EQ(plan.size(), 3);
  std::set<std::string> scenes;
  for (int seed = plan[0]; seed < plan[0] + plan[1]; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Rambler player(ScenarioOf(seed), scenes);
    EXPECT_NO_THROW(player.RambleFor(plan[2] * 60));
    if (!wish) continue;
    const std::vector<std::string> paths = player.wire.Paths();
    const std::set operations(paths.begin(), paths.end());
    fmt::print("seed {} seconds {:.0f} battles {} won {} spoiled {} fetched additions held {} operations {}\n", seed,
               player.Seconds(), player.wire.Count("startbattle.php"), player.wire.Count("endbattle.php"),
               player.Spoiled(), player.Found(), fmt::join(operations, " "));
    std::fflush(stdout);
  }
  EXPECT_THAT(scenes,
              testing::IsSupersetOf({ui::scenes::BattleTab.name, ui::scenes::HeroTab.name, ui::scenes::DrawTab.name,
                                     ui::scenes::ShopTab.name, ui::scenes::FriendsTab.name,
                                     ui::scenes::SettingsTab.name, ui::scenes::Arena.name, ui::scenes::Ladder.name,
                                     ui::scenes::Battle.name, ui::scenes::Loot.name}));
}

TEST(RandomPlay, TheRimOfTheSpotlightOnTheStoryButtonDoesNotOpenTheLadder) {
  Player player(Newcomer().From(StartAt::Game));
  FollowTheGuideUntil(player, [&] { return !player.Wait(kGlanceMs).FindTouchable(kStoryButton).empty(); });
  const Box hole = SpotlightHole(player).value();
  EXPECT_TRUE(player.Tap(Point{hole.right - 2, hole.top + 20}).Settle().Sees("normal_000"));
  EXPECT_EQ(player.Scene(), scenes::BattleTab.name);
}

TEST(RandomPlay, AHeroThatSlidesPastTheSpotlightCannotBeChosen) {
  Player player(Newcomer().From(StartAt::Game));
  FollowTheGuideUntil(player, [&] {
    player.Wait(2000);
    return player.Services().globals.nTutorialStep == TUT_STEP::FATE_TRANSFER &&
           !player.FindTouchable("fate_transfer_btn.png").empty();
  });
  player.Tap("fate_transfer_btn.png");
  const std::string other = utils::PetUtils(player.Services().gameData).GetPetPortaitPath(TUT_ID::TEAM_FORMATION);
  const auto passes = [&] {
    const std::vector<Seen> found = player.Find(other);
    return !found.empty() && SpotlightHole(player).value().Contains(found.front().bounds.Centre());
  };
  player.WaitUntil(passes, "the other hero to pass under the hole");
  EXPECT_FALSE(player.Tap(player.Find(other).front().bounds.Centre()).Settle().Sees("select"));
}

TEST(RandomPlay, ALongSuspendOnATutorialResultKeepsTheVictory) {
  Player player(Newcomer().From(StartAt::Game));
  FollowTheGuideUntil(player, [&] { return player.Local().PlayerInv.highest_normal == 2; });
  ASSERT_EQ(player.Services().globals.nTutorialStep, TUT_STEP::LEAD_BATTLE_2);
  player.Suspend().SkipSeconds(4000).Resume().Settle();
  EXPECT_EQ(player.Local().PlayerInv.GetNextNormalBattleID(), 3);
}

TEST(RandomPlay, TheMenuAndItsSoundPanelKeepTheBoardFromTheFighter) {
  Player player;
  player.Tap(kStoryButton).Settle().ScrollTo("normal_001").Tap("normal_001").Settle().Tap("normal_001_1").Settle();
  player.Tap("friend").Tap("select").Settle().Tap("btn_battle").WaitForScene(scenes::Battle);
  Fighter fighter(player);
  ASSERT_EQ(fighter.AwaitTurn(), Fighter::Outcome::MyTurn);
  player.Tap("config.png").WaitFor("returngame.png").Wait(kGlanceMs);
  EXPECT_FALSE(fighter.BoardOpen());
  player.Tap("settingaudio.png").WaitFor("btnOn0.png").Wait(kGlanceMs);
  EXPECT_FALSE(fighter.BoardOpen());
  player.Tap("btn_confirm").Tap("returngame.png").Wait(1000);
  EXPECT_TRUE(fighter.BoardOpen());
}

TEST(RandomPlay, TheGuidesFollowerSpendsOnlyWhereTheGuideAsks) {
  Player player(Newcomer().AtTutorialStep(TUT_STEP::DRAW_HERO).From(StartAt::Game));
  bool bought = false;
  auto& question = player.Game().Get<ui::confirmToBuy>();
  question.SetConfirmCallBack([&] { bought = true; });
  question.Init(
      {.title = player.Text("buy_energy"), .msg = utils::parseParams(player.Text("buy_energy_msg"), {{"cost", "5"}})});
  FollowTheGuideUntil(player, [&] { return !question.IsShown(); });
  EXPECT_FALSE(bought);
  const int premium = player.Local().PlayerInv.bc;
  FollowTheGuideUntil(player, [&] { return player.Services().globals.nTutorialStep > TUT_STEP::DRAW_HERO; });
  EXPECT_LT(player.Local().PlayerInv.bc, premium);
}

TEST(RandomPlay, TheTabBarThatSlidesOutAfterALogoutOpensNothing) {
  Player player;
  player.Game().Get<ui::GameShell>().ReturnToTitle();
  EXPECT_EQ(player.Tap(Point{450, 894}).Settle().Scene(), scenes::Title.name);
}

}  // namespace
}  // namespace support
