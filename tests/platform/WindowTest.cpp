// The real loop, in a window that is never shown, fed with the events that a desktop would send.

#include <SDL.h>

#include <csignal>

#include "platform/Canvas.hpp"
#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

void Push(SDL_Event event) { SDL_PushEvent(&event); }

void Click(int x, int y) {
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
  Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = x, .y = y}});
}

void PressEscape() {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) Push({.key = {.type = type, .keysym = {.sym = SDLK_ESCAPE}}});
}

class Windows : public Stage {
 protected:
  /// Opens the window, takes the steps some frames apart, and sends the signal that ends the run.
  void Play(std::vector<Callback> steps) {
    // Further apart than the loop ever steps without looking at its events.
    constexpr double kGapMs = 150;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    steps.emplace_back([] { std::raise(SIGTERM); });
    for (double at = 0; const Callback& step : steps) platform_.scheduler.After(std::exchange(at, at + kGapMs), step);
    RunInWindow(platform_, "test");
  }

  void Resize(int width, int height) const {
    SDL_SetWindowSize(SDL_RenderGetWindow(platform_.display.Internals().canvas->Renderer()), width, height);
  }
};

TEST_F(Windows, ClicksAreMappedThroughTheLetterboxAndTheBarsAreDead) {
  platform_.display.OnTap([this](Point at) { return events_.push_back(fmt::format("{},{}", at.x, at.y)), true; });
  Play({[&] { Resize(1000, 450); }, [] { Click(400, 100); }, [] { Click(340, 100); }});
  EXPECT_EQ(Events(), "100,200");
  EXPECT_EQ(platform_.display.PixelHeight(), 450);
}

TEST_F(Windows, TheDesktopsEventsBecomeBackSuspendResumeAndExit) {
  platform_.OnBackKey(Note("back"));
  platform_.OnSystem([this](SystemEvent event) {
    constexpr std::array kNames{"suspend", "resume", "exit"};
    events_.emplace_back(kNames[static_cast<int>(event)]);
    if (event == SystemEvent::Suspend) Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  });
  const auto escapeWhileComposing = [&] {
    platform_.native.NewTextField({.box = {0, 0, 300, 50}}).Focus();
    Push({.edit = {.type = SDL_TEXTEDITING, .text = "ㄒ"}});
    PressEscape();
  };
  const auto minimise = [] { Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}); };
  Play({PressEscape, escapeWhileComposing, minimise});
  EXPECT_EQ(Events(), "back suspend resume exit");
}

}  // namespace
}  // namespace platform
