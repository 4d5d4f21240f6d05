// The expressions that stand between braces in templates and tables. The language is described in art/README.md.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

/// Every value is text; arithmetic reads it as a number.
using Variables = std::map<std::string, std::string, std::less<>>;

/// The gradients that a drawing's expressions have asked for.
class Gradients {
 public:
  /// Answers the paint that refers to the gradient.
  std::string Add(std::string_view element, std::string_view geometry, const std::vector<std::string>& stops);
  std::string Definitions() const;

 private:
  std::map<std::string, std::size_t> ids_;
};

double ToNumber(std::string_view text);
std::string Evaluate(std::string_view expression, const Variables& variables, Gradients& gradients);
/// Replaces every "{expression}".
std::string Interpolate(std::string_view text, const Variables& variables, Gradients& gradients);
bool IsTrue(std::string_view value);

}  // namespace assets
