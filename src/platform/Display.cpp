/*
 * Builds a display's state and finds its images, reading only their sizes and leaving the pixels
 * to the canvas. Load shares one texture per file through weak pointers, so an image lives as long
 * as someone holds it. Most other methods pass straight through to the state.
 */
#include <fstream>

#include "platform/Log.hpp"
#include "platform/Node.hpp"

namespace platform {
namespace {

/// Reads only the header, so that nothing is decoded before it is drawn.
std::optional<Size> ReadPngSize(const std::filesystem::path& file) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr double kLargestSide = 16384;
  std::array<char, 24> header{};
  if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
  if (std::string_view(header.data(), kSignature.size()) != kSignature) return std::nullopt;
  // PNG stores width and height as four bytes each, highest first, so 0, 0, 2, 128 is 640. The
  // cast keeps bytes from 128 up from counting as negative.
  const auto number = [&](int offset) {
    double value = 0;
    for (int i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(header[offset + i]);
    return value;
  };
  const Size size{number(16), number(20)};
  return std::max(size.width, size.height) <= kLargestSide ? std::optional(size) : std::nullopt;
}

}  // namespace

Display::State::State(Scheduler& scheduler, Size content, std::filesystem::path resources, Size pixels)
    : scheduler(scheduler),
      content(content),
      resources(std::move(resources)),
      pixels(pixels.width > 0 && pixels.height > 0 ? pixels : content),
      root(std::make_shared<Node>()) {
  // The node points back at this state, which must therefore stay at one address; Display holds it
  // by unique_ptr.
  root->display = this;
  stage = Group(root).AddGroup();
  nativeLayer = Group(root).AddGroup();
}

std::shared_ptr<Texture> Display::State::Load(std::string_view path, bool warn) {
  const std::filesystem::path file = resolver ? resolver(path) : resources / path;
  // The key is the resolved file, so two paths that resolve to the same one share a texture. After
  // a failure the entry stays empty, and the next call reads the file again.
  std::weak_ptr<Texture>& shared = textures[file.native()];
  if (auto texture = shared.lock()) return texture;
  const std::optional<Size> size = ReadPngSize(file);
  if (!size && warn) log::Warn("cannot load the image {}", path);
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(Texture{file, *size});
  shared = texture;
  return texture;
}

Display::Display(Scheduler& scheduler, Size content, std::filesystem::path resources, Size pixels)
    : state_(std::make_unique<State>(scheduler, content, std::move(resources), pixels)) {}

// The nodes are removed while the state they point to still exists.
Display::~Display() { RemoveNode(*state_->root); }

Group Display::Stage() const { return state_->stage; }
Size Display::Content() const { return state_->content; }
int Display::PixelHeight() const { return static_cast<int>(state_->pixels.height); }

double Display::UnitsPerPoint() const {
  const Size& pixels = state_->pixels;
  const double pixelsPerUnit = std::min(pixels.width / state_->content.width, pixels.height / state_->content.height);
  // At 2 pixels per unit and 0.25 points per pixel, a point is 1 / 0.5 = 2 units. The lower bound
  // prevents a division by zero.
  return 1 / std::max(1e-6, pixelsPerUnit * state_->pointsPerPixel);
}

void Display::SetBackground(Colour colour) {
  state_->background = colour;
  state_->dirty = true;
}

Task Display::OnTouch(TouchHandler handler) { return state_->touch.Add(std::move(handler)); }
Task Display::OnTap(TapHandler handler) { return state_->tap.Add(std::move(handler)); }
void Display::CancelTouch() { state_->CancelTouch(); }

double Display::TextWidth(std::string_view text, double size, Face face) const {
  return state_->fonts.LayOut(text, {.size = size, .face = face}).box.width;
}

void Display::SetImageResolver(std::function<std::filesystem::path(std::string_view path)> resolver) {
  // An empty function brings back the lookup under the resources directory. Textures already
  // handed out are unaffected.
  state_->resolver = std::move(resolver);
}

}  // namespace platform
