/*
 * Turns a display's node tree into a flat list of draws and hands it to an SDL renderer, for a
 * window or for memory. Collect walks the tree, passing transform, alpha, blending and clip
 * downwards, and decodes images and rasterises texts on the way; Submit then draws the list in
 * order. The draws hold bare texture pointers that the bitmaps of images and texts own, so a list
 * must be submitted while those bitmaps live. An image still being decoded is left out, and the
 * display is marked dirty.
 */
#include "platform/Canvas.hpp"

#include <SDL_image.h>

#include <numbers>
#include <stdexcept>
#include <tuple>

#include "platform/Log.hpp"

namespace platform {
namespace {

constexpr int kCornerSteps = 6;
constexpr double kZoomTolerance = 0.25;
constexpr double kLargestTextZoom = 3;
/// About what can be decoded within a frame. Only the longest effects' sheets are larger.
constexpr double kMostPixelsAtOnce = 750'000;

SDL_FPoint ToSdl(Point p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// Rounds the edges and not the size, so boxes that share an edge still meet: 0 to 1.6 and 1.6 to 3
// become 0 to 2 and 2 to 3. The clamp keeps huge values within what an int can hold.
SDL_Rect ToPixels(const Box& box) {
  const auto pixel = [](double value) { return static_cast<int>(std::lround(std::clamp(value, -1e6, 1e6))); };
  return {pixel(box.left), pixel(box.top), pixel(box.right) - pixel(box.left), pixel(box.bottom) - pixel(box.top)};
}

SDL_FRect ToFloats(const SDL_Rect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

bool IsUpright(const Matrix& map) { return map.b == 0 && map.c == 0; }

/// All that a text's bitmap depends on.
auto Looks(const TextNode& node) {
  // The tie holds references, so comparing two nodes copies nothing. Whatever else comes to affect
  // the bitmap must be added here, or Rasterise would share a bitmap between texts that look
  // different.
  const TextStyle& style = node.style;
  return std::tie(node.text, node.bitmapScale, node.layout.fontSize, node.layout.box.width, node.layout.box.height,
                  node.highlight, node.shadow, style.colour, style.face, style.align, style.embossed, style.wrapWidth);
}

/// The corners of a rounded rectangle around the origin, clockwise.
std::vector<Point> Outline(double halfWidth, double halfHeight, double radius) {
  // A negative radius, as AddRect passes for the inside of an outline wider than its corner
  // radius, becomes 0.
  radius = std::max(0.0, std::min({radius, halfWidth, halfHeight}));
  std::vector<Point> points;
  for (int corner = 0; corner < 4; ++corner) {
    const Point centre{(corner == 0 || corner == 3 ? 1 : -1) * (halfWidth - radius),
                       (corner < 2 ? 1 : -1) * (halfHeight - radius)};
    // Each corner gives seven points even at radius 0, where they coincide. The count is thus 28
    // for every outline, which lets AddRect pair the inner and outer points by index.
    for (int step = 0; step <= kCornerSteps; ++step) {
      const double angle = (corner + step / double{kCornerSteps}) * std::numbers::pi / 2;
      points.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
  }
  return points;
}

}  // namespace

Bitmap::~Bitmap() {
  // The future is still valid only if its surface was never taken. Taking it here waits for a
  // running thread, or runs a deferred load, so that the surface can be freed.
  if (decoding.valid()) SDL_FreeSurface(decoding.get());
  if (texture) SDL_DestroyTexture(texture);
}

Canvas::Canvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)) {}

Canvas::Canvas(SDL_Window* window) : window_(window), renderer_(SDL_CreateRenderer(window, -1, 0)) {
  if (!renderer_) throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));
}

Canvas::~Canvas() {
  // The renderer goes first, since it draws into the surface or window released after it.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  if (!window_) return;
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Canvas& Canvas::Of(Display::State& display) {
  if (!display.canvas) {
    display.canvas =
        std::make_shared<Canvas>(static_cast<int>(display.pixels.width), static_cast<int>(display.pixels.height));
  }
  return *display.canvas;
}

Matrix Canvas::Letterbox(Size content) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The smaller ratio makes the whole content fit. Content of 800 by 600 in 1920 by 1080 pixels
  // gets min(2.4, 1.8) = 1.8, so it is 1440 wide and starts at x = 240.
  const double scale = std::min(width / content.width, height / content.height);
  return {scale,
          0,
          0,
          scale,
          std::round((width - content.width * scale) / 2),
          std::round((height - content.height * scale) / 2)};
}

