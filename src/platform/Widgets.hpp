// Widgets. Each is a group, placed and removed like any other, and as harmless once removed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Object.hpp"

namespace platform {

struct ButtonOptions {
  std::string image;
  /// Shown while pressed; without one the image darkens.
  std::string pressedImage;
  /// Stretches the images.
  std::optional<Size> size;
  std::string label;
  TextStyle labelStyle{.embossed = true};
  Point labelOffset;
  Callback onPress;
  /// When the finger lifts inside the button.
  Callback onRelease;
};

/// A push button, centred on its position.
class Button : public Group {
 public:
  Button() = default;
  Button(const Group& parent, Point at, ButtonOptions options);

  /// A disabled button consumes touches and does nothing.
  void SetEnabled(bool enabled) const;
  Text Label() const;
};

struct TabOptions {
  std::string image, selectedImage, label;
  Callback onPress;
};

/// Tabs of equal width side by side in a box, the first one selected.
class TabBar : public Group {
 public:
  TabBar() = default;
  TabBar(const Group& parent, Box box, std::vector<TabOptions> tabs, const TextStyle& labelStyle = {.embossed = true});

  /// Tabs count from 1. Selecting does not call the tab's handler.
  void Select(int tab) const;
  int Selected() const;
  Group Tab(int tab) const;
};

/// A ring of dots that turns while something is awaited.
class Spinner : public Group {
 public:
  Spinner() = default;
  Spinner(const Group& parent, Point at, double diameter);

  void Start() const;
  void Stop() const;
};

/// Press comes when the finger goes down. A finger that lifts without having scrolled gives Tap when it was quick, and
/// Release otherwise; one that lifts after it has scrolled gives Scrolled, while its row is still in view. A touch that
/// ends in any other way gives Cancelled.
enum class RowPhase { Press, Tap, Release, Scrolled, Cancelled };
/// Moved also comes for every frame of momentum, wheel or ScrollTo movement.
enum class ScrollPhase { Began, Moved, Ended };

struct TableOptions {
  /// Where the list lies in its parent; rows are clipped to it.
  Box box;
  /// The share of its speed that a flung list keeps from one frame to the next.
  double friction = 0.95;
  /// Draws a row, counted from 1, into a group whose origin is the row's top left corner. It runs each time the row
  /// comes into view; the group is removed when the row leaves it.
  std::function<void(const Group& row, int index)> onRowRender;
  /// For touches that nothing inside the row consumed.
  std::function<void(const Group& row, int index, RowPhase phase)> onRowTouch;
  std::function<void(ScrollPhase phase)> onScroll;
};

/// A scrolling list. A drag that starts on a button inside a row cancels that button's touch and scrolls.
class TableView : public Group {
 public:
  TableView() = default;
  TableView(const Group& parent, TableOptions options);

  /// Rows that are in view are rendered within the call.
  void InsertRows(int count, double height) const;
  void InsertRow(double height) const { InsertRows(1, height); }
  void DeleteAllRows() const;
  /// Inert when the row is out of view.
  Group Row(int index) const;

  void SetLocked(bool locked) const;
  /// 0 at the top, and negative further down, as far as -ScrollRange().
  double ContentPosition() const;
  double ScrollRange() const;
  /// Clamps the position to the range; a time of 0 gets there within the call.
  void ScrollTo(double position, double time = 0) const;
  /// A further listener beside the options' own.
  Task OnScroll(std::function<void(ScrollPhase phase)> handler) const;
};

}  // namespace platform
