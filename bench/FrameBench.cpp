// What a frame of the game costs: in a battle, in opening each page, in a long list, and on the way to the title.

#include <benchmark/benchmark.h>

#include "bench/Playing.hpp"
#include "bench/Timing.hpp"
#include "core/localdata/LocalData.hpp"

namespace bench {
namespace {

using namespace support;
using platform::Draw;

// Serves both as the number of runs from which Battle and Pages take each frame's least cost, and
// as Boot's iteration count.
constexpr int kRuns = 3;

// The frames must not be empty, because std::ranges::max has no answer for an empty range. Battle
// and every Pages route set this same counter.
void ReportWorst(benchmark::State& state, const std::vector<FrameCost>& frames) {
  state.counters["worst_frame_ms"] = std::ranges::max(frames, {}, &FrameCost::ms).ms;
}

// The yardstick for the canvas: it replays a list of draws in order, with at least one SDL call
// for each and nothing merged.
void DrawStraight(SDL_Renderer* renderer, const std::vector<Draw>& draws) {
  SDL_RenderClear(renderer);
  for (const Draw& draw : draws) {
    const auto [red, green, blue, alpha] = draw.colour;
    // The texture is tested first, so triangles count only in a draw without one. A draw with
    // neither is a plain filled rectangle.
    if (draw.texture) {
      // SDL keeps these two settings on the texture itself, so they are set for every draw.
      // Otherwise a draw would take the colour of the last one to use the same texture.
      SDL_SetTextureColorMod(draw.texture, red, green, blue);
      SDL_SetTextureAlphaMod(draw.texture, alpha);
      SDL_RenderCopyExF(renderer, draw.texture, &draw.source, &draw.target, draw.angle, nullptr, draw.flip);
    } else if (draw.triangles.empty()) {
      SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
      SDL_RenderFillRectF(renderer, &draw.target);
    } else {
      // Without indices, SDL takes the vertices in order, three to a triangle. Their own colours
      // apply here, not draw.colour.
      SDL_RenderGeometry(renderer, nullptr, draw.triangles.data(), static_cast<int>(draw.triangles.size()), nullptr, 0);
    }
  }
  SDL_RenderPresent(renderer);
}

/// The frame is drawn both ways in turn, so that the machine's load weighs on both alike.
double AgainstStraightDraws(platform::Canvas& canvas, const std::vector<Draw>& draws, double logicMs) {
  constexpr int kSamples = 100;
  // Starting from infinity lets the first sample replace both values, after which each keeps its
  // least.
  double ours = HUGE_VAL, straight = HUGE_VAL;
  for (int sample = 0; sample < kSamples; ++sample) {
    ours = std::min(ours, Milliseconds([&] { canvas.Submit(draws, platform::kBlack); }));
    straight = std::min(straight, Milliseconds([&] { DrawStraight(canvas.Renderer(), draws); }));
  }
  // The logic is added to our side alone, so the ratio sets a whole frame against bare drawing.
  // With 2 ms of logic, 1 ms to submit and 1.5 ms straight, it is 2.
  return (logicMs + ours) / straight;
}

/// A whole mission with a boss, from the hub to its result. The busiest frame is the one with the most draws.
void Battle(benchmark::State& state) {
  // The measured runs and the later replay share these steps, so that a frame's number means the
  // same frame in both.
  const auto play = [](WatchedGame& game) {
    game.Follow({"btn_instance0.png", "normal_003"});
    game.StartMission("normal_003_5");
    game.WinMission();
  };
  for ([[maybe_unused]] auto iteration : state) {
    const std::vector<FrameCost> frames = LeastOfRuns(kRuns, Campaigner(), play);
    // Of several frames with equally many draws, this finds the first. The iterator is also the
    // mark that the replay below counts towards.
    const auto busiest = std::ranges::max_element(frames, {}, &FrameCost::draws);
    ReportWorst(state, frames);
    state.SetLabel(
        fmt::format("the busiest of {} frames: {} draws, {:.2f} ms", frames.size(), busiest->draws, busiest->ms));

    // A FrameCost holds only the number of draws, so the battle is played once more to get at the
    // draws themselves.
    WatchedGame game(Campaigner());
    game.onFrame = [&, frame = frames.begin()](const FrameCost& /*cost*/, const std::vector<Draw>& draws) mutable {
      // The iterator must advance on every frame, also on those that return here, or it would
      // never reach the busiest.
      if (frame++ != busiest) return;
      // This second walk finds the frame's new texts rasterised. The ratio counts what that took.
      const double walkMs = Milliseconds([&] { game.Screen().Collect(game.Platform().display.Internals()); });
      state.counters["frame_logic_ms"] = busiest->stepMs + walkMs;
      state.counters["frame_ratio"] = AgainstStraightDraws(game.Screen(), draws, busiest->ms);
    };
    play(game);
  }
}
BENCHMARK(Battle)->Iterations(1)->Unit(benchmark::kMillisecond);

void Boot(benchmark::State& state) {
  constexpr double kFixedWaitsMs = 3500;
  std::vector<double> overheads;
  for ([[maybe_unused]] auto iteration : state) {
    // Made anew in each iteration, so that every start finds an empty folder, and declared before
    // the game so that it is removed after the game is gone.
    const platform::TemporaryDirectory documents;
    Scenario firstStart = Newcomer().From(StartAt::Launch);
    firstStart.documents = documents.Path();
    // Taken before the game is constructed, since the launch is part of what is measured.
    const double start = Now();
    WatchedGame game(firstStart);
    game.WaitFor("click_to_start");
    game.Paint();
    // The frames take no real time here, so the game's own clock tells how long it waited.
    overheads.push_back(Now() - start + game.Platform().clock.Milliseconds() - kFixedWaitsMs);
    state.SetLabel(fmt::format("{:.0f} ms on the game's clock", game.Platform().clock.Milliseconds()));
  }
  // Adds real time to the game's clock and takes off the fixed waits: 900 ms real and 3600 ms on
  // the clock give 900 + 3600 - 3500 = 1000. The least of the iterations is reported.
  state.counters["boot_overhead_ms"] = std::ranges::min(overheads);
}
BENCHMARK(Boot)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

/// A finger that rubs the hero list up and down.
class Scroller {
 public:
  explicit Scroller(int heroes)
      : game_(Veteran().With([heroes](server::Account& account) {
          constexpr int kKinds = 240;
          // Ids run from 1 to 240 and then repeat, so i = 240 gives 1 again. Heroes that the
          // account already has count towards the total.
          for (int i = 0; std::ssize(account.pets) < heroes; ++i) account.AddPet(1 + i % kKinds);
        })) {
    game_.Follow({"main/006_2.png", "pet_btn1.png", "pet_bag_btn.png"});
    // The finger goes down once and stays down, so each TimeFrame only has to move it.
    game_.Down(kLowest);
  }

