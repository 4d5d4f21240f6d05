/*
 * Evaluates expressions by recursive descent without building a tree: each parser method consumes
 * its part of the text and returns the value at once, as a string. Interpolate cuts out the braces
 * and passes their content through Evaluate to a Parser, which hands operators to Apply and
 * functions to Call. Numbers turn into text between steps, so intermediate results are rounded
 * too. Gradient functions return only a reference and leave the definition in the caller's
 * Gradients, so Definitions must be called after the last expression.
 */
#include "tools/assets/Expression.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

namespace assets {
namespace {

using Arguments = std::vector<std::string>;
using Rgba = std::array<double, 4>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::string FromNumber(double number) {
  if (!std::isfinite(number)) throw std::runtime_error("an expression has no finite value");
  return fmt::format("{}", std::round(number * 1e5) / 1e5 + 0.0);
}

// Channels run from 0 to 255, alpha last: "#f80" becomes "ff8800", then "ff8800ff", then 255, 136,
// 0, 255.
Rgba ToColour(std::string_view text) {
  std::string digits(text.substr(std::min<std::size_t>(1, text.size())));
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  if (!text.starts_with('#') || digits.size() != 8) throw std::runtime_error(fmt::format("'{}' is no colour", text));
  Rgba colour{};
  for (std::size_t i = 0; i < colour.size(); ++i) colour[i] = std::stoi(digits.substr(2 * i, 2), nullptr, 16);
  return colour;
}

std::string FromColour(const Rgba& colour) {
  std::string text = "#";
  for (const double channel : colour) text += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 255.0)));
  // There are nine characters here, so a final "ff" can only be an opaque alpha.
  return text.ends_with("ff") ? text.substr(0, 7) : text;
}

// Alpha is mixed as well. A share outside 0 to 1 overshoots and is clamped by FromColour.
std::string Mix(std::string_view from, std::string_view to, double share) {
  Rgba colour = ToColour(from);
  const Rgba other = ToColour(to);
  for (std::size_t i = 0; i < colour.size(); ++i) colour[i] = std::lerp(colour[i], other[i], share);
  return FromColour(colour);
}

std::string WithAlpha(std::string_view text, double alpha) {
  Rgba colour = ToColour(text);
  colour[3] = 255 * alpha;
  return FromColour(colour);
}

// Depends on the seeds alone, so rand repeats its answer for the same arguments. The commas keep
// the seeds 1, 23 apart from 12, 3.
double Noise(const Arguments& seeds) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char c : fmt::format("{};", fmt::join(seeds, ","))) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x9e3779b97f4a7c15;
    hash ^= hash >> 29;
  }
  return static_cast<double>(hash >> 11) * 0x1.0p-53;
}

// Corners alternate between the two radii, clockwise from the top, as y grows downwards in SVG.
// Five tips give ten corners, 36 degrees apart.
std::string StarPoints(double tips, double outer, double inner) {
  std::string points;
  for (int i = 0; i < 2 * tips; ++i) {
    const double angle = i * std::numbers::pi / tips, radius = i % 2 == 0 ? outer : inner;
    points += fmt::format("{:.2f},{:.2f} ", radius * std::sin(angle), -radius * std::cos(angle));
  }
  return points;
}

