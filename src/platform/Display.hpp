// The screen: the stage that owns every display object, the textures behind them, and the dispatch of touches.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Object.hpp"

namespace platform {

class Scheduler;

class Display {
 public:
  /// A display without a window draws on a screen of `pixels`, by default the content's size.
  Display(Scheduler& scheduler, Size content, std::filesystem::path resources, Size pixels = {});
  ~Display();

  /// The top level. The scenes lie in one group of it, so whatever is added later is drawn above them.
  Group Stage() const;
  Size Content() const;
  /// The height of the window in pixels.
  int PixelHeight() const;
  /// How many content units one of the screen's points spans, the content being scaled to fit the window. A dense
  /// display has several pixels to a point.
  double UnitsPerPoint() const;
  void SetBackground(Colour colour);

  /// Hears the touches that no object consumed.
  Task OnTouch(TouchHandler handler);
  Task OnTap(TapHandler handler);
  /// Ends the touch under way as cancelled: whatever holds it springs back, and its lift does nothing.
  void CancelTouch();

  double TextWidth(std::string_view text, double size, Face face = Face::Game) const;

  /// Decides which file an image path means; without one, it is the file in the resources.
  void SetImageResolver(std::function<std::filesystem::path(std::string_view path)> resolver);
  /// Loads an image ahead of its use and keeps its texture for as long as the result is held.
  std::shared_ptr<void> Preload(std::string_view path);

  /// For the platform's own use.
  struct State;
  State& Internals() const { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

}  // namespace platform
