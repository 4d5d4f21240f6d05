// A game that is watched frame by frame, and the way through a battle, for the benchmarks.
#pragma once

#include "platform/Canvas.hpp"
#include "tests/support/Session.hpp"

namespace bench {

/// The cost of a frame short of drawing it: its touches, its step, and the walk that lists its draws, with the images
/// and texts that the walk has to make. The server's share is left out; the driver's looks at the screen are not.
struct FrameCost {
  double ms = 0;
  /// The part before the walk.
  double stepMs = 0;
  std::size_t draws = 0;
};

class WatchedGame : public support::Session {
 public:
  /// Is watched from the launch, wherever the scenario starts.
  explicit WatchedGame(support::Scenario scenario);
  ~WatchedGame() override { watch_.Cancel(); }

  platform::Canvas& Screen() const { return platform::Canvas::Of(Platform().display.Internals()); }
  void Paint() const { Screen().Paint(Platform().display.Internals()); }

  /// Scrolls to each name in turn and taps it.
  void Follow(const std::vector<std::string>& names);
  /// From an instance's missions, with stamina to spare and the first helper, into the battle.
  void StartMission(std::string_view mission);
  /// From the battle, through its result, back to the missions.
  void WinMission();

  /// What it takes does not count towards the next frame.
  std::function<void(const FrameCost&, const std::vector<platform::Draw>&)> onFrame;

 private:
  void EndFrame();

  platform::Task watch_;
  double frameStart_;
};

/// Past the story, with the room for hundreds of battles.
support::Scenario Campaigner();

/// The game does the same in every run, so a frame's least time in several runs is its time on a quiet machine.
std::vector<FrameCost> LeastOfRuns(int runs, const support::Scenario& scenario,
                                   const std::function<void(WatchedGame&)>& play);

}  // namespace bench
