// The real window: its events, and a loop that steps 60 times a second and draws only what has changed.

#include <chrono>
#include <stdexcept>

#include "platform/Canvas.hpp"
#include "platform/NativeState.hpp"
#include "platform/Platform.hpp"

namespace platform {
namespace {

/// The window leaves this much of the desktop free for its title bar.
constexpr double kDesktopShare = 0.92;
/// After a longer stall the game drops time instead of racing to catch up.
constexpr double kLongestCatchUpMs = 100;
// The usable height at which the content opens at its own size; each further whole multiple of it
// adds one to the scale.
constexpr double kDesktopHeightAtOneToOne = 1080;

// The steady clock never jumps when the time of day is set, so the loop's schedule cannot be
// thrown off by it.
double RealMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SDL_Window* OpenWindow(const std::string& title, Size content) {
  // SDL keeps the screen saver off unless told otherwise before its video starts; allowing it here
  // matches `mayDim_`, which starts true.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The result is tested before the driver's name is read, because SDL gives a null name when no
  // video driver has started.
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Without a desktop SDL falls back to drawing nowhere, and the game would seem to hang.
  if (!started || (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER"))) {
    throw std::runtime_error("there is no screen to open a window on");
  }
  double scale = 1;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // For content of 640 by 960 on a usable desktop of 3840 by 2160, the height gives 2 and the
    // shares give 5.52 and 2.07, so the scale is 2. With 1040 of height the first term is raised
    // from 0 to 1, but the height's share gives 0.997 and wins, so the scale can fall below 1.
    scale = std::min({std::max(1.0, std::floor(desktop.h / kDesktopHeightAtOneToOne)),
                      kDesktopShare * desktop.w / content.width, kDesktopShare * desktop.h / content.height});
  }
  SDL_Window* window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(content.width * scale),
      static_cast<int>(content.height * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, static_cast<int>(content.width / 3), static_cast<int>(content.height / 3));
  return window;
}

class Window {
 public:
  Window(Platform& platform, const std::string& title)
      : platform_(platform),
        display_(platform.display.Internals()),
        native_(platform.native.Internals()),
        window_(OpenWindow(title, display_.content)) {
    // The canvas has to exist before Measure, which asks its renderer for the size in pixels.
    display_.canvas = std::make_shared<Canvas>(window_);
    native_.startsBrowser = true;
    // SDL may begin with text input on. `typingIn_` starts empty, so FollowNativeState would see
    // no change and leave it on.
    SDL_StopTextInput();
    Measure();
  }

  void Run() {
    double nextStep = RealMilliseconds();
    while (!platform_.Quitting()) {
      SDL_Event event;
      // While minimised the loop sleeps here until an event comes, and no steps run.
      if (suspended_ && SDL_WaitEvent(&event)) Handle(event);
      while (SDL_PollEvent(&event)) Handle(event);
      if (suspended_) continue;

      const double now = RealMilliseconds();
      // After a stall of five seconds this leaves about six steps to run instead of 300.
      nextStep = std::max(nextStep, now - kLongestCatchUpMs);
      // The schedule advances by whole frames and not from `now`, so a late wake-up does not slow
      // the game down.
      for (; nextStep <= now && !platform_.Quitting(); nextStep += kFrameMs) platform_.Step();
      FollowNativeState();
      if (display_.dirty) display_.canvas->Paint(display_);
      // Rounding up avoids waking just before the step is due; the floor of 0 keeps a late frame
      // from becoming a huge unsigned delay.
      SDL_Delay(static_cast<Uint32>(std::ceil(std::max(0.0, nextStep - RealMilliseconds()))));
    }
  }

 private:
  /// Events come in the window's points, which on a dense display are several pixels each.
  void Measure() {
    int points = 1, pixels = 1, pixelHeight = 1;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GetRendererOutputSize(display_.canvas->Renderer(), &pixels, &pixelHeight);
    // A window 800 points wide with 1600 pixels gives 0.5. The width's ratio serves both axes.
    const double perPixel = static_cast<double>(points) / std::max(1, pixels);
    display_.pixels = {static_cast<double>(pixels), static_cast<double>(pixelHeight)};
    display_.pointsPerPixel = perPixel;
    // Maps content to window points: the letterbox leads to pixels, the ratio from there to
    // points. Events go through it backwards, the text field's box forwards.
    toWindow_ = Matrix{perPixel, 0, 0, perPixel} * display_.canvas->Letterbox(display_.content);
    display_.dirty = true;
  }

