/*
 * Turns words into runs of cubic curves that can be placed, mirrored, measured and written as SVG
 * path data. Parse collects a command and its numbers, and Add checks the count and appends the
 * points. Lines, quadratics, boxes, ovals and stars all become cubics, so the later steps handle
 * one kind of curve. Every run therefore holds one start point plus three points a curve, which
 * Measure and PathData rely on.
 */
#include "tools/assets/figures/Outline.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assets::figures {
namespace {

/// How far a control point lies along the tangent for a cubic to pass as a quarter circle.
constexpr double kQuarterArc = 0.5523;
// Bounds come from points at each quarter of a curve, so they are close but not exact: a bulge
// between two samples may reach slightly further.
constexpr int kSamplesPerCurve = 4;

Point Between(Point from, Point to, double share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

// Takes four points from p on and halves the problem by repeated interpolation: four points give
// three, then two, then the one on the curve.
Point OnCurve(const Point* p, double share) {
  const Point middle = Between(p[1], p[2], share);
  return Between(Between(Between(p[0], p[1], share), middle, share), Between(middle, Between(p[2], p[3], share), share),
                 share);
}

void AppendCoordinate(std::string& text, double value) {
  char digits[32];
  // to_chars writes no terminator, so the end pointer it returns sets the length. 12.34 becomes
  // "12.3 ".
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1).ptr);
  text += ' ';
}

}  // namespace

double Number(const std::string& word) {
  double value = 0;
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, value);
  // from_chars stops quietly at the first character it cannot use; without the test of the end,
  // "12px" would pass as 12.
  if (error != std::errc() || end != last) throw std::runtime_error("'" + word + "' is not a number");
  return value;
}

Point Placement::Apply(Point point) const {
  const double radians = degrees * std::numbers::pi / 180;
  const double cosine = std::cos(radians) * scale;
  const double sine = std::sin(radians) * scale;
  const double x = at.x + point.x * cosine - point.y * sine;
  // The flip is about x = 0 and comes after the move, so the position changes sides too: a point
  // at 2 moved by 10 lands on -12.
  return {mirrored ? -x : x, at.y + point.x * sine + point.y * cosine};
}

void Bounds::Include(Point point) {
  left = std::min(left, point.x);
  top = std::min(top, point.y);
  right = std::max(right, point.x);
  bottom = std::max(bottom, point.y);
}

Outline Outline::Parse(std::span<const std::string> words) {
  Outline outline;
  char command = 0;
  std::vector<double> values;
  for (const std::string& word : words) {
    if (!std::isalpha(static_cast<unsigned char>(word.front()))) {
      values.push_back(Number(word));
      continue;
    }
    if (command != 0) outline.Add(command, values);
    command = word.front();
    values.clear();
    // An upper-case command may carry its first number, as in "M10". Lower-case words such as
    // "oval" count by their first letter alone.
    if (std::isupper(static_cast<unsigned char>(command)) && word.size() > 1) values.push_back(Number(word.substr(1)));
  }
  // No further command follows to flush the last one. Without any words the command is still 0,
  // which Add refuses.
  outline.Add(command, values);
  return outline;
}