// Takes over the surface and frees it. Without one the bitmap has no texture and no size, and
// AddQuad passes over it. The canvas itself must be held by a shared_ptr, or shared_from_this
// throws.
std::shared_ptr<Bitmap> Canvas::Upload(SDL_Surface* surface) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->canvas = shared_from_this();
  if (!surface) return bitmap;
  bitmap->texture = SDL_CreateTextureFromSurface(renderer_, surface);
  bitmap->width = surface->w;
  bitmap->height = surface->h;
  SDL_SetTextureScaleMode(bitmap->texture, SDL_ScaleModeLinear);
  SDL_FreeSurface(surface);
  return bitmap;
}

// A texture goes from no bitmap, through one with a pending future, to one whose future is spent.
// A failed image also ends in that last state, so it is warned of once and not tried again.
void Canvas::Decode(Texture& texture) {
  if (!texture.bitmap) {
    // Not safe to leave to the first load, which may be another thread's.
    IMG_Init(IMG_INIT_PNG);
    // An image of 1000 by 750 is just not large, while one of 1024 by 1024 goes to a thread. The
    // task copies the path, so it does not need the texture to outlive it.
    const bool large = texture.size.width * texture.size.height > kMostPixelsAtOnce;
    texture.bitmap = Upload(nullptr);
    texture.bitmap->decoding = std::async(large ? std::launch::async : std::launch::deferred,
                                          [file = texture.file] { return IMG_Load(file.c_str()); });
  }
  std::future<SDL_Surface*>& decoding = texture.bitmap->decoding;
  if (!decoding.valid()) return;
  // A deferred load reports deferred and not timeout, so it passes this test and is decoded by the
  // get below, within this frame.
  if (!waitsForImages_ && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
    leftOutAnImage_ = true;
    return;
  }
  // The get empties the future before the old bitmap is replaced, so the old one's destructor
  // finds no surface to free.
  texture.bitmap = Upload(decoding.get());
  if (!texture.bitmap->texture) log::Warn("cannot decode {}", texture.file.string());
}

void Canvas::DecodeAhead(const std::shared_ptr<Texture>& texture) {
  // Held weakly, so a texture that everyone else has dropped is not kept alive for decoding.
  ahead_.push_back(texture);
  justAsked_ = true;
}

void Canvas::DecodeNextAhead() {
  while (!ahead_.empty()) {
    const std::shared_ptr<Texture> texture = ahead_.front().lock();
    ahead_.pop_front();
    // Images dropped or already begun cost no turn. A large one is only set going here, and its
    // surface becomes a texture when a later Decode finds it ready.
    if (texture && !texture->bitmap) return Decode(*texture);
  }
}

const std::vector<Draw>& Canvas::Collect(Display::State& display) {
  // The frame that asked for them has its own images to decode.
  if (!std::exchange(justAsked_, false)) DecodeNextAhead();
  const Matrix letterbox = Letterbox(display.content);
  scale_ = letterbox.a;
  draws_.clear();
  // Nodes may be gone by the next frame, so the bare pointer must not outlive this walk.
  lastRasterised_ = nullptr;
  Visit(*display.root,
        {.map = letterbox, .clip = ToPixels(letterbox(Box{0, 0, display.content.width, display.content.height}))});
  display.dirty = std::exchange(leftOutAnImage_, false);
  return draws_;
}

// The context comes by value, so what a node changes reaches its children but not its siblings.
// Children are visited in order, and later ones are drawn over earlier ones.
void Canvas::Visit(Node& node, Context context) {
  if (!node.visible || node.alpha <= 0) return;
  context.map = context.map * node.ToParent();
  context.alpha *= node.alpha;
  context.additive = context.additive || node.additive;
  // A group that does not clip is not tested itself; its children are tested one by one.
  if (node.kind != Node::Kind::Group || node.clip) {
    const SDL_Rect bounds = ToPixels(node.Extent(context.map).value_or(Box()));
    const SDL_Rect outer = context.clip;
    // Bounds without area never intersect, so a node from 10.1 to 10.4 pixels, both rounded to 10,
    // is not drawn. This also keeps empty clips from being passed on.
    if (!SDL_HasIntersection(&bounds, &outer)) return;
    if (node.clip) SDL_IntersectRect(&bounds, &outer, &context.clip);
  }
  switch (node.kind) {
    case Node::Kind::Group:
      for (const auto& child : node.children) Visit(*child, context);
      return;
    case Node::Kind::Image: {
      const auto& image = static_cast<ImageNode&>(node);
      return AddImage(context, node.size, image.texture.get(), image.tint);
    }
    case Node::Kind::Sprite: {
      const auto& sprite = static_cast<SpriteNode&>(node);
      // With a cell size, the first texture is a sheet that AddImage cuts up. Without one, each
      // cell has a whole texture of its own.
      Texture* texture = sprite.textures[sprite.cell.width > 0 ? 0 : sprite.ShownCell()].get();
      return AddImage(context, node.size, texture, Colour(), sprite.cell, sprite.ShownCell());
    }
    case Node::Kind::Rect:
      return AddRect(context, static_cast<RectNode&>(node));
    case Node::Kind::Text:
      return AddText(context, static_cast<TextNode&>(node));
  }
}

