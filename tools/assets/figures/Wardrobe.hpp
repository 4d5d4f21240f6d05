// The parts, colours and ready-made looks that figures are put together from. art/README.md describes the files.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "tools/assets/Job.hpp"
#include "tools/assets/figures/Painter.hpp"

namespace assets::figures {

using Words = std::vector<std::string>;

/// Hands over the words of each line up to a lone "#". An error is thrown on with the line's origin.
void ForEachLine(const std::filesystem::path& file, const std::function<void(const Line&)>& read);

class Wardrobe {
 public:
  void Load(const std::filesystem::path& file);
  /// The shapes of a figure described by looks, parts and colours. A later part replaces an earlier one of its slot.
  std::vector<Shape> Dress(const Words& description) const;

 private:
  struct Drawing {
    Shape shape;
    std::string colour;
  };
  /// Another part, drawn once for each placement.
  struct Use {
    std::string part;
    std::vector<Placement> placements;
    Words colours;
  };
  struct Step {
    std::variant<Drawing, Use> action;
    /// 0 takes the layer of whatever uses the part.
    int layer = 0;
  };
  using Part = std::vector<Step>;
  /// A slot that shows a part of another family, such as a weapon in the hand.
  struct Mount {
    std::string family;
    Placement placement;
    int layer = 0;
  };
  struct Outfit {
    Palette palette;
    std::map<std::string, std::string> parts;
    double tilt = 0;
  };

  static void AddDrawing(Part& part, int layer, const Words& words);
  static void AddUse(Part& part, int layer, const Words& words);
  void Choose(const Words& description, Outfit& outfit) const;
  void Draw(const Use& use, const Palette& palette, int layer, int depth, std::vector<Shape>& shapes) const;

  Palette colours_;
  std::map<std::string, Words> looks_;
  std::map<std::string, Mount> mounts_;
  std::map<std::string, Part> parts_;
};

}  // namespace assets::figures
