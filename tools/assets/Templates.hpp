// SVG fragments with parameters, loops, conditions and includes, expanded into plain SVG.
#pragma once

#include <filesystem>
#include <memory>

#include "tools/assets/Expression.hpp"

namespace assets {

class Templates {
 public:
  /// Reads every template of a folder: a file under its path without ".svg", and each <template name="..."> in a file
  /// under that name.
  explicit Templates(const std::filesystem::path& folder);
  ~Templates();

  /// What the template "palette" sets, which every drawing starts with.
  const Variables& Palette() const { return palette_; }
  /// A whole SVG document, of the size of the variables w and h.
  std::string Expand(const std::string& name, Variables variables) const;

 private:
  struct Piece;
  using Pieces = std::vector<Piece>;

  Pieces Parse(std::string_view& rest, std::string_view closing);
  void Define(const std::string& name, Pieces pieces);
  void Include(const std::string& name, Variables& variables, Gradients& gradients, std::string& out) const;
  void Run(const Pieces& pieces, Variables& variables, Gradients& gradients, std::string& out) const;
  void Run(const Piece& piece, Variables& variables, Gradients& gradients, std::string& out) const;

  std::map<std::string, std::shared_ptr<Pieces>> templates_;
  Variables palette_;
};

}  // namespace assets