  Point ToContent(int x, int y) const { return toWindow_.Unmap({static_cast<double>(x), static_cast<double>(y)}); }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return platform_.Quit();
      case SDL_WINDOWEVENT:
        return HandleWindow(event.window.event);
      // SDL reports the first finger as the left button.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
      case SDL_MOUSEMOTION:
        // The position is kept because a wheel event is handled with the last known pointer.
        return display_.Finger(Phase::Moved, pointer_ = ToContent(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL:
        return display_.Wheel(pointer_, event.wheel.preciseY);
      case SDL_TEXTINPUT:
        return native_.Type(event.text.text);
      case SDL_TEXTEDITING:
        return native_.Compose(event.edit.text);
      case SDL_KEYDOWN:
        return HandleKey(event.key);
      case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE && std::exchange(backPressed_, false)) platform_.PressBackKey();
        return;
      default:
        return;
    }
  }

  void HandleButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    pointer_ = ToContent(button.x, button.y);
    // A release counts even outside the content, so that a touch begun inside it still ends; a
    // press on the bars around it is dropped.
    if (button.state == SDL_RELEASED) return display_.Finger(Phase::Ended, pointer_);
    const Box content{0, 0, display_.content.width, display_.content.height};
    if (content.Contains(pointer_)) display_.Finger(Phase::Began, pointer_);
  }

  void HandleWindow(Uint8 event) {
    const bool minimised = event == SDL_WINDOWEVENT_MINIMIZED;
    const bool back =
        event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED || event == SDL_WINDOWEVENT_SHOWN;
    // Only a real change is sent: a restore followed by a show gives one Resume, and the show at
    // opening gives none.
    if ((minimised || back) && std::exchange(suspended_, minimised) != minimised) {
      platform_.Send(minimised ? SystemEvent::Suspend : SystemEvent::Resume);
    }
    // The release may go to another window, so the touch is ended here.
    if (event == SDL_WINDOWEVENT_FOCUS_LOST) display_.CancelTouch();
    Measure();
  }

  void HandleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // An Escape pressed while text is being composed belongs to the composition, so its release
    // must not count as the back key.
    if (code == SDLK_ESCAPE) backPressed_ = !native_.Composing();
    if (code == SDLK_BACKSPACE) native_.Press(Key::Backspace);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) native_.Press(Key::Enter);
    if (code == SDLK_TAB) native_.Press(Key::Tab);
    if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0) {
      // SDL allocates the text, so SDL_free must release it, once Type has returned.
      const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
      native_.Type(pasted.get());
    }
  }

  void FollowNativeState() {
    if (std::exchange(mayDim_, platform_.native.idleTimer) != platform_.native.idleTimer) {
      mayDim_ ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
    const TextField field = native_.focused ? native_.focused : TextField();
    // SDL is called only when the focus moves to another field or to none.
    if (std::exchange(typingIn_, field) == field) return;
    if (!field) return SDL_StopTextInput();
    const Box box = toWindow_(field.Bounds());
    const SDL_Rect candidates{static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.Width()),
                              static_cast<int>(box.Height())};
    SDL_SetTextInputRect(&candidates);
    SDL_StartTextInput();
  }

  Platform& platform_;
  Display::State& display_;
  Native::State& native_;
  SDL_Window* window_;
  Matrix toWindow_;
  Point pointer_;
  TextField typingIn_;
  bool suspended_ = false, backPressed_ = false, mayDim_ = true;
};

}  // namespace

// Returns once the platform is quitting; `platform` must outlive the call, since the window keeps
// references into it.
void RunInWindow(Platform& platform, const std::string& title) { Window(platform, title).Run(); }

}  // namespace platform
