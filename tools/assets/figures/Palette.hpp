// Colours by name, and the tints and shades that give every figure the same light.
#pragma once

#include <map>
#include <string>

namespace assets::figures {

struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
  double opacity = 1;

  Colour Mixed(const Colour& other, double share) const;
  /// Towards a warm white.
  Colour Lighter() const;
  /// Towards violet, as shadows under the night sky are.
  Colour Darker() const;
  std::string Hex() const;
};

/// The colour of the bold line around every figure.
constexpr Colour kInk{34, 20, 52};

class Palette {
 public:
  /// A palette that falls back on another, which must outlive it.
  explicit Palette(const Palette* parent = nullptr) : parent_(parent) {}

  /// Takes "name=colour".
  void Assign(const std::string& assignment);
  /// Reads "#rrggbb" or a name, then any "+" (lighter) and "-" (darker), then perhaps "/percent" of opacity.
  Colour Resolve(const std::string& text) const;

 private:
  Colour Find(const std::string& name) const;

  const Palette* parent_;
  std::map<std::string, Colour> colours_;
};

}  // namespace assets::figures
