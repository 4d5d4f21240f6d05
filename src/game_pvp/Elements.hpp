// How the replay draws each ball colour, and writes an amount.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/Geometry.hpp"

namespace game_pvp {

struct Element {
  std::string_view name, png;
  platform::Colour textColour;
  /// What the names of its ball break's and its projectile's sheets end in.
  std::string_view burst, shot;
};

/// In the order of the colour codes.
constexpr std::array<Element, 7> game_GetElements() {
  return {{{"Fire", "r.png", {255, 69, 0}, "red", "fire"},
           {"Water", "b.png", {30, 144, 255}, "blue", "water"},
           {"Wood", "g.png", {0, 255, 127}, "green", "wood"},
           {"Light", "y.png", {255, 215, 0}, "yellow", "light"},
           {"Dark", "v.png", {221, 160, 221}, "purple", "dark"},
           {"Heart", "p.png", {255, 105, 180}, "pink", "fire"},
           {"Dummy", "dummy.png", {255, 255, 255}}}};
}

constexpr Element ElementOf(int eleType) { return game_GetElements()[std::clamp(eleType, 1, 7) - 1]; }

/// Adding 0 turns a negative zero into a plain one.
inline std::string Whole(double amount) { return fmt::format("{:.0f}", amount + 0.0); }

}  // namespace game_pvp
