/*
 * Plays the game through a test session and measures every frame that its scheduler runs. EndFrame
 * passes each cost to onFrame, through which LeastOfRuns merges several runs into one list, while
 * Follow, StartMission and WinMission supply the taps. All timing hangs on frameStart_, which
 * server requests push forward and the end of each frame resets.
 */
#include "bench/Playing.hpp"

#include "bench/Timing.hpp"
#include "core/localdata/LocalData.hpp"
#include "tests/support/Fighter.hpp"

namespace bench {

using namespace support;

// The session itself always begins at the launch, and the waits at the end then bring it to where
// the scenario starts. The hook is still empty during them, so those frames are not reported.
WatchedGame::WatchedGame(Scenario scenario)
    : Session(Scenario(scenario).From(StartAt::Launch)),
      watch_(Platform().scheduler.EachFrame([this] { EndFrame(); })),
      frameStart_(Now()) {
  const auto offTheClock = [this](const auto& askServer) {
    platform::HttpResponse response;
    // Moving the start forward takes the request out of the frame: a start at 100, a request of 5
    // ms and an end at 112 give 7 ms.
    frameStart_ += Milliseconds([&] { response = askServer(); });
    return response;
  };
  wire.Inject("", offTheClock, Wire::kAlways);
  if (scenario.startAt == StartAt::Title) WaitForTitle();
  if (scenario.startAt == StartAt::Game) LogIn();
}

void WatchedGame::EndFrame() {
  // Must be read before Collect, whose walk belongs to ms but not to stepMs.
  const double stepMs = Now() - frameStart_;
  const std::vector<platform::Draw>& draws = Screen().Collect(Platform().display.Internals());
  if (onFrame) onFrame({Now() - frameStart_, stepMs, draws.size()}, draws);
  frameStart_ = Now();
}

void WatchedGame::Follow(const std::vector<std::string>& names) {
  for (const std::string& name : names) ScrollTo(name).Tap(name).Settle();
}

void WatchedGame::StartMission(std::string_view mission) {
  constexpr Point kFirstHelper{300, 260};
  constexpr int kStamina = 50;
  // The stamina is set in the client's copy and the server's account together, so that the two
  // agree.
  EditOnServer([&](server::Account& account) { Local().PlayerInv.energy = account.player.energy = kStamina; });
  Follow({std::string(mission)});
  Tap(kFirstHelper);
  Follow({"select", "btn_battle"});
  WaitForScene("ui.battle.screenBattle");
}

void WatchedGame::WinMission() {
  constexpr double kLongestResultMs = 120000;
  if (Fighter(*this).FightToTheEnd() != Fighter::Outcome::Won) Fail("the battle was lost");
  Tap("gamewon_cat.png").WaitForScene("ui.battle.screenLoot");
  const auto dismiss = [this] {
    for (const char* name : {"btn_cancel", "btn_confirm"}) {
      if (const auto found = FindTouchable(name); !found.empty()) Tap(found.back().bounds.Centre());
    }
    return Wait(500).Scene() == "ui.screen1";
  };
  WaitUntil(dismiss, "the missions", kLongestResultMs / 30).Settle();
}

Scenario Campaigner() {
  return Veteran().With([](server::Account& account) {
    account.player.highest_normal = 807;
    account.player.bagexpand = account.player.fateexpand = 500;
  });
}

std::vector<FrameCost> LeastOfRuns(int runs, const Scenario& scenario, const std::function<void(WatchedGame&)>& play) {
  std::vector<FrameCost> least;
  for (int run = 0; run < runs; ++run) {
    WatchedGame game(scenario);
    std::size_t frame = 0;
    game.onFrame = [&](const FrameCost& cost, const auto& /*draws*/) {
      if (run == 0) least.push_back(cost);
      // The first run fixes the length of the list, and at() throws if a later run has more
      // frames. The two times are lowered separately, so they may come from different runs.
      FrameCost& known = least.at(frame++);
      known.ms = std::min(known.ms, cost.ms);
      known.stepMs = std::min(known.stepMs, cost.stepMs);
    };
    play(game);
  }
  return least;
}

}  // namespace bench