  double TimeFrame(int frame) {
    // A smooth swing between 0 and kReach: no lift at frame 0, nearly 150 at frame 31, and back
    // near 0 at frame 63. The finger's y thus stays between 600 and 450.
    const double lift = kReach * (1 - std::cos(frame * kPace)) / 2;
    return Milliseconds([&] {
      game_.Move(kLowest - Point{0, lift});
      game_.Paint();
    });
  }

 private:
  static constexpr Point kLowest{300, 600};
  static constexpr double kReach = 150, kPace = 0.1;

  WatchedGame game_;
};

void HeroList(benchmark::State& state) {
  // Both games are built before the loop, which keeps their start out of the iterations.
  Scroller few(30), many(1000);
  std::vector<double> ratios;
  for ([[maybe_unused]] auto iteration : state) {
    // The number of ratios so far is the frame's number, so both lists get the same movement of
    // the finger.
    const int frame = static_cast<int>(ratios.size());
    ratios.push_back(many.TimeFrame(frame) / few.TimeFrame(frame));
  }
  // A ratio near 1 means that a frame costs about the same with 1000 heroes as with 30.
  state.counters["list_ratio"] = Median(ratios);
}
BENCHMARK(HeroList)->Iterations(300)->Unit(benchmark::kMillisecond);

/// What is tapped, from the battle tab. Between them they open the pages of every tab.
const std::vector<std::vector<std::string>>& Routes() {
  const std::string heroes = "main/006_2.png", draws = "main/006_3.png", friends = "main/006_5.png";
  const std::string settings = "main/006_6.png", arena = "btn_arena0.png", ladder = "btn_ladder0.png";
  const std::string pets = "pet_btn1.png", fates = "fate_btn1.png", hero = "portrait/P0004.png", card = "F0004.png";
  // Built at the first call, which comes from the registration of Pages below, before main runs.
  static const std::vector<std::vector<std::string>> routes{
      {"btn_activity0.png"},
      {"btn_mail0.png"},
      {arena, "pvp_rank", "award"},
      {arena, "btn_battle", "btn_battle", "skip.png"},
      {ladder, "ladder_this_week", "btn_ladder_record"},
      {heroes, "team_btn1.png"},
      {heroes, pets, "pet_bag_btn.png", hero},
      {heroes, pets, "pet_sell_btn.png", hero, "btn_select"},
      {heroes, pets, "pet_lvlup_btn.png", hero, "select", "btn_quick_select"},
      {heroes, pets, "pet_evolve_btn.png", "portrait/P0057.png", "select", "btn_evolve"},
      {heroes, pets, "pet_fragment_btn.png", "sortbtn.png"},
      {heroes, fates, "fate_bag_btn.png", card},
      {heroes, fates, "fate_transfer_btn.png", hero, "select"},
      {heroes, fates, "fate_lvlup_btn.png", "fateenhance/fate.png", card, "select"},
      {heroes, fates, "fate_evolve_btn.png", "fateenhance/fate.png", card, "select"},
      {heroes, fates, "fate_fragment_btn.png", "decompose"},
      {draws, "spinner/btn_1.png", "epic_1time", "btn_confirm"},
      {draws, "spinner/btn_3.png", "epic_10time", "btn_confirm"},
      {"main/006_4.png", "buy_hero_bag"},
      {friends, "friend_list"},
      {friends, "search_friend"},
      {friends, "friend_request"},
      {friends, "enter_activity_code"},
      {settings, "annoucement"},
      {settings, "manage_account", "delete_easy_account"},
      {settings, "login_award"},
      {settings, "game_setting", "sound_setting"},
      {settings, "game_bible"},
      {settings, "hero_book"},
      {settings, "fate_book"},
  };
  return routes;
}

/// Every route starts in a new game, which has decoded no image of its pages yet.
void Pages(benchmark::State& state) {
  constexpr double kLongestShowMs = 8000;
  const std::vector<std::string>& route = Routes()[state.range(0)];
  // The scenario stops at the title, so the frames of logging in are measured with those of the
  // route.
  const Scenario scenario = Veteran().From(StartAt::Title).With([](server::Account& account) {
    account.requests = {8, 22};
  });
  const auto play = [&](WatchedGame& game) {
    game.LogIn();
    game.Local().PvPTeam = game.Local().PlayerInv.GetTeam(1);
    if (!game.Sees("team_pref")) game.Follow({"main/006_1.png"});
    game.Follow(route);
    // Goes on watching after the last tap, so that the frames of whatever it set off are counted
    // too.
    game.Wait(kLongestShowMs);
  };
  for ([[maybe_unused]] auto iteration : state) ReportWorst(state, LeastOfRuns(kRuns, scenario, play));
  state.SetLabel(fmt::format("{}", fmt::join(route, " ")));
}
// DenseRange includes its upper end, hence the - 1: each index of Routes() becomes a benchmark of
// its own.
BENCHMARK(Pages)->DenseRange(0, static_cast<int>(Routes().size()) - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
