/*
 * Paints a list of shapes as one SVG document. Paint drops the shapes that do not belong, sorts
 * the rest by layer, picks the view and writes each outline once as a path named by its index. The
 * drawing helpers then refer to those paths, so the list must not change once the paths are
 * written. Layer numbers decide what a shape belongs to, and its style decides how it is drawn.
 */
#include "tools/assets/figures/Painter.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace assets::figures {
namespace {

// The layers form bands: below 3 and from 90 on the card, 3 to 9 the aura, 10 to 79 the figure, 80
// to 89 the sparkles, which go with the aura.
constexpr int kFirstAuraLayer = 3;
constexpr int kFirstBodyLayer = 10;
constexpr int kFirstSparkleLayer = 80;
constexpr int kFirstFrameLayer = 90;

constexpr double kInnerLine = 3.2;
constexpr double kFullEdgeScale = 0.55;
// A stroke is centred on its path, so 5.5 of this shows outside the shape. The fit margin of 8
// leaves room for it.
constexpr double kOuterLine = 11;
constexpr double kFitMargin = 8;
/// Keeps a plain first form from being drawn larger than its winged last one.
constexpr double kLargestFit = 1.06;

// Shapes in these layers are painted only when the canvas has a fixed view.
bool IsCard(const Shape& shape) { return shape.layer < kFirstAuraLayer || shape.layer >= kFirstFrameLayer; }

bool InFigure(const Shape& shape) { return shape.layer >= kFirstBodyLayer && shape.layer < kFirstSparkleLayer; }

// Decides which shapes get the outer line; lines, glows, fades and flat shapes go without.
bool IsBody(const Shape& shape) {
  const bool solid = shape.style == Style::Shaded || shape.style == Style::Outlined || shape.style == Style::Tube;
  return solid && shape.layer >= kFirstBodyLayer && shape.layer < kFirstSparkleLayer;
}

Bounds FittedView(const std::vector<Shape>& shapes, const Canvas& canvas) {
  // Starts inside out, so the first point included sets all four sides.
  Bounds figure;
  for (const Shape& shape : shapes) {
    if (canvas.layers == Layers::Figure && !InFigure(shape)) continue;
    Bounds own;
    shape.outline.Measure(own);
    // A glow has faded to nothing at its rim and needs no margin.
    const double margin = shape.style == Style::Glow ? 0 : kFitMargin + shape.width / 2;
    figure.Include({own.left - margin, own.top - margin});
    figure.Include({own.right + margin, own.bottom + margin});
  }
  // In pixels per unit; the tighter direction wins.
  const double scale = std::min({canvas.width / figure.Width(), canvas.height / figure.Height(), kLargestFit});
  const double half = canvas.width / scale / 2;
  // The head stays in the middle unless a weapon or a tail needs the room.
  const double middle = std::min(std::max(0.0, figure.right - half), figure.left + half);
  // The figure stands on the lower edge and spare height goes above it. With half = 100, a figure
  // from -30 to 70 keeps its middle at 0, while one from -30 to 130 moves it to 30.
  return {middle - half, figure.bottom - canvas.height / scale, middle + half, figure.bottom};
}

std::string Fill(size_t id, const Colour& colour) {
  return fmt::format(R"(<use href="#p{}" fill="{}" fill-opacity="{}"/>)", id, colour.Hex(), colour.opacity);
}

std::string Stroke(size_t id, const Colour& colour, double width) {
  return fmt::format(R"(<use href="#p{}" stroke="{}" stroke-opacity="{}" stroke-width="{:.1f}"/>)", id, colour.Hex(),
                     colour.opacity, width);
}

std::string Edge(size_t id, const Shape& shape, double width) {
  return Stroke(id, shape.colour.Mixed(kInk, 0.8), width);
}

/// The lit colour is the shape itself, moved towards the light, which leaves a crescent of shadow.
std::string Shade(size_t id, const Shape& shape) {
  // The offset is 11 percent of the size but at most 7, so large shapes keep a narrow shadow: a
  // width of 40 moves by 4.4, a width of 100 by 7. The clip path keeps the moved copy inside the
  // shape.
  Bounds bounds;
  shape.outline.Measure(bounds);
  return Fill(id, shape.colour.Darker().Mixed(shape.colour, 0.2)) +
         fmt::format(R"svg(<linearGradient id="g{0}" x2=".3" y2="1"><stop stop-color="{1}"/>)svg"
                     R"svg(<stop offset=".6" stop-color="{2}"/></linearGradient>)svg"
                     R"svg(<clipPath id="c{0}"><use href="#p{0}"/></clipPath><g clip-path="url(#c{0})">)svg"
                     R"svg(<use href="#p{0}" x="{3:.1f}" y="{4:.1f}" fill="url(#g{0})"/></g>)svg",
                     id, shape.colour.Mixed(shape.colour.Lighter(), 0.8).Hex(), shape.colour.Hex(),
                     -std::min(bounds.Width() * 0.11, 7.0), -std::min(bounds.Height() * 0.11, 7.0));
}

// Runs from the shape's own opacity to none. An empty direction leaves a radial gradient at its
// default, from the centre outwards; the one given for Fade runs from top to bottom.
std::string Vanishing(size_t id, const Colour& colour, std::string_view gradient, std::string_view direction) {
  return fmt::format(R"svg(<{1} id="g{0}" {2}><stop stop-color="{3}" stop-opacity="{4}"/>)svg"
                     R"svg(<stop offset="1" stop-color="{3}" stop-opacity="0"/></{1}>)svg"
                     R"svg(<use href="#p{0}" fill="url(#g{0})"/>)svg",
                     id, gradient, direction, colour.Hex(), colour.opacity);
}

std::string Draw(size_t id, const Shape& shape) {
  // Small parts get thinner edges: from a scale of 0.55 up the line is 3.2 wide, at 0.275 it is
  // 1.6.
  const double edge = kInnerLine * std::min(1.0, shape.scale / kFullEdgeScale);
  switch (shape.style) {
    case Style::Shaded:
      return Shade(id, shape) + Edge(id, shape, edge);
    case Style::Outlined:
      return Fill(id, shape.colour) + Edge(id, shape, edge);
    case Style::Line:
      return Stroke(id, shape.colour, shape.width);
    case Style::Tube:
      // Three strokes on one path, widest first, as each covers the middle of the one before. At
      // full edge a width of 10 gives 16.4, 10 and 3.5.
      return Edge(id, shape, shape.width + 2 * edge) + Stroke(id, shape.colour, shape.width) +
             Stroke(id, shape.colour.Mixed(shape.colour.Lighter(), 0.6), shape.width * 0.35);
    case Style::Glow:
      return Vanishing(id, shape.colour, "radialGradient", "");
    case Style::Fade:
      return Vanishing(id, shape.colour, "linearGradient", R"(x2="0" y2="1")");
    case Style::Flat:
      break;
  }
  return Fill(id, shape.colour);
}

std::string OuterLine(const std::vector<Shape>& shapes) {
  std::string svg;
  for (size_t id = 0; id < shapes.size(); ++id) {
    // The shape's own stroke width is added so that the line also shows around a tube.
    if (IsBody(shapes[id])) svg += Stroke(id, kInk, shapes[id].width + kOuterLine);
  }
  return svg;
}

/// The same scale as the figure's picture, around the same centre.
Bounds AuraView(const std::vector<Shape>& shapes, const Canvas& canvas) {
  const Canvas picture{.width = canvas.figureWidth, .height = canvas.figureHeight, .layers = Layers::Figure};
  const Bounds figure = FittedView(shapes, picture);
  // A figure picture 200 pixels wide that shows 100 units gives 0.5, so an aura 300 pixels wide
  // covers 150 units and the two pictures line up.
  const double unitsPerPixel = figure.Width() / picture.width;
  const Point centre{(figure.left + figure.right) / 2, (figure.top + figure.bottom) / 2};
  const Point half{canvas.width * unitsPerPixel / 2, canvas.height * unitsPerPixel / 2};
  return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

Bounds ViewOf(const std::vector<Shape>& shapes, const Canvas& canvas) {
  // A fixed view wins over any fitting, whatever the layers.
  if (canvas.view) return *canvas.view;
  return canvas.layers == Layers::Aura ? AuraView(shapes, canvas) : FittedView(shapes, canvas);
}

}  // namespace

std::string Paint(std::vector<Shape> shapes, const Canvas& canvas) {
  // Has to come before the view is chosen, or backdrop and frame would count towards the fit.
  if (!canvas.view) std::erase_if(shapes, IsCard);
  // Stable, so shapes of the same layer keep their given order and the later one lies on top.
  std::stable_sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) { return a.layer < b.layer; });
  // Has to come before the next two steps: the aura's view is measured from the figure's shapes,
  // which are then removed.
  const Bounds view = ViewOf(shapes, canvas);
  if (canvas.layers == Layers::Figure) std::erase_if(shapes, [](const Shape& shape) { return !InFigure(shape); });
  if (canvas.layers == Layers::Aura) std::erase_if(shapes, InFigure);

  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="{2:.1f} {3:.1f} {4:.1f} {5:.1f}">)"
      R"(<defs><clipPath id="card"><rect x="{2:.1f}" y="{3:.1f}" width="{4:.1f}" height="{5:.1f}" rx="{6}"/></clipPath>)",
      canvas.width, canvas.height, view.left, view.top, view.Width(), view.Height(), canvas.cornerRadius);
  for (size_t id = 0; id < shapes.size(); ++id) {
    svg += fmt::format(R"(<path id="p{}" d="{}"/>)", id, shapes[id].outline.PathData());
  }
  svg += R"svg(</defs><g clip-path="url(#card)" fill="none" stroke-linejoin="round" stroke-linecap="round">)svg";
  bool lined = false;
  for (size_t id = 0; id < shapes.size(); ++id) {
    if (!lined && shapes[id].layer >= kFirstBodyLayer) {
      // All outer lines go beneath the first body shape and above the aura. The bodies then cover
      // the inner parts, which leaves one line around the whole figure instead of one around each
      // part.
      svg += OuterLine(shapes);
      lined = true;
    }
    svg += Draw(id, shapes[id]);
  }
  return svg + "</g></svg>";
}

}  // namespace assets::figures
