// The figure tables: each row describes a hero, monster, fate icon or battle background by its parts and colours.

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "tools/assets/figures/Wardrobe.hpp"

namespace assets {
namespace figures {
namespace {

/// One image made of each row; "{}" in its path stands for the row's name.
struct Output {
  Words line;
  Canvas canvas;
};

struct Library {
  Wardrobe wardrobe;
  /// Of all the parts, so that an unchanged figure is known without being put together.
  std::size_t digest = 0;
};

/// "output PATH WIDTH HEIGHT", perhaps followed by the view's left, top and width and the corner radius; or by
/// "figure" for the figure without its aura; or by "aura" and the width and height of the figure's own picture.
Output ReadOutput(const Words& words) {
  Output output{words, {static_cast<int>(Number(words.at(2))), static_cast<int>(Number(words.at(3)))}};
  if (words.size() > 4 && words[4] == "figure") {
    output.canvas.layers = Layers::Figure;
  } else if (words.size() > 4 && words[4] == "aura") {
    output.canvas.layers = Layers::Aura;
    output.canvas.figureWidth = static_cast<int>(Number(words.at(5)));
    output.canvas.figureHeight = static_cast<int>(Number(words.at(6)));
  } else if (words.size() > 4) {
    const Point corner{Number(words[4]), Number(words.at(5))};
    const double width = Number(words.at(6));
    const double height = width * output.canvas.height / output.canvas.width;
    output.canvas.view = Bounds{corner.x, corner.y, corner.x + width, corner.y + height};
    output.canvas.cornerRadius = Number(words.at(7));
  }
  return output;
}

Job FigureJob(const std::shared_ptr<const Library>& library, const Line& row, const Words& description,
              const Output& output) {
  const auto make = [library, description, canvas = output.canvas] {
    return SvgToPng(Paint(library->wardrobe.Dress(description), canvas), canvas.width, canvas.height);
  };
  const Recipe recipe{
      fmt::format("{} {} {}", library->digest, fmt::join(output.line, " "), fmt::join(description, " ")), make};
  return {fmt::format(fmt::runtime(output.line[1]), row.words.front()), row.origin, [recipe] { return recipe; }};
}

void AddTable(const std::filesystem::path& file, const std::shared_ptr<const Library>& library, Jobs& jobs) {
  std::vector<Output> outputs;
  bool outputsUsed = false;
  Words description;
  ForEachLine(file, [&](const Line& line) {
    const Words& words = line.words;
    if (words.front() == "output") {
      if (std::exchange(outputsUsed, false)) outputs.clear();
      outputs.push_back(ReadOutput(words));
      return;
    }
    const bool continues = words.at(1) == "^";
    if (!continues) description.clear();
    description.insert(description.end(), words.begin() + (continues ? 2 : 1), words.end());
    const bool hasAura = std::ranges::any_of(
        description, [](const std::string& word) { return word.starts_with("aura.") || word.starts_with("fx."); });
    for (const Output& output : outputs) {
      if (output.canvas.layers != Layers::Aura || hasAura)
        jobs.push_back(FigureJob(library, line, description, output));
    }
    outputsUsed = true;
  });
}

}  // namespace
}  // namespace figures

void AddFigureJobs(const std::filesystem::path& art, Jobs& jobs) {
  const auto library = std::make_shared<figures::Library>();
  std::string sources;
  for (const auto& file : FilesIn(art / "figures", ".parts")) {
    library->wardrobe.Load(file);
    sources += ReadFile(file);
  }
  library->digest = std::hash<std::string>()(sources);
  for (const auto& table : FilesIn(art / "figures", ".figures")) figures::AddTable(table, library, jobs);
}

}  // namespace assets
