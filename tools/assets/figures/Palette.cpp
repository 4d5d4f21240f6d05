/*
 * Turns colour texts into numbers and keeps one palette's named colours, falling back on a
 * parent's. Assign resolves its right-hand side at once through Resolve, which gets the base
 * colour from Find and then applies the signs and the opacity. A stored colour therefore stays as
 * it is when the name it was taken from is assigned anew.
 */
#include "tools/assets/figures/Palette.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "tools/assets/figures/Outline.hpp"

namespace assets::figures {

Colour Colour::Mixed(const Colour& other, double share) const {
  return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
          opacity};
}

Colour Colour::Lighter() const { return Mixed({255, 252, 238}, 0.36); }

// Channels from 0 to 255 stay within that range, as Hex needs for its two digits each: a blue of
// 255 gives 208.9.
Colour Colour::Darker() const { return {red * 0.8, green * 0.7, blue * 0.78 + 10, opacity}; }

std::string Colour::Hex() const {
  return fmt::format("#{:02x}{:02x}{:02x}", std::lround(red), std::lround(green), std::lround(blue));
}

void Palette::Assign(const std::string& assignment) {
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) throw std::runtime_error("'" + assignment + "' is not name=colour");
  // Resolved before the name is stored, so "skin=skin+" lightens the colour known so far, own or
  // inherited.
  const Colour colour = Resolve(assignment.substr(equals + 1));
  colours_[assignment.substr(0, equals)] = colour;
}

Colour Palette::Resolve(const std::string& text) const {
  const size_t nameEnd = text.find_first_of("+-/");
  const size_t slash = text.find('/');
  Colour colour = Find(text.substr(0, nameEnd));
  for (size_t i = nameEnd; i < text.size() && i < slash; ++i) {
    colour = text[i] == '+' ? colour.Lighter() : colour.Darker();
  }
  if (slash != std::string::npos) colour.opacity *= Number(text.substr(slash + 1)) / 100;
  return colour;
}

Colour Palette::Find(const std::string& name) const {
  if (name.size() == 7 && name.front() == '#') {
    unsigned value = 0;
    // All six digits must be read; otherwise the text is looked up as a name.
    if (std::from_chars(&name[1], &name[7], value, 16).ptr == &name[7]) {
      const auto channel = [value](int shift) { return static_cast<double>((value >> shift) & 0xff); };
      return {channel(16), channel(8), channel(0)};
    }
  }
  if (const auto found = colours_.find(name); found != colours_.end()) return found->second;
  if (parent_ == nullptr) throw std::runtime_error("there is no colour '" + name + "'");
  return parent_->Find(name);
}

}  // namespace assets::figures
