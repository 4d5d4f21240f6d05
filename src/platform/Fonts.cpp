/*
 * Turns styled text into pixels in two steps. LayOut decodes it, breaks it into lines and measures
 * them in ems, then converts to content units; Rasterise stamps the glyphs of such a layout into a
 * coverage mask at a given pixel scale and paints shadow, highlight and text from it. Both draw on
 * a Typeface for each face, opened at first use, which caches advances and rendered glyphs. A font
 * that cannot be opened still gives layouts, but no visible glyphs.
 */
#include "platform/Fonts.hpp"

#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <unordered_map>

#include "platform/Log.hpp"

namespace platform {
namespace {

// Indexed by the value of Face, so the order must match that enumeration and the count that of
// faces_.
constexpr std::array<const char*, 2> kFontFiles{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                                                "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
constexpr long kTraditionalChineseFace = 3;
// Advances come in whole pixels, so measuring at 1000 pixels gives them to a thousandth of an em.
constexpr int kMeasuringSize = 1000;
constexpr double kLineHeight = 1.25;
/// How far the middle of a Chinese character lies above the baseline, in ems.
constexpr double kMiddleAboveBaseline = 0.38;
constexpr std::size_t kGlyphsKept = 4096;
// Limits each side of a text's bitmap in pixels, before the margins are added.
constexpr int kLargestSide = 4096;

/// An outline takes dozens of these for each row, so it goes in blocks that the compiler turns into vector code.
void StampRow(std::uint8_t* onto, const std::uint8_t* from, int count, std::uint8_t strength) {
  constexpr int kBlock = 16;
  // The shift stands for a division by 255, and is exact at both ends.
  const auto stamped = [factor = static_cast<std::uint16_t>(strength + 1)](std::uint8_t under, std::uint8_t over) {
    over = static_cast<std::uint16_t>(over * factor) >> 8;
    // Keeping the stronger value, where a sum could overflow, lets overlapping stamps merge
    // without a seam.
    return under > over ? under : over;
  };
  // Whole blocks first; the second loop takes the fewer than 16 values left over.
  int x = 0;
  for (; x + kBlock <= count; x += kBlock) {
    std::uint8_t block[kBlock];
    for (int i = 0; i < kBlock; ++i) block[i] = stamped(onto[x + i], from[x + i]);
    std::memcpy(onto + x, block, kBlock);
  }
  for (; x < count; ++x) onto[x] = stamped(onto[x], from[x]);
}

/// Coverage from 0 to 255.
struct Mask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> values;

  Mask() = default;
  Mask(int width, int height) : width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

  void Stamp(const Mask& other, int left, int top, int strength = 255) {
    // Clips to both masks. With left = -3, a 10 wide stamp on a 20 wide mask skips 3 columns and
    // copies 7, starting at column 0.
    const int first = std::max(0, -left), count = std::min(other.width, width - left) - first;
    if (count <= 0) return;
    for (int y = std::max(0, -top); y < std::min(other.height, height - top); ++y) {
      StampRow(&values[(top + y) * width + left + first], &other.values[y * other.width + first], count,
               static_cast<std::uint8_t>(strength));
    }
  }
};

// Thickens the shape by stamping it at every offset within the radius, fading at the rim: for
// radius 1.5 the offset (2, 0) gets strength 0.5 and (2, 2) none. The result is no larger than the
// mask, so the caller must leave a margin for the growth.
Mask Widen(const Mask& mask, double radius) {
  Mask wide(mask.width, mask.height);
  const int reach = static_cast<int>(std::ceil(radius));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const double strength = std::min(1.0, radius + 1 - std::hypot(dx, dy));
      if (strength > 0) wide.Stamp(mask, dx, dy, static_cast<int>(strength * 255));
    }
  }
  return wide;
}

