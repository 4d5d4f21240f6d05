// The image tables: each line names a shipped file, the template that draws it, its size and its parameters.

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "tools/assets/Job.hpp"
#include "tools/assets/Templates.hpp"

namespace assets {
namespace {

// The release function is part of the type, so a pointer needs no deleter passed to it, and
// unique_ptr does not call it on null.
template <class Handle, auto kRelease>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(kRelease), kRelease>>;

struct Grid {
  int width = 0, height = 0, columns = 1, rows = 1;
};

void DrawFrame(cairo_t* cairo, const std::string& svg, const RsvgRectangle& cell) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  cairo_save(cairo);
  // Clipping keeps a drawing that exceeds its cell out of the neighbouring frames.
  cairo_rectangle(cairo, cell.x, cell.y, cell.width, cell.height);
  cairo_clip(cairo);
  if (handle) rsvg_handle_render_document(handle.get(), cairo, &cell, &error);
  cairo_restore(cairo);
  // One check serves both calls: if parsing fails, the handle is null, rendering is skipped and
  // the parser's error is still here.
  if (const Owned<GError, g_error_free> failure{error}) throw std::runtime_error(failure->message);
}

std::string DrawPng(const std::vector<std::string>& frames, Grid grid) {
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, grid.width * grid.columns, grid.height * grid.rows));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const double width = grid.width, height = grid.height;
  for (int i = 0; i < std::ssize(frames); ++i) {
    // Cells fill row by row: with 4 columns, frame 5 lands in column 1 of row 1.
    const int row = i / grid.columns;
    DrawFrame(cairo.get(), frames[i], {i % grid.columns * width, row * height, width, height});
  }
  std::string png;
  // cairo delivers the file in pieces. The lambda captures nothing so that it can be passed as a C
  // callback, and gets the string through the void pointer.
  const auto append = [](void* out, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), append, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

// Later settings replace earlier ones: first the palette, then n, w and h, then the line's own
// parameters from left to right.
Recipe Prepare(const Templates& templates, const Line& line, int number) {
  Variables variables = templates.Palette();
  Gradients none;
  const std::string& size = line.words[2];
  variables["n"] = std::to_string(number);
  // "64x32" gives 64 and 32. Without an 'x' both calls return the whole word, as npos + 1 is 0, so
  // "64" means a square.
  variables["w"] = size.substr(0, size.find('x'));
  variables["h"] = size.substr(size.find('x') + 1);
  for (std::size_t i = 3; i < line.words.size(); ++i) {
    const std::size_t equals = line.words[i].find('=');
    if (equals == std::string::npos) throw std::runtime_error("expected name=value, not " + line.words[i]);
    // The right side is evaluated before the assignment, so a parameter can use those to its left
    // and even its own former value, as in w={w*2}.
    variables[line.words[i].substr(0, equals)] = Interpolate(line.words[i].substr(equals + 1), variables, none);
  }
  const auto whole = [&](const char* name, int fallback) {
    // Fractions are cut off and anything below 1 is raised to 1, which also rules out a division
    // by zero below.
    return std::max(1, variables.contains(name) ? static_cast<int>(ToNumber(variables[name])) : fallback);
  };
  const int count = whole("frames", 1);
  const int columns = whole("columns", count);
  // Rows are rounded up: 10 frames in 4 columns need (10 + 3) / 4 = 3. Without "columns" all
  // frames share one row.
  const Grid grid{whole("w", 1), whole("h", 1), columns, whole("rows", (count + columns - 1) / columns)};

  std::vector<std::string> frames;
  for (int frame = 0; frame < count; ++frame) {
    variables["frame"] = std::to_string(frame);
    // The middle of the frame's share of time: four frames get 0.125, 0.375, 0.625 and 0.875.
    variables["t"] = fmt::format("{}", (frame + 0.5) / count);
    frames.push_back(templates.Expand(Interpolate(line.words[1], variables, none), variables));
  }
  // The expanded frames and their arrangement form the input. Drawing waits for the second member,
  // which owns copies because it outlives this call.
  return {fmt::format("{} {} {}", grid.columns, grid.rows, fmt::join(frames, "")),
          [frames, grid] { return DrawPng(frames, grid); }};
}

/// The values of n that "each=FIRST..LAST" asks for.
std::pair<int, int> Repeats(const Line& line) {
  for (const std::string& word : line.words) {
    if (!word.starts_with("each=")) continue;
    const std::size_t dots = word.find("..");
    if (dots == word.npos) throw std::runtime_error("expected each=FIRST..LAST");
    // stoi stops at the first dot, so "each=1..3" gives 1 and 3.
    return {std::stoi(word.substr(5)), std::stoi(word.substr(dots + 2))};
  }
  // Without "each" the line yields one job, with n = 0.
  return {0, 0};
}

void AddLine(const std::shared_ptr<const Templates>& templates, const std::string& folder, const Line& line,
             Jobs& jobs) {
  if (line.words.size() < 3) throw std::runtime_error("expected a file, a template and a size");
  const auto [first, last] = Repeats(line);
  // A LAST below FIRST adds no job.
  for (int n = first; n <= last; ++n) {
    Gradients none;
    // Only n is known to the file name. The job captures copies, as it runs after the line is
    // gone, and shares the templates.
    jobs.push_back({folder + Interpolate(line.words[0], {{"n", std::to_string(n)}}, none), line.origin,
                    [templates, line, n] { return Prepare(*templates, line, n); }});
  }
}

}  // namespace

std::string SvgToPng(const std::string& svg, int width, int height) { return DrawPng({svg}, {width, height}); }

void AddImageJobs(const std::filesystem::path& art, Jobs& jobs) {
  const auto templates = std::make_shared<const Templates>(art / "templates");
  for (const auto& table : FilesIn(art / "tables", ".txt")) {
    // A folder holds for the lines below it until the next one, and does not carry over into
    // another table.
    std::string folder;
    for (const Line& line : ReadLines(table)) {
      if (line.words.size() == 2 && line.words[0] == "folder") {
        folder = line.words[1];
        continue;
      }
      try {
        AddLine(templates, folder, line, jobs);
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", line.origin, error.what()));
      }
    }
  }
}

}  // namespace assets
