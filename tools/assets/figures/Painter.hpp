// Turns placed, coloured shapes into an SVG document, adding the shading and the bold outer line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/assets/figures/Outline.hpp"
#include "tools/assets/figures/Palette.hpp"

namespace assets::figures {

/// The values are the letters that begin a shape's line in a file of parts.
enum class Style : char {
  Shaded = 'S',
  Outlined = 'O',
  Flat = 'F',
  Line = 'L',
  Tube = 'T',
  Glow = 'G',
  Fade = 'V',
};

struct Shape {
  Style style = Style::Flat;
  Outline outline;
  Colour colour;
  /// Of a line or a tube.
  double width = 0;
  /// How much its part was enlarged; a small ornament gets a finer edge.
  double scale = 1;
  int layer = 0;
};

/// Which of a figure's layers a picture shows.
enum class Layers {
  All,
  /// The figure alone, fitted without its aura and sparkles, so that its picture's edges are the figure's.
  Figure,
  /// The aura and the sparkles alone, at the scale of the figure's own picture and centred on it.
  Aura,
};

struct Canvas {
  int width = 0;
  int height = 0;
  /// The area shown. Without one the figure is fitted in, stands on the bottom edge and has no card layers.
  std::optional<Bounds> view;
  double cornerRadius = 0;
  Layers layers = Layers::All;
  /// Of an aura: the size of the figure's own picture, which it lies behind.
  int figureWidth = 0, figureHeight = 0;
};

std::string Paint(std::vector<Shape> shapes, const Canvas& canvas);

}  // namespace assets::figures