std::string Call(std::string_view name, const Arguments& arguments, Gradients& gradients) {
  const auto text = [&](std::size_t i) -> const std::string& {
    if (i >= arguments.size()) throw std::runtime_error(fmt::format("{} needs more arguments", name));
    return arguments[i];
  };
  const auto n = [&](std::size_t i) { return ToNumber(text(i)); };
  if (name == "sin") return FromNumber(std::sin(n(0) * kRadiansPerDegree));
  if (name == "cos") return FromNumber(std::cos(n(0) * kRadiansPerDegree));
  if (name == "abs") return FromNumber(std::abs(n(0)));
  if (name == "floor") return FromNumber(std::floor(n(0)));
  if (name == "frac") return FromNumber(n(0) - std::floor(n(0)));
  if (name == "pow") return FromNumber(std::pow(n(0), n(1)));
  if (name == "min") return FromNumber(std::min(n(0), n(1)));
  if (name == "max") return FromNumber(std::max(n(0), n(1)));
  if (name == "clamp") return FromNumber(std::min(std::max(n(0), n(1)), n(2)));
  if (name == "lerp") return FromNumber(std::lerp(n(0), n(1), n(2)));
  // ramp(5, 2, 6) is 0.75; with the ends swapped it falls and gives 0.25.
  if (name == "ramp") return FromNumber(std::clamp((n(0) - n(1)) / (n(2) - n(1)), 0.0, 1.0));
  if (name == "ease") return FromNumber(1 - std::pow(1 - n(0), 3));
  if (name == "rand") return FromNumber(Noise(arguments));
  // The index wraps round: pick(4, 'a', 'b', 'c') takes 4 % 3 = 1 and answers 'b'. A negative
  // index counts as 0. The inner maximum avoids a modulo by zero when there is nothing to pick
  // from, which text then reports.
  if (name == "pick")
    return text(1 + static_cast<std::size_t>(std::max(0.0, n(0))) % std::max<std::size_t>(1, arguments.size() - 1));
  if (name == "pad") return fmt::format("{:0>{}}", text(0), static_cast<int>(n(1)));
  if (name == "star") return StarPoints(n(0), n(1), n(2));
  if (name == "mix") return Mix(text(0), text(1), n(2));
  if (name == "light") return Mix(text(0), "#fff", n(1));
  if (name == "dark") return Mix(text(0), "#000", n(1));
  if (name == "alpha") return WithAlpha(text(0), n(1));
  // SVG's default runs from left to right; x2=0 with y2=1 turns that downwards, and y2=1 alone
  // makes it diagonal.
  if (name == "vgrad") return gradients.Add("linearGradient", R"(x2="0" y2="1")", arguments);
  if (name == "hgrad") return gradients.Add("linearGradient", "", arguments);
  if (name == "dgrad") return gradients.Add("linearGradient", R"(y2="1")", arguments);
  if (name == "rgrad") return gradients.Add("radialGradient", "", arguments);
  if (name == "sphere") return gradients.Add("radialGradient", R"(cx=".38" cy=".3" r=".75")", arguments);
  if (name == "glow") {
    return gradients.Add("radialGradient", "", {text(0), WithAlpha(text(0), 0.4) + "@0.45", WithAlpha(text(0), 0)});
  }
  throw std::runtime_error(fmt::format("unknown function {}", name));
}

// Both sides are evaluated already, so "and" and "or" do not skip an error on the right. Equality
// compares text: a variable holding "1.0" differs from 1 until arithmetic rewrites it as "1".
std::string Apply(std::string_view sign, const std::string& left, const std::string& right) {
  if (sign == "==" || sign == "!=") return FromNumber((left == right) == (sign == "=="));
  if (sign == "and") return FromNumber(IsTrue(left) && IsTrue(right));
  if (sign == "or") return FromNumber(IsTrue(left) || IsTrue(right));
  const double a = ToNumber(left), b = ToNumber(right);
  if (sign[0] == '<') return FromNumber(sign == "<" ? a < b : a <= b);
  if (sign[0] == '>') return FromNumber(sign == ">" ? a > b : a >= b);
  if (sign == "+" || sign == "-") return FromNumber(sign == "+" ? a + b : a - b);
  // The remainder takes the divisor's sign, so -1 % 4 is 3. Dividing by zero gives an infinity or
  // NaN, which FromNumber rejects.
  return FromNumber(sign == "*" ? a * b : sign == "/" ? a / b : a - b * std::floor(a / b));
}

class Parser {
 public:
  Parser(std::string_view text, const Variables& variables, Gradients& gradients)
      : rest_(text), variables_(variables), gradients_(gradients) {}

  std::string Whole() {
    std::string value = Choice();
    // Taking the empty sign skips trailing blanks, so that only real leftovers are an error.
    if (Take(""); !rest_.empty()) throw std::runtime_error(fmt::format("unexpected '{}'", rest_));
    return value;
  }

