// Measuring, wrapping and rasterising text. Lines are measured from unhinted advances, so a layout is the same at
// every pixel scale and needs no window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.hpp"

namespace platform {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

struct TextLayout {
  struct Line {
    std::u32string text;
    double left = 0, width = 0;
  };

  std::vector<Line> lines;
  double fontSize = 0;
  Size box;
};

/// Straight-alpha ARGB pixels, with a margin around the text's box for its outline.
struct Raster {
  int width = 0, height = 0, margin = 0;
  std::vector<std::uint32_t> pixels;
};

class Fonts {
 public:
  Fonts();
  ~Fonts();

  TextLayout LayOut(std::string_view text, const TextStyle& style);
  Raster Rasterise(const TextLayout& layout, const TextStyle& style, Colour highlight, Colour shadow, double scale);

 private:
  class Typeface;
  Typeface& Open(Face face);

  std::array<std::unique_ptr<Typeface>, 2> faces_;
};

}  // namespace platform
