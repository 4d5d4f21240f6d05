/*
 * Parses SVG templates into trees of pieces once, in the constructor, and expands a named one by
 * walking its tree. Parse and Define fill the map of templates; Include looks a name up and Run
 * appends its output, with the two calling each other for nested includes. Variables, gradients
 * and output are passed along by reference, and an include works on its own copy of the variables.
 * Expansion leaves the map and the palette untouched.
 */
#include "tools/assets/Templates.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "tools/assets/Job.hpp"

namespace assets {
namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// Parse takes a directive to have a body when its closing form is listed here too, so let,
// default, include and else stand alone.
constexpr std::array<std::string_view, 10> kDirectives{"let",  "default",  "include", "for", "if",
                                                       "else", "template", "/for",    "/if", "/template"};

/// The variable that grows by a character with each include; no expression can spell its name.
constexpr const char* kNesting = "include nesting";
// The 32nd nested include still runs and the 33rd throws, which ends a template that includes
// itself.
constexpr std::size_t kDeepestNesting = 32;

/// The directive that a text begins with, if any.
std::string_view DirectiveAt(std::string_view text) {
  // The search starts at index 2 so that the slash of a closing tag stays in the name: a closing
  // for tag gives "/for", while the slash that ends a lone else tag is cut off.
  const std::string_view name = text.substr(1, text.find_first_of(" \n/>", 2) - 1);
  return std::ranges::count(kDirectives, name) > 0 ? name : "";
}

/// Reads up to and including the ">" that ends the tag.
Attributes ReadAttributes(std::string_view& rest) {
  Attributes attributes;
  for (;;) {
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \n/")));
    if (rest.starts_with('>')) break;
    const std::size_t equals = rest.find("=\"");
    // A value runs to its next quote, so a slash or ">" inside it does not end the tag. A missing
    // equals sign is carried on as npos, and the next line throws for both cases.
    const std::size_t close = equals == rest.npos ? equals : rest.find('"', equals + 2);
    if (close == rest.npos) throw std::runtime_error("a tag is not closed");
    attributes.emplace_back(rest.substr(0, equals), rest.substr(equals + 2, close - equals - 2));
    rest.remove_prefix(close + 1);
  }
  rest.remove_prefix(1);
  return attributes;
}

std::string WithoutComments(std::string text) {
  for (std::size_t open = text.find("<!--"); open != text.npos; open = text.find("<!--", open)) {
    // With the opening at 5 and the end mark at 12, 10 characters go. For a comment that is never
    // closed the count overshoots, and erase stops at the end of the text.
    text.erase(open, std::min(text.find("-->", open), text.size()) + 3 - open);
  }
  return text;
}

}  // namespace

struct Templates::Piece {
  /// Empty for plain text.
  std::string directive, text;
  // Kept in written order: for, if and template read only the first one.
  Attributes attributes;
  Pieces body;
};

