// The geometry of a figure's shapes: cubic paths that can be moved, mirrored and measured.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace assets::figures {

struct Point {
  double x = 0;
  double y = 0;
};

/// Scales and turns about the origin, then moves, then flips left and right.
struct Placement {
  Point at;
  double scale = 1;
  double degrees = 0;
  bool mirrored = false;

  Point Apply(Point point) const;
};

struct Bounds {
  double left = 1e9;
  double top = 1e9;
  double right = -1e9;
  double bottom = -1e9;

  void Include(Point point);
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

/// Throws when the word is not wholly a number.
double Number(const std::string& word);

class Outline {
 public:
  /// Reads SVG path data (absolute M, L, Q, C and Z), "oval X Y RX [RY]", "box X Y W H" or
  /// "star X Y OUTER INNER POINTS". Throws on anything else.
  static Outline Parse(std::span<const std::string> words);

  /// Completes a half that starts and ends on the vertical axis with its mirror image.
  void MakeSymmetric();
  void Place(const Placement& placement);
  void Measure(Bounds& bounds) const;
  std::string PathData() const;

 private:
  /// A start point followed by three points for each curve.
  struct Run {
    std::vector<Point> points;
    bool closed = false;
  };

  void Add(char command, std::span<const double> values);
  void AddOval(Point centre, double radiusX, double radiusY);
  void AddStar(Point centre, double outer, double inner, int points);
  void LineTo(Point end);

  std::vector<Run> runs_;
};

}  // namespace assets::figures
