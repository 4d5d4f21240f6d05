// The game is killed before each request and each file write of a journey in turn. Between two of those nothing
// lasting changes, so this meets every state that a kill can leave behind.

#include "core/Services.hpp"
#include "game/gameState.hpp"
#include "tests/endurance/Survivor.hpp"
#include "tests/support/Fighter.hpp"

namespace support {
namespace {

using platform::Json;

constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

struct Killed {};

/// Lets so many requests and writes through. After that nothing leaves the game, and its next frame throws `Killed`.
class Fuse {
 public:
  Fuse(Survivor& player, std::size_t length) : player_(player), length_(length) {
    player.Platform().documents.mayChange = [this](std::string_view path) { return Pass(std::string(path)); };
    const auto carry = [this](const auto& askServer) {
      return Pass("a request") ? askServer() : platform::HttpResponse();
    };
    player.wire.Inject("", carry, Wire::kAlways);
    watch_ = player.Platform().scheduler.EachFrame([this] {
      if (events.size() > length_) throw Killed();
    });
  }

  void Restart() {
    player_.Relaunch();
    player_.wire.Mend();
  }

  std::vector<std::string> events;

 private:
  bool Pass(std::string event) {
    if (events.size() <= length_) events.push_back(std::move(event));
    return events.size() <= length_;
  }

  Survivor& player_;
  std::size_t length_;
  platform::Task watch_;
};

struct Journey {
  Scenario scenario;
  /// From the launch. Played again after the kill, it leaves out what the player sees has been done.
  std::function<void(Survivor&)> play;
  /// Compares the ledger at the end with that of an undisturbed journey.
  std::function<void(Json ledger, Json undisturbed)> judge;
};

void ExpectWholeFiles(Survivor& player) {
  for (const std::string& file : player.Platform().documents.List("")) {
    if (file.starts_with("account")) {
      EXPECT_TRUE(player.Platform().documents.ReadJson(file).IsObject()) << file;
    }
  }
}

void KillAtEachStep(const Journey& journey) {
  Survivor undisturbed(journey.scenario);
  Fuse count(undisturbed, kNever);
  journey.play(undisturbed);
  const std::vector<std::string> events = count.events;
  const Json expected = undisturbed.Ledger();
  count.Restart();
  testing::Test::RecordProperty("events", fmt::format("{}", fmt::join(events, "; ")));

  for (std::size_t step = 0; step < events.size(); ++step) {
    SCOPED_TRACE(fmt::format("killed before step {}, {}", step, events[step]));
    Survivor player(journey.scenario);
    Fuse fuse(player, step);
    EXPECT_THROW(journey.play(player), Killed);
    fuse.Restart();
    ExpectWholeFiles(player);
    try {
      journey.play(player);
      journey.judge(player.Ledger(), expected);
      player.ExpectInStep();
    } catch (const DriverError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

void FightAndCollect(Survivor& player) {
  player.WaitForScene(scenes::Battle);
  Fighter(player).FightToTheEnd();
  player.Tap("gamewon_cat.png").WaitForScene(scenes::Loot).Wait(6000);
  player.FindTheWayOut();
}

/// The battle's file cannot be written before the reply to its start has come.
bool MustResume(Survivor& player) {
  const bool entered = player.wire.Count("startbattle.php") > 0 && player.Game().Get<game::gameState>().checkState();
  return !player.OnServer().player.instanceid.empty() && (entered || player.wire.Count("endbattle.php") > 0);
}

TEST(Kills, ABattleItsLootAPurchaseAndADrawHappenOnce) {
  const Scenario scenario = Champion().From(StartAt::Launch);
  const utils::PlayerRecord start = Survivor(scenario).OnServer().player;
  int abandoned = 0;
  const auto play = [&](Survivor& player) {
    const core::PlayerInv& now = player.LogIn().Local().PlayerInv;
    const bool open = !now.instanceid.empty(), offered = player.Sees("continue_previous_battle");
    EXPECT_EQ(offered, MustResume(player));
    abandoned += open && !offered;
    if (offered) player.Tap("btn_confirm");
    if (!offered && now.exp == start.exp) player.OpenTab(Tab::Battle), player.StartBattle();
    if (now.exp == start.exp) FightAndCollect(player);
    if (now.bagexpand == start.bagexpand) player.OpenTab(Tab::Shop).Tap("buy_hero_bag").Confirm().Confirm();
    if (now.vteventpoint == start.vteventpoint) {
      player.OpenTab(Tab::Draws).Tap("transparent.png").Tap("eventpoint_1time").Confirm();
    }
    player.FindTheWayOut();
  };
  // What is rolled may differ, but not what is fixed.
  const auto judge = [&](Json ledger, Json undisturbed) {
    for (const char* field : {"uid", "exp", "level", "bc", "vteventpoint", "bagexpand", "fp", "instanceid"}) {
      EXPECT_EQ(ledger[field].Dump(), undisturbed[field].Dump()) << field;
    }
  };
  KillAtEachStep({scenario, play, judge});
  EXPECT_LE(abandoned, 1) << "only a kill before the battle's first save may cost its stamina";
}

TEST(Kills, ABattleCanBeResumedBeforeItsFirstMonstersHaveCome) {
  Survivor player(Champion());
  player.StartBattle().WaitForScene(scenes::Battle).Restart().WaitFor("continue_previous_battle").Tap("btn_confirm");
  FightAndCollect(player);
  EXPECT_EQ(player.ExpectInStep().wire.Count("startbattle.php"), 1);
}

TEST(Kills, AFirstStartIsPatchedAndMakesOneAccount) {
  const auto play = [](Survivor& player) {
    for (const char* file : {"010.png", "login/cover_logo.png"}) {
      const std::string path = UI_ASSETS_PATH + file;
      player.Publish(128, path, *player.Platform().resources.Read(path));
    }
    player.WaitForTitle();
    EXPECT_TRUE(player.Sees("v1.28"));
    EXPECT_EQ(player.Platform().documents.List("ui").size(), 2U);
    player.LogIn();
    player.FindTheWayOut();
  };
  const auto judge = [](Json ledger, Json undisturbed) { EXPECT_EQ(ledger.Dump(), undisturbed.Dump()); };
  KillAtEachStep({Newcomer().From(StartAt::Launch), play, judge});
}

}  // namespace
}  // namespace support