void Outline::Add(char command, std::span<const double> v) {
  const size_t count = v.size();
  const bool started = !runs_.empty();
  if (command == 'o' && (count == 3 || count == 4)) {
    // With three numbers the last is also the third, so both radii are equal.
    AddOval({v[0], v[1]}, v[2], v.back());
  } else if (command == 's' && count == 5) {
    AddStar({v[0], v[1]}, v[2], v[3], static_cast<int>(v[4]));
  } else if (command == 'b' && count == 4) {
    runs_.push_back({{{v[0], v[1]}}, true});
    // Three lines are enough, since the closed flag supplies the fourth side.
    for (Point corner : {Point{v[0] + v[2], v[1]}, {v[0] + v[2], v[1] + v[3]}, {v[0], v[1] + v[3]}}) LineTo(corner);
  } else if (command == 'M' && count == 2) {
    runs_.push_back({{{v[0], v[1]}}});
  } else if (command == 'L' && started && count % 2 == 0) {
    for (size_t i = 0; i < count; i += 2) LineTo({v[i], v[i + 1]});
  } else if (command == 'Q' && started && count % 4 == 0) {
    auto& points = runs_.back().points;
    for (size_t i = 0; i < count; i += 4) {
      const Point control{v[i], v[i + 1]};
      const Point end{v[i + 2], v[i + 3]};
      // A cubic matches a quadratic when its controls lie two thirds of the way from each end to
      // the single control: 0, 3, 6 becomes 0, 2, 4, 6.
      points.insert(points.end(), {Between(points.back(), control, 2.0 / 3), Between(end, control, 2.0 / 3), end});
    }
  } else if (command == 'C' && started && count % 6 == 0) {
    for (size_t i = 0; i < count; i += 2) runs_.back().points.push_back({v[i], v[i + 1]});
  } else if (command == 'Z' && started && count == 0) {
    runs_.back().closed = true;
  } else {
    throw std::runtime_error("an outline has an unknown command or a wrong count of numbers");
  }
}

void Outline::LineTo(Point end) {
  auto& points = runs_.back().points;
  // Controls at the thirds keep the cubic straight. The new points are worked out before insert
  // changes the vector.
  points.insert(points.end(), {Between(points.back(), end, 1.0 / 3), Between(points.back(), end, 2.0 / 3), end});
}

void Outline::AddOval(Point centre, double radiusX, double radiusY) {
  Run run{{{centre.x + radiusX, centre.y}}, true};
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (Point unit : {Point{1, kQuarterArc}, {kQuarterArc, 1}, {0, 1}}) {
      // The radii are applied after the turn; applied before, they would swap on every other
      // quarter.
      const Point turned = Placement{.degrees = 90.0 * quarter}.Apply(unit);
      run.points.push_back({centre.x + turned.x * radiusX, centre.y + turned.y * radiusY});
    }
  }
  runs_.push_back(std::move(run));
}

void Outline::AddStar(Point centre, double outer, double inner, int points) {
  runs_.push_back({{{centre.x, centre.y - outer}}, true});
  for (int corner = 1; corner < 2 * points; ++corner) {
    // Corners alternate between the radii, clockwise from the top. Five points give steps of 36
    // degrees: inner at 36, outer at 72.
    LineTo(Placement{centre, corner % 2 == 0 ? outer : inner, 180.0 * corner / points}.Apply({0, -1}));
  }
}

void Outline::MakeSymmetric() {
  for (Run& run : runs_) {
    // Walks back from the last point but one, because the last lies on the axis and is shared.
    // Four points become seven, which keeps three a curve.
    for (size_t i = run.points.size() - 1; i-- > 0;) run.points.push_back({-run.points[i].x, run.points[i].y});
    run.closed = true;
  }
}

void Outline::Place(const Placement& placement) {
  for (Run& run : runs_) {
    for (Point& point : run.points) point = placement.Apply(point);
  }
}

void Outline::Measure(Bounds& bounds) const {
  for (const Run& run : runs_) {
    // The samples start behind the first point, and a run without curves has no samples.
    bounds.Include(run.points.front());
    for (size_t first = 0; first + 3 < run.points.size(); first += 3) {
      for (int sample = 1; sample <= kSamplesPerCurve; ++sample) {
        bounds.Include(OnCurve(&run.points[first], static_cast<double>(sample) / kSamplesPerCurve));
      }
    }
  }
}

std::string Outline::PathData() const {
  std::string data;
  for (const Run& run : runs_) {
    for (size_t i = 0; i < run.points.size(); ++i) {
      // One C serves the whole run, as SVG reads further triples as more curves.
      if (i < 2) data += i == 0 ? 'M' : 'C';
      AppendCoordinate(data, run.points[i].x);
      AppendCoordinate(data, run.points[i].y);
    }
    if (run.closed) data += 'Z';
  }
  return data;
}

}  // namespace assets::figures