 private:
  // Skips blanks even when the sign does not follow. If only blanks are left, the search gives
  // npos, which the minimum cuts to the remaining length.
  bool Take(std::string_view sign) {
    rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" \n")));
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  void Expect(std::string_view sign) {
    if (!Take(sign)) throw std::runtime_error(fmt::format("expected '{}'", sign));
  }

  // Both branches are evaluated while they are parsed, so an error in the one not chosen still
  // ends the evaluation, and its gradients are still recorded.
  std::string Choice() {
    std::string value = Binary(0);
    if (!Take("?")) return value;
    std::string yes = Choice();
    Expect(":");
    std::string no = Choice();
    return IsTrue(value) ? yes : no;
  }

  // Higher levels bind tighter. The loop groups to the left, so 10 - 4 - 3 becomes 6 - 3.
  std::string Binary(std::size_t level) {
    // Take matches prefixes, so "<=" must stand before "<", or its "=" would be left over.
    constexpr std::array<std::array<std::string_view, 6>, 5> kSigns{
        {{"or"}, {"and"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}}};
    if (level == kSigns.size()) return Operand();
    std::string value = Binary(level + 1);
    for (;;) {
      // The search consumes the sign it finds. Empty signs pad the shorter rows and must be passed
      // over, since Take accepts them every time.
      const auto sign = std::ranges::find_if(kSigns[level], [&](auto each) { return !each.empty() && Take(each); });
      if (sign == kSigns[level].end()) return value;
      value = Apply(*sign, value, Binary(level + 1));
    }
  }

  std::string Operand() {
    if (Take("-")) return FromNumber(-ToNumber(Operand()));
    if (Take("!")) return FromNumber(!IsTrue(Operand()));
    if (Take("(")) {
      std::string value = Choice();
      Expect(")");
      return value;
    }
    const bool quoted = Take("'");
    const auto end = std::ranges::find_if(rest_, [&](unsigned char c) {
      return quoted ? c == '\'' : !std::isalnum(c) && c != '_' && c != '.' && c != '#' && c != '@';
    });
    const std::string word(rest_.begin(), end);
    rest_.remove_prefix(word.size());
    if (quoted) Expect("'");
    // Quoted text and colours keep their spelling, whereas a bare 007 becomes "7".
    if (quoted || word.starts_with('#')) return word;
    if (word.empty() || std::isdigit(word[0]) || word[0] == '.') return FromNumber(ToNumber(word));
    if (Take("(")) return Call(word, ArgumentList(), gradients_);
    const auto variable = variables_.find(word);
    if (variable == variables_.end()) throw std::runtime_error("unknown name " + word);
    return variable->second;
  }

  // The opening parenthesis is already taken. At least one argument is required, as Choice fails
  // on an immediate ")".
  Arguments ArgumentList() {
    Arguments arguments{Choice()};
    while (Take(",")) arguments.push_back(Choice());
    Expect(")");
    return arguments;
  }

  std::string_view rest_;
  const Variables& variables_;
  Gradients& gradients_;
};

}  // namespace

// The definition, with ID as a placeholder, is the key, so equal gradients share a number: the
// first one answers "url(#_0)" however often it is asked for. emplace leaves an existing entry
// alone.
std::string Gradients::Add(std::string_view element, std::string_view geometry, const Arguments& stops) {
  std::string definition = fmt::format("<{} ID {}>", element, geometry);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const std::size_t at = stops[i].find('@');
    // Three stops without '@' lie at 0, 0.5 and 1. The maximum prevents 0 / 0 for a single stop.
    const double even = static_cast<double>(i) / std::max(1.0, static_cast<double>(stops.size()) - 1);
    // Reading and rewriting the colour gives "#fff" and "#ffffff" the same definition.
    definition += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                              at == std::string::npos ? FromNumber(even) : stops[i].substr(at + 1),
                              FromColour(ToColour(stops[i].substr(0, at))));
  }
  return fmt::format("url(#_{})", ids_.emplace(fmt::format("{}</{}>", definition, element), ids_.size()).first->second);
}

std::string Gradients::Definitions() const {
  std::string all;
  for (const auto& [definition, id] : ids_) {
    // The first "ID" is the placeholder behind the element's name. The underscore is there because
    // an XML id cannot begin with a digit.
    all += std::string(definition).replace(definition.find("ID"), 2, fmt::format(R"(id="_{}")", id));
  }
  return "<defs>" + all + "</defs>";
}

// The whole text must be one number; empty text, blanks around it and a leading plus are errors.
double ToNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error(fmt::format("'{}' is no number", text));
  }
  return number;
}

// Only empty text and exactly "0" are false, so the text "0.0" is true.
bool IsTrue(std::string_view value) { return !value.empty() && value != "0"; }

std::string Evaluate(std::string_view expression, const Variables& variables, Gradients& gradients) {
  try {
    return Parser(expression, variables, gradients).Whole();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{} in {{{}}}", error.what(), expression));
  }
}

std::string Interpolate(std::string_view text, const Variables& variables, Gradients& gradients) {
  std::string result;
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    // The first closing brace ends the expression, even inside quotes. Values are not scanned
    // again, so braces in them stay.
    const std::size_t close = text.find('}', open);
    if (close == text.npos) throw std::runtime_error("a brace is not closed");
    result += text.substr(0, open);
    result += Evaluate(text.substr(open + 1, close - open - 1), variables, gradients);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace assets
