// The battle's fixed tables: the elements, the codes that a ball can have, and the special balls.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Geometry.hpp"

namespace game {

/// The value is the colour code of the element's ball. Dummy is the dead ball, which clears but never scores.
enum class Element { None, Fire, Water, Wood, Light, Dark, Heart, Dummy };

/// Codes 1 to 6 are the balls that score.
constexpr int kColourCount = 6;
constexpr int kDummyBall = 7;
/// The face of a blinded or smudged ball; never a ball's colour.
constexpr int kBlackFace = 11;
/// A plus ball's code is its colour's and this.
constexpr int kPlusOffset = 11;

constexpr int Code(Element element) { return static_cast<int>(element); }
constexpr bool IsScoringColour(int code) { return code >= 1 && code <= kColourCount; }
constexpr int BaseColour(int code) { return code > kPlusOffset ? code - kPlusOffset : code; }

struct ElementEntry {
  std::string_view name;
  int eleType = 0;
  std::string_view png;
  platform::Colour textColour;
};

enum class Special { Square, Cross, Colour };
inline constexpr std::array kSpecials{Special::Square, Special::Cross, Special::Colour};

struct ComboEntry {
  std::string_view name;
  int eleType = 0;
  std::string_view png;
};

/// In the order of their codes.
const std::array<ElementEntry, 7>& game_GetElements();
/// The three special balls, then the reel's cat.
const std::array<ComboEntry, 4>& game_GetCombos();
/// The pictures of the codes 1 to 17.
std::vector<std::string_view> BallFaces();

/// None for any other word, "0" included.
Element ElementNamed(std::string_view name);
/// None has no name, and is white.
const ElementEntry& EntryOf(Element element);
/// Nothing for a dead, special or plus ball.
std::optional<std::string_view> game_GetElementStringFromColour(int code);
/// The code of a special ball.
int getColour(Special special);

/// 1 when the attacker is strong against the defender, -1 when it is weak.
int Advantage(Element defender, Element attacker);

/// The colours that a battle deals. Codes that are no plain ball are dropped, and a list that could only deal runs
/// gives way to the six usual colours.
std::vector<int> ColourPool(std::vector<int> instanceBalls);

}  // namespace game
