/*
 * Reads part files into tables of colours, looks, mounts and parts, and builds a figure's shapes
 * from them. Load fills the tables; Dress then lets Choose gather an outfit from the description,
 * calls Draw for each chosen part and tilts the head last. Colours and used parts are kept as text
 * and looked up only in Draw, so one part can appear in many colours and may use a part that is
 * loaded later. Draw calls itself for parts within parts, with placements applied from the
 * innermost outwards.
 */
#include "tools/assets/figures/Wardrobe.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace assets::figures {
namespace {

constexpr int kDeepestUse = 8;
// Must hold the letters of Style and no others, because AddDrawing casts a letter that passed this
// test straight to the enum.
constexpr std::string_view kStyles = "SOFLTGV";
constexpr std::string_view kTilt = "tilt=";

constexpr Point kNeck{0, 60};
constexpr int kBackHairLayer = 16;
constexpr int kFirstHeadLayer = 34;
constexpr int kLastHeadLayer = 69;

// The layer alone decides what belongs to the head: a mounted part on one of these layers turns
// with it.
void TiltHead(std::vector<Shape>& shapes, double degrees) {
  const Point moved = Placement{.degrees = degrees}.Apply(kNeck);
  // A turn about the origin carries the neck away, and the shift brings it back: at 180 degrees
  // (0, 60) goes to (0, -60), so the shift is (0, 120).
  const Placement aboutNeck{{kNeck.x - moved.x, kNeck.y - moved.y}, 1, degrees};
  for (Shape& shape : shapes) {
    if (shape.layer == kBackHairLayer || (shape.layer >= kFirstHeadLayer && shape.layer <= kLastHeadLayer)) {
      shape.outline.Place(aboutNeck);
    }
  }
}

/// X, Y, and perhaps the scale and the turn.
Placement ReadPlacement(std::vector<double> values) {
  if (values.size() < 2) values.resize(2, 0);
  // A missing scale must become 1 before the padding with zeros, or "use" with only a position
  // would shrink its part to nothing.
  if (values.size() < 3) values.push_back(1);
  values.resize(4, 0);
  return {{values[0], values[1]}, values[2], values[3]};
}

/// The count, and perhaps the first angle and the step between two.
std::vector<Placement> Ring(const std::vector<double>& values) {
  const double first = values.size() > 1 ? values[1] : 0;
  // A count of 6 alone gives turns of 0, 60 and so on up to 300; "5 -40 20" gives a fan from -40
  // to 40. An empty list throws here, before the loop reads the count.
  const double step = values.size() > 2 ? values[2] : 360 / values.at(0);
  std::vector<Placement> placements;
  for (int i = 0; i < values[0]; ++i) placements.push_back({.degrees = first + step * i});
  return placements;
}

/// The count, the area (left, top, width, height) and the least and greatest scale.
std::vector<Placement> Scatter(const std::vector<double>& values) {
  // The engine's raw numbers are the same with every standard library; its distributions are not.
  std::mt19937 engine(static_cast<unsigned>(std::abs(values.at(0) * 31 + values.at(2))));
  const auto share = [&engine] { return static_cast<double>(engine() % 1000) / 1000; };
  std::vector<Placement> placements;
  for (int i = 0; i < values[0]; ++i) {
    // Each copy gets its own column, so that copies spread evenly: with 4 across a width of 100,
    // the second lies 25 to 50 from the left. The order of the draws, x, y, then scale, is part of
    // the pattern; changing it rearranges every scatter.
    const Point at{values[1] + values.at(3) * (i + share()) / values[0], values[2] + values.at(4) * share()};
    placements.push_back({at, std::lerp(values.at(5), values.at(6), share())});
  }
  return placements;
}

}  // namespace

void ForEachLine(const std::filesystem::path& file, const std::function<void(const Line&)>& read) {
  for (Line& line : ReadLines(file)) {
    // Only a word that is just "#" starts a comment; a colour such as "#ffcc00" is kept.
    line.words.erase(std::find(line.words.begin(), line.words.end(), "#"), line.words.end());
    try {
      read(line);
    } catch (const std::exception& error) {
      throw std::runtime_error(line.origin + ": " + error.what());
    }
  }
}

void Wardrobe::Load(const std::filesystem::path& file) {
  // The part and layer opened by one line hold for the lines after it. The pointer stays valid
  // while parts are added, since a map does not move its entries.
  Part* part = nullptr;
  int layer = 0;
  ForEachLine(file, [&](const Line& line) {
    const Words& words = line.words;
    const std::string& first = words.front();
    if (first == "colours") {
      // Each colour is resolved as it is read, so a name must be assigned before another colour
      // refers to it.
      for (size_t i = 1; i < words.size(); ++i) colours_.Assign(words[i]);
    } else if (first == "look") {
      const std::string& name = words.at(1);
      looks_[name].assign(words.begin() + 2, words.end());
    } else if (first == "mount") {
      const Placement placement{{Number(words.at(3)), Number(words.at(4))}, Number(words.at(5)), Number(words.at(6))};
      mounts_[words[1]] = {words[2], placement, static_cast<int>(Number(words.at(7)))};
    } else if (first == "part") {
      const auto [entry, added] = parts_.try_emplace(words.at(1));
      if (!added) throw std::runtime_error("there is already a part '" + words[1] + "'");
      part = &entry->second;
      layer = words.size() > 2 ? static_cast<int>(Number(words[2])) : 0;
    } else if (first == "layer") {
      layer = static_cast<int>(Number(words.at(1)));
    } else if (part == nullptr) {
      throw std::runtime_error("a shape stands outside any part");
    } else if (kStyles.find(first.front()) != std::string_view::npos) {
      // Style letters are capitals, which keeps them apart from the lower-case words that AddUse
      // knows.
      AddDrawing(*part, layer, words);
    } else {
      AddUse(*part, layer, words);
    }
  });
}

