// The memory of the game and its local server in a battle, and after many.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "bench/Playing.hpp"

namespace bench {
namespace {

constexpr int kWarmBattles = 20, kBattles = 200;

double ResidentMegabytes() {
  double size = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most in any frame of a mission with a boss.
void BattleMemory(benchmark::State& state) {
  // What the other benchmarks have freed is not this game's.
  malloc_trim(0);
  WatchedGame game(Campaigner());
  game.Follow({"btn_instance0.png", "normal_003"});
  game.Paint();
  double most = 0;
  game.onFrame = [&](auto&&...) { most = std::max(most, ResidentMegabytes()); };
  for ([[maybe_unused]] auto iteration : state) {
    game.StartMission("normal_003_5");
    game.WinMission();
  }
  state.counters["battle_rss_mb"] = most;
}
BENCHMARK(BattleMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void MemoryGrowth(benchmark::State& state) {
  malloc_trim(0);
  WatchedGame game(Campaigner());
  game.Follow({"btn_instance0.png", "normal_001"});
  int battles = 0;
  double warm = 0;
  for ([[maybe_unused]] auto iteration : state) {
    game.StartMission("normal_001_2");
    game.WinMission();
    game.wire.Forget();
    if (++battles == kWarmBattles) warm = ResidentMegabytes();
  }
  state.counters["rss_growth_ratio"] = ResidentMegabytes() / warm;
  state.SetLabel(fmt::format("{:.1f} MB, then {:.1f} MB", warm, ResidentMegabytes()));
}
BENCHMARK(MemoryGrowth)->Iterations(kBattles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