// The reference lasts only until the next Add, which may move the list's storage.
Draw& Canvas::Add(const Context& context, Colour colour) {
  const auto alpha = static_cast<Uint8>(std::lround(colour.alpha * context.alpha));
  return draws_.emplace_back(Draw{.colour = {colour.red, colour.green, colour.blue, alpha},
                                  .blend = context.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
                                  .clip = context.clip});
}

void Canvas::AddImage(const Context& context, Size size, Texture* texture, Colour tint, Size cell, int index) {
  if (!texture) return;
  Decode(*texture);
  SDL_Rect source{0, 0, texture->bitmap->width, texture->bitmap->height};
  if (cell.width > 0) {
    const int width = static_cast<int>(cell.width), height = static_cast<int>(cell.height);
    // On a sheet 640 wide, cells of 128 make 5 columns, so index 7 is column 2 of row 1. The
    // minimum of 1 avoids a division by zero while an undecoded image has width 0.
    const int columns = std::max(1, source.w / width);
    source = {index % columns * width, index / columns * height, width, height};
  }
  AddQuad(context, {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2}, *texture->bitmap, source,
          tint);
}

void Canvas::Rasterise(TextNode& node, double scale) {
  // The scale is part of what Looks compares, so it must be set before the comparison.
  node.bitmapScale = scale;
  if (lastRasterised_ && Looks(*lastRasterised_) == Looks(node)) {
    node.bitmap = lastRasterised_->bitmap;
    return;
  }
  Raster raster = node.display->fonts.Rasterise(node.layout, node.style, node.highlight, node.shadow, scale);
  // The surface only borrows the raster's pixels, so the raster has to live until Upload has
  // copied them into a texture.
  node.bitmap = Upload(SDL_CreateRGBSurfaceWithFormatFrom(raster.pixels.data(), raster.width, raster.height, 32,
                                                          raster.width * 4, SDL_PIXELFORMAT_ARGB8888));
  node.bitmap->margin = raster.margin;
  lastRasterised_ = &node;
}

void Canvas::AddText(const Context& context, TextNode& node) {
  if (node.text.empty()) return;
  // An enlarged text stays sharp, in whole steps so that one that grows is not rasterised in every frame.
  const double zoom = std::hypot(context.map.c, context.map.d) / scale_;
  // At a zoom of 1.2 the step is ceil(0.95) = 1, at 1.3 it is 2, and from there it stops at 3. A
  // text that is shrunk keeps step 1.
  const double scale = scale_ * std::clamp(std::ceil(zoom - kZoomTolerance), 1.0, kLargestTextZoom);
  if (!node.bitmap || node.bitmapScale != scale) Rasterise(node, scale);
  const Bitmap& bitmap = *node.bitmap;
  // The margin is in bitmap pixels and lies outside the node's box, so it is turned into content
  // units and the quad starts that much earlier.
  const double left = -node.size.width / 2 - bitmap.margin / scale;
  const double top = -node.size.height / 2 - bitmap.margin / scale;
  AddQuad(context, {left, top, left + bitmap.width / scale, top + bitmap.height / scale}, bitmap,
          {0, 0, bitmap.width, bitmap.height}, kWhite);
}

