/*
 * Both functions read from the display's canvas, which is first repainted if the display is marked
 * dirty, so that changes since the last paint show up.
 */
#include "platform/Screenshot.hpp"

#include "platform/Canvas.hpp"

namespace platform {
namespace {

Canvas& Painted(const Display& display) {
  Canvas& canvas = Canvas::Of(display.Internals());
  if (display.Internals().dirty) canvas.PaintWhole(display.Internals());
  return canvas;
}

}  // namespace

bool SaveScreenshot(const Display& display, const std::filesystem::path& file) {
  return Painted(display).SavePng(file);
}

Colour ReadPixel(const Display& display, Point at) {
  const SDL_Rect pixel{static_cast<int>(at.x), static_cast<int>(at.y), 1, 1};
  Colour colour;
  // The four bytes land straight in the Colour, which therefore has to be laid out as red, green,
  // blue, alpha.
  SDL_RenderReadPixels(Painted(display).Renderer(), &pixel, SDL_PIXELFORMAT_RGBA32, &colour, sizeof colour);
  return colour;
}

}  // namespace platform