// Blends the colour over straight-alpha pixels. The mask must have the raster's dimensions, as one
// index serves both.
void Paint(Raster& raster, const Mask& mask, Colour colour) {
  for (std::size_t i = 0; i < mask.values.size(); ++i) {
    const std::uint32_t over = mask.values[i] * colour.alpha / 255;
    if (over == 0) continue;
    const std::uint32_t pixel = raster.pixels[i];
    // The share of the old pixel that still shows through: coverage 128 over an opaque pixel
    // leaves 127, and the two weights add up to 255.
    const std::uint32_t under = (pixel >> 24) * (255 - over) / 255;
    // On a clear pixel the new colour is taken whole, so the colour that the clear pixel carried
    // does not bleed into it.
    if (under == 0) {
      raster.pixels[i] = over << 24 | static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
      continue;
    }
    const auto mix = [&](std::uint32_t channel, int shift) {
      return (channel * over + (pixel >> shift & 255) * under) / (over + under) << shift;
    };
    raster.pixels[i] = (over + under) << 24 | mix(colour.red, 16) | mix(colour.green, 8) | mix(colour.blue, 0);
  }
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kClosing = U"，。、！？：；）」』》〉】〕”’…～％,.!?:;)% ";
  constexpr std::u32string_view kOpening = U"（「『《〈【〔“‘(";
  constexpr char32_t kFirstWide = 0x2e80;
  // Comes before the permission below, so a line never breaks before closing punctuation or a
  // space, nor after an opening bracket, even between wide characters.
  if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  return before == ' ' || before >= kFirstWide || after >= kFirstWide;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xfffd;
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The lead byte tells how many bytes follow. E4 B8 AD expects two more, keeps 4 from the lead
    // and builds 0x138, then 0x4E2D.
    int more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
    char32_t code = more > 0 ? lead & (0x3f >> more) : lead < 0x80 ? lead : kReplacement;
    for (; more > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --more) code = code << 6 | (text[i++] & 0x3f);
    // A sequence cut short becomes one replacement character, and the byte that broke it is not
    // consumed but decoded afresh.
    decoded += more == 0 ? code : kReplacement;
  }
  return decoded;
}

class Fonts::Typeface {
 public:
  struct Glyph {
    Mask mask;
    int left = 0, ascent = 0;
  };

  explicit Typeface(const char* file) {
    // SDL_ttf counts its initialisations, so each Typeface pairs its own with the TTF_Quit in the
    // destructor.
    TTF_Init();
    font_ = TTF_OpenFontIndex(file, kMeasuringSize, kTraditionalChineseFace);
    if (!font_) log::Warn("cannot open the font {}", file);
    if (font_) TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }

  ~Typeface() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }

  /// In ems.
  double Advance(char32_t code) {
    constexpr char32_t kFirstIdeograph = 0x4e00, kLastIdeograph = 0x9fff;
    if (code < ' ') return 0;
    // Ideographs count as exactly one em without asking the font; with no font every printable
    // character does.
    if (!font_ || (code >= kFirstIdeograph && code <= kLastIdeograph)) return 1;
    const auto [known, added] = advances_.try_emplace(code);
    if (added) {
      SetSize(kMeasuringSize);
      TTF_GlyphMetrics32(font_, code, nullptr, nullptr, nullptr, nullptr, &known->second);
    }
    return known->second / static_cast<double>(kMeasuringSize);
  }

  double Width(std::u32string_view text) {
    double width = 0;
    for (const char32_t code : text) width += Advance(code);
    return width;
  }

  /// How much of a paragraph goes on its first line.
  std::size_t Fit(std::u32string_view text, double ems) {
    // Finds the last permitted break before the overflow, or cuts inside a word if there is none.
    // Four ideographs in 2.5 ems overflow at the third, so two are taken.
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i > 0 && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
      ems -= Advance(text[i]);
      // The first character is always accepted, or LayOut would never get past it. Spaces may hang
      // over the edge, and the tolerance absorbs rounding from the repeated subtraction.
      if (ems < -1e-9 && i > 0 && text[i] != ' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
  }

  const Glyph& Render(char32_t code, int pixels) {
    // The whole cache is emptied once it is over the limit, so a returned glyph may only be used
    // until the next call.
    if (glyphs_.size() > kGlyphsKept) glyphs_.clear();
    const auto [known, added] = glyphs_.try_emplace({code, pixels});
    Glyph& glyph = known->second;
    // The entry is already stored, so a glyph that could not be rendered stays empty and is not
    // tried again.
    if (!added || !font_ || code <= ' ') return glyph;
    SetSize(pixels);
    // White on black makes the 8-bit values of the surface serve directly as coverage.
    SDL_Surface* surface = TTF_RenderGlyph32_Shaded(font_, code, {255, 255, 255, 255}, {0, 0, 0, 255});
    if (!surface) return glyph;
    TTF_GlyphMetrics32(font_, code, &glyph.left, nullptr, nullptr, nullptr, nullptr);
    // Only a negative bearing is kept; it moves the mask left of the pen position.
    glyph = {Mask(surface->w, surface->h), std::min(glyph.left, 0), TTF_FontAscent(font_)};
    for (int y = 0; y < surface->h; ++y) {
      // Surface rows may be padded to the pitch while mask rows are not, so they are copied one by
      // one.
      const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
      std::copy_n(row, surface->w, glyph.mask.values.begin() + y * surface->w);
    }
    SDL_FreeSurface(surface);
    return glyph;
  }

 private:
  void SetSize(int pixels) {
    // Setting a size is skipped when it is already current. Callers must have checked that the
    // font is open.
    if (std::exchange(size_, pixels) != pixels) TTF_SetFontSize(font_, pixels);
  }

  TTF_Font* font_ = nullptr;
  int size_ = kMeasuringSize;
  std::unordered_map<char32_t, int> advances_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

Fonts::Typeface& Fonts::Open(Face face) {
  const auto index = static_cast<std::size_t>(face);
  if (!faces_[index]) faces_[index] = std::make_unique<Typeface>(kFontFiles[index]);
  return *faces_[index];
}

TextLayout Fonts::LayOut(std::string_view text, const TextStyle& style) {
  Typeface& face = Open(style.face);
  TextLayout layout{.fontSize = style.size};
  const std::u32string decoded = DecodeUtf8(text);
  double widest = 0;
  // The bound is inclusive, so empty text yields one empty line and a trailing newline yields an
  // empty last one.
  for (std::size_t start = 0; start <= decoded.size();) {
    const std::size_t end = std::min(decoded.find('\n', start), decoded.size());
    const std::u32string_view rest = std::u32string_view(decoded).substr(start, end - start);
    const std::size_t taken = style.wrapWidth > 0 ? face.Fit(rest, style.wrapWidth / style.size) : rest.size();
    layout.lines.push_back({std::u32string(rest.substr(0, taken)), 0, face.Width(rest.substr(0, taken))});
    widest = std::max(widest, layout.lines.back().width);
    // A finished paragraph also skips its newline, which at the end of the text carries start past
    // the bound; a wrapped one goes on where the line was cut.
    start += taken == rest.size() ? taken + 1 : taken;
  }
  // Shrinks the font and keeps the line breaks: 10 ems at size 30 span 300, so a maxWidth of 200
  // gives size 20.
  if (style.maxWidth > 0 && widest * style.size > style.maxWidth) layout.fontSize = style.maxWidth / widest;

  const double height = static_cast<double>(layout.lines.size()) * layout.fontSize * kLineHeight;
  layout.box = {style.wrapWidth > 0 ? style.wrapWidth : widest * layout.fontSize,
                style.boxHeight > 0 ? style.boxHeight : height};
  for (TextLayout::Line& line : layout.lines) {
    line.width *= layout.fontSize;
    // The alignment's value 0, 1 or 2 puts none, half or all of the free width on the left. The
    // width was in ems until the line above.
    line.left = (layout.box.width - line.width) * static_cast<int>(style.align) / 2;
  }
  return layout;
}

Raster Fonts::Rasterise(const TextLayout& layout, const TextStyle& style, Colour highlight, Colour shadow,
                        double scale) {
  Typeface& face = Open(style.face);
  const double em = layout.fontSize * scale;
  const double outline = std::clamp(layout.fontSize / 18, 1.0, 3.0) * scale;
  // The outline spreads by its own width and the shadow drops by as much again, hence twice the
  // outline.
  const int margin = static_cast<int>(std::ceil(2 * outline)) + 1;
  const auto side = [&](double units) {
    return static_cast<int>(std::min<double>(std::ceil(units * scale), kLargestSide)) + 2 * margin;
  };
  Mask mask(side(layout.box.width), side(layout.box.height));

  double top = 0;
  for (const TextLayout::Line& line : layout.lines) {
    // A line that would run over the bottom of the box is left out whole, with a pixel's grace for
    // rounding.
    if (top + em > layout.box.height * scale + 1 || top > kLargestSide) break;
    // Centres the characters in the line: at em 40 the baseline is at 40.2, rounded to 40, and
    // their middle 0.38 em higher, at half the line height of 50.
    const auto baseline = static_cast<int>(std::lround(top + em * (kLineHeight / 2 + kMiddleAboveBaseline)));
    double x = line.left * scale;
    for (const char32_t code : line.text) {
      if (x > kLargestSide) break;
      const Typeface::Glyph& glyph = face.Render(code, std::max(1, static_cast<int>(std::lround(em))));
      // Each glyph is rounded from the exact x, so rounding errors do not add up along the line.
      mask.Stamp(glyph.mask, margin + static_cast<int>(std::lround(x)) + glyph.left, margin + baseline - glyph.ascent);
      x += face.Advance(code) * em;
    }
    top += em * kLineHeight;
  }

  // Clear pixels carry the nearest colour, or smooth scaling would draw a dark fringe.
  const Colour edge = style.embossed && highlight.alpha > 0 ? highlight : style.colour;
  const auto clear = static_cast<std::uint32_t>(edge.red << 16 | edge.green << 8 | edge.blue);
  Raster raster{mask.width, mask.height, margin, std::vector(mask.values.size(), clear)};
  if (style.embossed) {
    const Mask wide = Widen(mask, outline);
    Mask drop(mask.width, mask.height);
    drop.Stamp(wide, 0, static_cast<int>(std::lround(outline)), 150);
    // Painted from back to front: shadow, highlight, and the text itself last.
    Paint(raster, drop, shadow);
    Paint(raster, wide, highlight);
  }
  Paint(raster, mask, style.colour);
  return raster;
}

}  // namespace platform