void Canvas::AddQuad(const Context& context, Box box, const Bitmap& bitmap, SDL_Rect source, Colour tint) {
  if (!bitmap.texture) return;
  const Matrix& map = context.map;
  Draw& draw = Add(context, tint);
  draw.texture = bitmap.texture;
  draw.source = source;
  if (IsUpright(map)) {
    // Whole pixels keep text sharp and leave no seams between neighbours.
    const Box mapped = map(box);
    SDL_Rect pixels = ToPixels(mapped);
    // Edges at 0.499 and 10.501 round to 0 and 11, which would stretch a bitmap 10 pixels wide to
    // 11. A size this close to the source's is meant to be drawn one to one.
    if (std::abs(mapped.Width() - source.w) < 0.01) pixels.w = source.w;
    if (std::abs(mapped.Height() - source.h) < 0.01) pixels.h = source.h;
    draw.target = ToFloats(pixels);
    draw.flip =
        static_cast<SDL_RendererFlip>((map.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (map.d < 0 ? SDL_FLIP_VERTICAL : 0));
    return;
  }
  // SDL turns a target about its own centre, so the target is the unrotated rectangle, with the
  // lengths of the mapped sides, placed around the mapped centre.
  const Point size{box.Width() * std::hypot(map.a, map.b), box.Height() * std::hypot(map.c, map.d)};
  const SDL_FPoint corner = ToSdl(map(box.Centre()) - size * 0.5);
  draw.target = {corner.x, corner.y, ToSdl(size).x, ToSdl(size).y};
  draw.angle = std::atan2(map.b, map.a) * 180 / std::numbers::pi;
  // A negative determinant means the map mirrors. The angle already follows the x axis, so the
  // mirroring is left to the y axis.
  if (map.a * map.d - map.b * map.c < 0) draw.flip = SDL_FLIP_VERTICAL;
}

void Canvas::AddRect(const Context& context, const RectNode& node) {
  const double halfWidth = node.size.width / 2, halfHeight = node.size.height / 2;
  const auto addTriangle = [&](Draw& draw, std::initializer_list<Point> corners) {
    for (const Point corner : corners) draw.triangles.push_back({ToSdl(context.map(corner)), draw.colour, {}});
  };
  if (node.fill.alpha > 0 && node.cornerRadius == 0 && IsUpright(context.map)) {
    Add(context, node.fill).target = ToFloats(ToPixels(node.Extent(context.map).value_or(Box())));
  } else if (node.fill.alpha > 0) {
    Draw& draw = Add(context, node.fill);
    const std::vector<Point> edge = Outline(halfWidth, halfHeight, node.cornerRadius);
    // A fan of triangles from the centre covers the shape, as the outline is convex; the modulo
    // closes it.
    for (std::size_t i = 0; i < edge.size(); ++i) addTriangle(draw, {Point(), edge[i], edge[(i + 1) % edge.size()]});
  }
  if (node.outlineWidth <= 0) return;
  Draw& draw = Add(context, node.outline);
  const double inset = node.outlineWidth;
  const std::vector<Point> outer = Outline(halfWidth, halfHeight, node.cornerRadius);
  // Taking the width off the radius as well keeps the band even round the corners: radius 10 and
  // width 3 give an inner radius of 7.
  const std::vector<Point> inner = Outline(halfWidth - inset, halfHeight - inset, node.cornerRadius - inset);
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::size_t next = (i + 1) % outer.size();
    addTriangle(draw, {outer[i], outer[next], inner[i]});
    addTriangle(draw, {inner[i], outer[next], inner[next]});
  }
}

void Canvas::Submit(const std::vector<Draw>& draws, Colour background) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, background.red, background.green, background.blue, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect clip{};
  for (const Draw& draw : draws) {
    // Draws from Collect never have an empty clip, so the first one differs from the initial value
    // and sets its own. After that the clip is set only when it changes.
    if (!SDL_RectEquals(&clip, &draw.clip)) SDL_RenderSetClipRect(renderer_, &(clip = draw.clip));
    const auto [red, green, blue, alpha] = draw.colour;
    if (draw.texture) {
      // These settings stay with the texture, and several draws may share one, so each draw sets
      // them afresh.
      SDL_SetTextureColorMod(draw.texture, red, green, blue);
      SDL_SetTextureAlphaMod(draw.texture, alpha);
      SDL_SetTextureBlendMode(draw.texture, draw.blend);
      SDL_RenderCopyExF(renderer_, draw.texture, &draw.source, &draw.target, draw.angle, nullptr, draw.flip);
      continue;
    }
    SDL_SetRenderDrawBlendMode(renderer_, draw.blend);
    SDL_SetRenderDrawColor(renderer_, red, green, blue, alpha);
    if (draw.triangles.empty()) {
      SDL_RenderFillRectF(renderer_, &draw.target);
    } else {
      SDL_RenderGeometry(renderer_, nullptr, draw.triangles.data(), static_cast<int>(draw.triangles.size()), nullptr,
                         0);
    }
  }
  SDL_RenderPresent(renderer_);
}

void Canvas::PaintWhole(Display::State& display) {
  // With this set, Decode skips its test for readiness and blocks until the image is there.
  waitsForImages_ = true;
  Paint(display);
  waitsForImages_ = false;
}

bool Canvas::SavePng(const std::filesystem::path& file) const {
  // Only a canvas in memory has a surface, so this is false for a window.
  return surface_ && IMG_SavePNG(surface_, file.c_str()) == 0;
}

// The caller must keep the result, since the display and the queue hold the texture only weakly.
// Without a canvas yet, decoding waits until the image is drawn.
std::shared_ptr<void> Display::Preload(std::string_view path) {
  std::shared_ptr<Texture> texture = state_->Load(path);
  if (texture && state_->canvas) state_->canvas->DecodeAhead(texture);
  return texture;
}

}  // namespace platform
