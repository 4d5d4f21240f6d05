// What the platform adds to a frame, for a scene of a background, 200 moving sprites and 40 texts.

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "bench/Timing.hpp"
#include "platform/Canvas.hpp"
#include "platform/Platform.hpp"

namespace bench {
namespace {

using namespace platform;

constexpr int kSprites = 200;
constexpr int kTexts = 40;
constexpr int kSpriteSide = 64;
constexpr int kSpriteFrames = 4;
constexpr int kFrames = 600;

void WritePng(const std::filesystem::path& file, int width, int height, Uint32 format) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 90, 60, 200, 180));
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
}

struct BusyScene {
  BusyScene() {
    WritePng(folder.Path() / "ground.png", 600, 900, SDL_PIXELFORMAT_RGB888);
    WritePng(folder.Path() / "sheet.png", kSpriteSide * kSpriteFrames, kSpriteSide, SDL_PIXELFORMAT_ARGB8888);
    const Group stage = platform.display.Stage();
    stage.AddImage("ground.png", {}, Ref::TopLeft);
    for (int i = 0; i < kSprites; ++i) {
      const Sprite sprite = stage.AddSprite({"sheet.png", kSpriteSide, kSpriteSide, kSpriteFrames},
                                            {.time = 400, .loops = kEndless}, Anywhere());
      sprite.Play();
      Wander(sprite);
    }
    for (int i = 0; i < kTexts; ++i) stage.AddText(fmt::format("連擊 {}", i), Anywhere(), {.embossed = true});
    canvas.Paint(display);
  }

  Point Anywhere() { return {platform.random.Fraction() * 600, platform.random.Fraction() * 900}; }

  /// A transition, then a timer, and so on for ever.
  void Wander(const Object& object) {
    const Point to = Anywhere();
    const auto again = [this, object] { platform.scheduler.After(0, [this, object] { Wander(object); }); };
    object.Animate({.time = 500 + platform.random.Fraction() * 1000, .x = to.x, .y = to.y, .onComplete = again});
  }

  TemporaryDirectory folder;
  Platform platform{{.resources = folder.Path(), .documents = folder.Path()}};
  Display::State& display = platform.display.Internals();
  Canvas& canvas = Canvas::Of(display);
};

void DrawStraight(SDL_Renderer* renderer, const std::vector<Draw>& draws) {
  SDL_RenderClear(renderer);
  for (const Draw& draw : draws) SDL_RenderCopyF(renderer, draw.texture, &draw.source, &draw.target);
  SDL_RenderPresent(renderer);
}

/// Each frame is drawn both ways back to back, so that the machine's load weighs on both alike.
void WholeFrame(benchmark::State& state) {
  BusyScene scene;
  std::vector<double> ratios;
  for ([[maybe_unused]] auto iteration : state) {
    const double ours = Milliseconds([&] {
      scene.platform.Step();
      scene.canvas.Paint(scene.display);
    });
    const std::vector<Draw>& draws = scene.canvas.Collect(scene.display);
    ratios.push_back(ours / Milliseconds([&] { DrawStraight(scene.canvas.Renderer(), draws); }));
    state.SetIterationTime(ours / 1000);
  }
  state.counters["frame_ratio"] = Median(ratios);
}
BENCHMARK(WholeFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void FrameLogic(benchmark::State& state) {
  BusyScene scene;
  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    times.push_back(Milliseconds([&] {
      scene.platform.Step();
      benchmark::DoNotOptimize(scene.canvas.Collect(scene.display).data());
    }));
  }
  state.counters["frame_logic_ms"] = Median(times);
}
BENCHMARK(FrameLogic)->Iterations(10 * kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
