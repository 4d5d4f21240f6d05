// Drawing the display through SDL, to a window or to memory alike. Only the platform and the benchmark include this.
#pragma once

#include <SDL.h>

#include <deque>
#include <future>

#include "platform/Node.hpp"

namespace platform {

/// Pixels in the renderer's keeping. It keeps its canvas alive, since a texture dies with its renderer.
struct Bitmap {
  ~Bitmap();

  std::shared_ptr<Canvas> canvas;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0, margin = 0;
  /// In place of the texture, while another thread decodes the image.
  std::future<SDL_Surface*> decoding;
};

/// One textured rectangle, or without a texture one convex polygon, in pixels.
struct Draw {
  SDL_Texture* texture = nullptr;
  SDL_Rect source{};
  SDL_FRect target{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color colour{};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Rect clip{};
  std::vector<SDL_Vertex> triangles;
};

class Canvas : public std::enable_shared_from_this<Canvas> {
 public:
  /// Draws into memory.
  Canvas(int width, int height);
  /// Takes over the window.
  explicit Canvas(SDL_Window* window);
  ~Canvas();

  /// The display's canvas, made in memory if it has none yet.
  static Canvas& Of(Display::State& display);

  SDL_Renderer* Renderer() const { return renderer_; }
  /// From content units to pixels: scaled to fit, and centred.
  Matrix Letterbox(Size content) const;

  /// Walks the display and lists what a frame draws, decoding and rasterising whatever is new. An image that would
  /// take longer than a frame to decode is left out until another thread has done so.
  const std::vector<Draw>& Collect(Display::State& display);
  void Submit(const std::vector<Draw>& draws, Colour background);
  void Paint(Display::State& display) { Submit(Collect(display), display.background); }
  /// Waits for every image.
  void PaintWhole(Display::State& display);
  bool SavePng(const std::filesystem::path& file) const;

  /// One such image is decoded in each frame, so that a scene with many effects opens without a stall.
  void DecodeAhead(const std::shared_ptr<Texture>& texture);

 private:
  struct Context {
    Matrix map;
    double alpha = 1;
    bool additive = false;
    SDL_Rect clip{};
  };

  void Decode(Texture& texture);
  void DecodeNextAhead();
  void Visit(Node& node, Context context);
  void AddImage(const Context& context, Size size, Texture* texture, Colour tint, Size cell = {}, int index = 0);
  void AddText(const Context& context, TextNode& node);
  void Rasterise(TextNode& node, double scale);
  void AddRect(const Context& context, const RectNode& node);
  void AddQuad(const Context& context, Box box, const Bitmap& bitmap, SDL_Rect source, Colour tint);
  Draw& Add(const Context& context, Colour colour);
  std::shared_ptr<Bitmap> Upload(SDL_Surface* surface);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  double scale_ = 1;
  std::vector<Draw> draws_;
  std::deque<std::weak_ptr<Texture>> ahead_;
  /// An effect shows a number several times over, and one bitmap serves them all.
  const TextNode* lastRasterised_ = nullptr;
  bool justAsked_ = false;
  bool waitsForImages_ = false, leftOutAnImage_ = false;
};

}  // namespace platform
