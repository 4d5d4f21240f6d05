/*
 * Holds the fixed tables of elements and special combos, and answers lookups by name, colour code
 * or enum value. Codes count from 1 and rows from 0, so row order is part of the data: moving a
 * row changes what the lookups return. It also decides which element has the upper hand and which
 * colours a battle deals.
 */
#include "rules/game/BattleTables.hpp"

#include <algorithm>
#include <set>

namespace game {
namespace {

constexpr std::array<ElementEntry, 7> kElementTable{{
    {"Fire", 1, "r.png", {255, 69, 0}},
    {"Water", 2, "b.png", {30, 144, 255}},
    {"Wood", 3, "g.png", {0, 255, 127}},
    {"Light", 4, "y.png", {255, 215, 0}},
    {"Dark", 5, "v.png", {221, 160, 221}},
    {"Heart", 6, "p.png", {255, 105, 180}},
    {"Dummy", 7, "dummy.png", {255, 255, 255}},
}};
// Lives at namespace scope because EntryOf hands out a reference to it.
constexpr ElementEntry kNoElement{};

// Indexed directly by the value of Special, so the rows must keep that enum's order.
constexpr std::array<ComboEntry, 4> kComboTable{{
    {"Square", 8, "sp1.png"},
    {"Cross", 9, "sp2.png"},
    {"Colour", 10, "sp3.png"},
    {"Cat", 11, "cat.png"},
}};

constexpr std::string_view kBlack = "black.png";
constexpr std::array<std::string_view, kColourCount> kPlusBalls{"r2.png", "b2.png", "g2.png",
                                                                "y2.png", "v2.png", "p2.png"};

bool Beats(Element attacker, Element defender) {
  using enum Element;
  return (attacker == Water && defender == Fire) || (attacker == Wood && defender == Water) ||
         (attacker == Fire && defender == Wood) || (attacker == Dark && defender == Light) ||
         (attacker == Light && defender == Dark);
}

}  // namespace

const std::array<ElementEntry, 7>& game_GetElements() { return kElementTable; }

const std::array<ComboEntry, 4>& game_GetCombos() { return kComboTable; }

std::vector<std::string_view> BallFaces() {
  std::vector<std::string_view> faces;
  for (const ElementEntry& element : kElementTable) faces.push_back(element.png);
  for (const Special special : kSpecials) faces.push_back(kComboTable[static_cast<int>(special)].png);
  faces.push_back(kBlack);
  faces.insert(faces.end(), kPlusBalls.begin(), kPlusBalls.end());
  return faces;
}

Element ElementNamed(std::string_view name) {
  const auto found = std::ranges::find(kElementTable, name, &ElementEntry::name);
  return found == kElementTable.end() ? Element::None : static_cast<Element>(found->eleType);
}

const ElementEntry& EntryOf(Element element) {
  return element == Element::None ? kNoElement : kElementTable[Code(element) - 1];
}

std::optional<std::string_view> game_GetElementStringFromColour(int code) {
  return IsScoringColour(code) ? std::optional(kElementTable[code - 1].name) : std::nullopt;
}

int getColour(Special special) { return kComboTable[static_cast<int>(special)].eleType; }

// The defender comes first here, but second in Beats. Water attacking Fire gives 1, Fire attacking
// Water gives -1, and Fire against Light gives 0. Light and Dark beat each other, so both
// directions give 1.
int Advantage(Element defender, Element attacker) {
  if (Beats(attacker, defender)) return 1;
  return Beats(defender, attacker) ? -1 : 0;
}

// Drops codes out of range, then needs two different colours: {0, 3, 3} shrinks to {3, 3} and is
// replaced by the six standard colours, as an empty list is. Repeats in an accepted list stay, so
// {1, 1, 2} comes back unchanged.
std::vector<int> ColourPool(std::vector<int> instanceBalls) {
  std::erase_if(instanceBalls, [](int code) { return code < 1 || code > kDummyBall; });
  if (std::set(instanceBalls.begin(), instanceBalls.end()).size() < 2) return {1, 2, 3, 4, 5, 6};
  return instanceBalls;
}

}  // namespace game
