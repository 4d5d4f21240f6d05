// Points, boxes and colours. Positions are in content units, with y growing downwards.
#pragma once

#include <cstdint>

namespace platform {

struct Point {
  double x = 0, y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0, height = 0;
};

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  constexpr double Width() const { return right - left; }
  constexpr double Height() const { return bottom - top; }
  constexpr Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool Contains(Point at) const { return at.x >= left && at.x < right && at.y >= top && at.y < bottom; }
  constexpr bool operator==(const Box&) const = default;
};

/// The point of an object that its position names, and about which it scales and turns.
enum class Ref { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct Colour {
  std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;

  /// From 0xRRGGBB.
  static constexpr Colour Hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
  }
  constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kTransparent{0, 0, 0, 0};

}  // namespace platform