void Wardrobe::AddDrawing(Part& part, int layer, const Words& words) {
  const std::string& style = words.front();
  Drawing drawing{.colour = words.at(1)};
  drawing.shape.style = static_cast<Style>(style.front());
  drawing.shape.outline = Outline::Parse(std::span(words).subspan(2));
  // Between the letter and a closing "*" or "=" stands the width: "L2.5*" gives "2.5", while "S="
  // gives nothing and leaves 0.
  if (const std::string width = style.substr(1, style.find_first_of("*=") - 1); !width.empty()) {
    drawing.shape.width = Number(width);
  }
  if (style.ends_with('=')) drawing.shape.outline.MakeSymmetric();
  // The step takes a copy, so mirroring the drawing below leaves this one as it was.
  part.push_back({drawing, layer});
  if (style.ends_with('*')) {
    drawing.shape.outline.Place({.mirrored = true});
    part.push_back({drawing, layer});
  }
}

void Wardrobe::AddUse(Part& part, int layer, const Words& words) {
  Use use{.part = words.at(1)};
  std::vector<double> values;
  for (size_t i = 2; i < words.size(); ++i) {
    // Colours and numbers may be mixed; only the order among the numbers counts.
    if (words[i].find('=') == std::string::npos) {
      values.push_back(Number(words[i]));
    } else {
      use.colours.push_back(words[i]);
    }
  }
  const std::string& kind = words.front();
  if (kind == "ring") {
    use.placements = Ring(values);
  } else if (kind == "scatter") {
    use.placements = Scatter(values);
  } else if (kind == "use" || kind == "use*") {
    // "use*" gets the same placement twice, and only the last is mirrored.
    use.placements.assign(kind == "use" ? 1 : 2, ReadPlacement(values));
    use.placements.back().mirrored = kind == "use*";
  } else {
    throw std::runtime_error("'" + kind + "' begins no known line");
  }
  part.push_back({std::move(use), layer});
}

void Wardrobe::Choose(const Words& description, Outfit& outfit) const {
  for (const std::string& word : description) {
    // Tested first, because "tilt=5" would otherwise be taken for a colour.
    if (word.starts_with(kTilt)) {
      outfit.tilt = Number(word.substr(kTilt.size()));
    } else if (word.find('=') != std::string::npos) {
      outfit.palette.Assign(word);
    } else if (const size_t dot = word.find('.'); dot != std::string::npos) {
      // The name keeps its dot: "hair.long" stores ".long" under "hair", ready to be joined to a
      // family in Dress.
      outfit.parts[word.substr(0, dot)] = word.substr(dot);
    } else if (const auto look = looks_.find(word); look != looks_.end()) {
      // A look is spelled out in place, so words after it override its parts, colours and tilt.
      Choose(look->second, outfit);
    } else {
      throw std::runtime_error("there is no look '" + word + "'");
    }
  }
}

std::vector<Shape> Wardrobe::Dress(const Words& description) const {
  Outfit outfit{Palette(&colours_)};
  Choose(description, outfit);
  std::vector<Shape> shapes;
  for (const auto& [slot, name] : outfit.parts) {
    // Lets a description take off a part that a look put on.
    if (name == ".none") continue;
    const auto found = mounts_.find(slot);
    // An unmounted slot is its own family. With a mount from "hand" to "weapon", "hand.sword"
    // draws the part "weapon.sword".
    const Mount mount = found == mounts_.end() ? Mount{slot} : found->second;
    Draw({mount.family + name, {mount.placement}}, outfit.palette, mount.layer, 0, shapes);
  }
  // Tilting waits until every shape has its final layer and place.
  TiltHead(shapes, outfit.tilt);
  return shapes;
}

void Wardrobe::Draw(const Use& use, const Palette& palette, int layer, int depth, std::vector<Shape>& shapes) const {
  const auto part = parts_.find(use.part);
  if (part == parts_.end()) throw std::runtime_error("there is no part '" + use.part + "'");
  // The outermost part has depth 0, so nine nested parts pass and a tenth stops what could be an
  // endless loop.
  if (depth > kDeepestUse) throw std::runtime_error("the part '" + use.part + "' uses itself");
  // Colours given to a use hide the caller's for this part and the parts inside it, and end with
  // this call.
  Palette own(&palette);
  for (const std::string& assignment : use.colours) own.Assign(assignment);

  std::vector<Shape> drawn;
  for (const Step& step : part->second) {
    const int stepLayer = step.layer != 0 ? step.layer : layer;
    if (const auto* drawing = std::get_if<Drawing>(&step.action)) {
      drawn.push_back(drawing->shape);
      drawn.back().colour = own.Resolve(drawing->colour);
      drawn.back().layer = stepLayer;
    } else {
      Draw(std::get<Use>(step.action), own, stepLayer, depth + 1, drawn);
    }
  }
  for (const Placement& placement : use.placements) {
    for (const Shape& shape : drawn) {
      shapes.push_back(shape);
      shapes.back().outline.Place(placement);
      // Scales multiply through the levels: a line of width 4 placed at 0.5 inside a part placed
      // at 0.5 ends with width 1 and scale 0.25.
      shapes.back().width *= placement.scale;
      shapes.back().scale *= placement.scale;
    }
  }
}

}  // namespace assets::figures