Templates::Templates(const std::filesystem::path& folder) {
  for (const auto& file : FilesIn(folder, ".svg")) {
    try {
      const std::string text = WithoutComments(ReadFile(file));
      std::string_view rest = text;
      Pieces pieces = Parse(rest, "");
      // A file that holds template tags is known only by the names of those, which Parse has
      // already defined; otherwise icons/sword.svg becomes "icons/sword".
      if (text.find("<template ") == text.npos) Define(file.lexically_relative(folder).replace_extension(), pieces);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
  }
  Gradients gradients;
  std::string ignored;
  // This has to follow the loop, since the palette may include any other template. Its variables
  // are kept and its output is dropped.
  if (templates_.contains("palette")) Include("palette", palette_, gradients, ignored);
}

Templates::~Templates() = default;

void Templates::Define(const std::string& name, Pieces pieces) {
  if (!templates_.emplace(name, std::make_shared<Pieces>(std::move(pieces))).second) {
    throw std::runtime_error(fmt::format("the template {} is defined twice", name));
  }
}

// Nested calls share the same view of the text, so when one returns, the caller goes on right
// behind the closing tag. Text and attributes are copied into the pieces, which may therefore
// outlive the file's text.
Templates::Pieces Templates::Parse(std::string_view& rest, std::string_view closing) {
  Pieces pieces;
  for (;;) {
    std::size_t at = rest.find('<');
    while (at != rest.npos && DirectiveAt(rest.substr(at)).empty()) at = rest.find('<', at + 1);
    pieces.push_back({.text = std::string(rest.substr(0, at))});
    if (at == rest.npos && !closing.empty()) throw std::runtime_error(fmt::format("<{}> is missing", closing));
    if (at == rest.npos) return pieces;

    Piece piece{.directive = std::string(DirectiveAt(rest.substr(at)))};
    rest.remove_prefix(at + 1 + piece.directive.size());
    piece.attributes = ReadAttributes(rest);
    // This comes before the check for strays, which would refuse every closing tag. At the top
    // level closing is empty and matches no directive.
    if (piece.directive == closing) return pieces;
    // Run reads the first attribute of for and if without a check, so a tag without attributes
    // must fail here.
    if (piece.directive.starts_with('/') || (piece.attributes.empty() && piece.directive != "else")) {
      throw std::runtime_error(fmt::format("a stray <{}>", piece.directive));
    }
    if (std::ranges::count(kDirectives, "/" + piece.directive) > 0) piece.body = Parse(rest, "/" + piece.directive);
    if (piece.directive == "template") {
      // Happens while parsing, so a template inside an if is defined whatever the condition, and
      // leaves no piece behind.
      Define(piece.attributes.front().second, std::move(piece.body));
    } else {
      pieces.push_back(std::move(piece));
    }
  }
}

void Templates::Include(const std::string& name, Variables& variables, Gradients& gradients, std::string& out) const {
  const auto found = templates_.find(name);
  if (found == templates_.end()) throw std::runtime_error("there is no template " + name);
  try {
    Run(*found->second, variables, gradients, out);
  } catch (const std::exception& error) {
    // Each level puts its name in front, so the message shows the chain of includes from the
    // outside in.
    throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
  }
}

void Templates::Run(const Pieces& pieces, Variables& variables, Gradients& gradients, std::string& out) const {
  for (const Piece& piece : pieces) Run(piece, variables, gradients, out);
}

void Templates::Run(const Piece& piece, Variables& variables, Gradients& gradients, std::string& out) const {
  const auto valueOf = [&](const std::string& text) { return Interpolate(text, variables, gradients); };
  if (piece.directive.empty()) {
    out += valueOf(piece.text);
  } else if (piece.directive == "let" || piece.directive == "default") {
    for (const auto& [name, text] : piece.attributes) {
      // Values are set one by one, so a later one in the same tag sees the earlier ones.
      if (piece.directive == "let" || !variables.contains(name)) variables[name] = valueOf(text);
    }
  } else if (piece.directive == "include") {
    Variables inner = variables;
    if ((inner[kNesting] += '.').size() > kDeepestNesting) throw std::runtime_error("a template includes itself");
    // The variables are inherited, but the transform must not be: the enclosing group already
    // applies it.
    inner["transform"] = "";
    // The values are worked out in the includer's scope, so they do not see each other.
    for (const auto& [name, text] : piece.attributes) inner[name] = valueOf(text);
    // A copy, because the included template may set its own transform, and the closing tag must
    // match the opening one.
    const std::string transform = inner["transform"];
    if (!transform.empty()) out += fmt::format(R"(<g transform="{}">)", transform);
    if (const std::string name = inner["src"]; !name.empty()) Include(name, inner, gradients, out);
    if (!transform.empty()) out += "</g>";
  } else if (piece.directive == "for") {
    const auto& [name, text] = piece.attributes.front();
    const double count = ToNumber(valueOf(text));
    // The count is fixed before the first pass. A count of 2.5 gives passes 0, 1 and 2; zero or
    // less gives none.
    for (int i = 0; i < count; ++i) {
      variables[name] = std::to_string(i);
      Run(piece.body, variables, gradients, out);
    }
  } else if (piece.directive == "if") {
    bool running = IsTrue(Evaluate(piece.attributes.front().second, variables, gradients));
    for (const Piece& inner : piece.body) {
      // An else is a piece of the body that flips the state and prints nothing itself.
      if (inner.directive == "else") running = !running;
      if (running) Run(inner, variables, gradients, out);
    }
  }
}

std::string Templates::Expand(const std::string& name, Variables variables) const {
  // The size is read before the template runs, as the template may set w and h anew.
  const std::string root = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" stroke-linejoin="round" stroke-linecap="round")"
      R"( font-family="Noto Sans CJK TC" font-weight="bold" text-anchor="middle">)",
      variables["w"], variables["h"]);
  Gradients gradients;
  std::string body;
  Include(name, variables, gradients, body);
  return root + gradients.Definitions() + body + "</svg>";
}

}  // namespace assets
