/*
 * A vertical list that builds only the rows in view. Drags, glides, the wheel and ScrollTo all end
 * in MoveContent, which clamps the position, renders the rows that came into view and then tells
 * the scroll listeners. The content's Y is 0 at the top of the list and goes down to minus Range
 * at its end. A touch starts as a press on a row and becomes a drag when Intercept claims it,
 * after which Handle moves the list.
 */
#include "platform/Node.hpp"
#include "platform/Scheduler.hpp"
#include "platform/Widgets.hpp"

namespace platform {
namespace {

constexpr double kDragSlop = 10;
constexpr double kTapMs = 200;
constexpr double kWheelStep = 60;
/// In units a frame.
constexpr double kSlowestGlide = 0.2;
constexpr double kFastestGlide = 120;
constexpr double kCatchSpeed = 3;
/// A finger that rests this long before it lifts flings nothing.
constexpr double kRestMs = 100;

struct TableNode : Node {
  // The callbacks may hold handles to this list, so they are let go with it. Later touches then
  // find no handler.
  void OnRemoved() override {
    options = {};
    onScroll.Clear();
    rows.clear();
  }

  bool Intercept(const Touch& touch) override {
    if (touch.phase == Phase::Began) {
      dragging = false;
      // Press has already run for this touch and needed to see the glide still going, so the glide
      // is stopped only here. A timed ScrollTo goes on until a drag begins.
      if (std::exchange(gliding, false)) Halt();
    }
    if (dragging || locked || std::abs(touch.at.y - touch.start.y) <= kDragSlop) return false;
    dragging = true;
    motion.Cancel();
    // Starting from the touch's first point lets the first Drag make up the distance that was
    // spent on the slop.
    lastY = touch.start.y;
    speed = 0;
    // The row hears how the touch ends once it has lifted.
    scrolledRow = std::exchange(pressedRow, 0);
    onScroll.Call(ScrollPhase::Began);
    return true;
  }

  bool OnWheel(double notches) override {
    // A locked list still claims the wheel, so that no list around it scrolls instead.
    if (locked) return true;
    // A notch during a glide takes that scroll over, so Began is not sent a second time.
    if (!motion.Active()) onScroll.Call(ScrollPhase::Began);
    motion.Cancel();
    MoveContent(content.Y() + notches * kWheelStep);
    onScroll.Call(ScrollPhase::Ended);
    return true;
  }

  void Handle(const Touch& touch) {
    if (touch.phase == Phase::Began) return Press(touch.at);
    if (touch.phase == Phase::Moved) return dragging && !locked ? Drag(touch.at.y) : void();
    // A drag ends in a glide even when the speed is 0; its first step then finds nothing to do and
    // sends Ended.
    if (std::exchange(dragging, false)) {
      const bool lifted = touch.phase == Phase::Ended && CanBeSeen() && rows.contains(scrolledRow);
      TellRow(std::exchange(scrolledRow, 0), lifted ? RowPhase::Scrolled : RowPhase::Cancelled);
      return Glide();
    }
    const bool lifted =
        touch.phase == Phase::Ended && CanBeSeen() && RowAt(content.FromScreen(touch.at).y) == pressedRow;
    // A lift on another row than the pressed one cancels. On the same row, 150 ms makes a Tap and
    // 200 ms a Release.
    EndPress(!lifted ? RowPhase::Cancelled : Now() - pressedAt < kTapMs ? RowPhase::Tap : RowPhase::Release);
  }

  void Press(Point at) {
    Object(shared_from_this()).TakeFocus();
    scrolledRow = 0;
    // A finger that catches a flung list only stops it.
    pressedRow = gliding && motion.Active() && std::abs(speed) > kCatchSpeed ? 0 : RowAt(content.FromScreen(at).y);
    pressedAt = Now();
    TellRow(pressedRow, RowPhase::Press);
  }

  void EndPress(RowPhase phase) { TellRow(std::exchange(pressedRow, 0), phase); }

  /// A row that has left the view still hears that its touch is over.
  void TellRow(int index, RowPhase phase) {
    const auto row = rows.find(index);
    // Copied, because the handler may remove the list, which clears the options while it runs.
    const auto handler = options.onRowTouch;
    if (handler && (row != rows.end() || (index > 0 && phase == RowPhase::Cancelled))) {
      handler(row != rows.end() ? Group(row->second) : Group(), index, phase);
    }
  }

  void Drag(double y) {
    const double moved = y - std::exchange(lastY, y);
    // The speed is in units a frame: 12 units in two frames give 6. The time counts as 6 frames at
    // most, so a pause before the move doesn't water the speed down to nothing.
    const double frames = std::max(1.0, (Now() - movedAt) / kFrameMs);
    // A mouse may report several moves within one frame.
    speed = Now() == movedAt ? speed + moved : moved / std::min(frames, kRestMs / kFrameMs);
    movedAt = Now();
    MoveContent(content.Y() + moved);
  }

  void Glide() {
    speed = Now() - movedAt > kRestMs ? 0 : std::clamp(speed, -kFastestGlide, kFastestGlide);
    // With a friction of 0.9, a speed of 20 falls below the slowest glide after 44 steps. Reaching
    // either end of the list stops it sooner, as the clamped position no longer changes.
    Run([this] {
      const double before = content.Y();
      MoveContent(before + speed);
      speed *= options.friction;
      return std::abs(speed) >= kSlowestGlide && content.Y() != before;
    });
    // Run clears this flag, so it has to be set afterwards.
    gliding = true;
  }

  void Halt() {
    // A motion that is already over has sent its Ended, or was replaced, so nothing is sent for
    // it.
    if (!motion.Active()) return;
    motion.Cancel();
    onScroll.Call(ScrollPhase::Ended);
  }

  /// Repeats a step each frame for as long as it answers true.
  void Run(std::function<bool()> step) {
    motion.Cancel();
    gliding = false;
    std::erase_if(tasks, [](const Task& task) { return !task.Active(); });
    // The node is locked for the length of the step, so a listener that drops the last handle to
    // the list can't free it halfway.
    motion = tasks.emplace_back(display->scheduler.EachFrame([this, keep = weak_from_this(), step = std::move(step)] {
      const auto alive = keep.lock();
      // A listener may have started another motion within the step.
      if (const Task running = motion; !step() && running.Active()) Halt();
    }));
  }

  void MoveContent(double position) {
    // With 1000 units of rows in a view of 400, the position stays between -600 and 0. Range is
    // never negative, which keeps the two bounds in order.
    content.SetY(std::clamp(position, -Range(), 0.0));
    Render();
    onScroll.Call(ScrollPhase::Moved);
  }

  void Render() {
    const double top = -content.Y();
    // With tops 0, 50, 100, 150, a height of 80 and a Y of -60, the view spans 60 to 140, so rows
    // 2 to 3 are wanted. An empty list gives first 1 and last 0, which removes every row.
    const int first = std::max(1, RowAt(top));
    const int last = std::min(Count(), static_cast<int>(std::ranges::lower_bound(tops, top + Height()) - tops.begin()));
    std::erase_if(rows, [&](const auto& row) {
      if (row.first < first || row.first > last) row.second.Remove();
      return !row.second;
    });
    // The count and the display are checked again each time round, since onRowRender may delete
    // the rows or remove the list.
    for (int index = first; index <= std::min(last, Count()) && display; ++index) {
      if (rows.contains(index)) continue;
      const Group row = rows[index] = content.AddGroup({0, tops[index - 1]});
      if (const auto render = options.onRowRender) render(row, index);
    }
  }

  /// 0 outside the rows.
  int RowAt(double y) const {
    // A row owns its top edge but not its bottom one: with tops 0, 50, 100, a y of 50 is in row 2,
    // while -1 and 100 are in none.
    const int index = static_cast<int>(std::ranges::upper_bound(tops, y) - tops.begin());
    return index <= Count() ? index : 0;
  }

  int Count() const { return static_cast<int>(tops.size()) - 1; }
  double Height() const { return clip.value_or(Box()).Height(); }
  double Range() const { return std::max(0.0, tops.back() - Height()); }
  double Now() const { return display ? display->scheduler.Milliseconds() : 0; }

  TableOptions options;
  Listeners<void(ScrollPhase)> onScroll;
  Group content;
  /// Each row's top, and last the end of the list.
  std::vector<double> tops{0};
  // Only the rows in view, by their number from 1.
  std::map<int, Group> rows;
  bool locked = false, dragging = false, gliding = false;
  // 0 stands for no row. A drag moves the number from the first to the second, so at most one of
  // them is set.
  int pressedRow = 0, scrolledRow = 0;
  double pressedAt = 0, movedAt = 0, lastY = 0, speed = 0;
  Task motion;
};

}  // namespace

TableView::TableView(const Group& parent, TableOptions options) {
  const auto node = std::make_shared<TableNode>();
  const Box box{0, 0, options.box.Width(), options.box.Height()};
  // The scroll handler joins the listeners before the rest of the options is moved into the node.
  if (options.onScroll) node->onScroll.Add(std::move(options.onScroll));
  node->options = std::move(options);
  Attach(parent, node_ = node, {node->options.box.left, node->options.box.top});
  SetClip(box);
  // A group is hit only through its children, so this rectangle lets touches land where there is
  // no row.
  AddRect(box, kTransparent);
  node->content = AddGroup();
  OnTouch([node](const Touch& touch) {
    node->Handle(touch);
    return true;
  });
}

void TableView::InsertRows(int count, double height) const {
  auto* node = LiveAs<TableNode>(*this);
  if (!node) return;
  for (int i = 0; i < count; ++i) node->tops.push_back(node->tops.back() + height);
  node->Render();
}

void TableView::DeleteAllRows() const {
  auto* node = LiveAs<TableNode>(*this);
  if (!node) return;
  // The single 0 is the end of an empty list and has to stay, as Range and InsertRows read the
  // last entry. The scroll that follows removes the rows on view.
  node->tops = {0};
  ScrollTo(0);
}

Group TableView::Row(int index) const {
  const auto* node = LiveAs<TableNode>(*this);
  return node && node->rows.contains(index) ? node->rows.at(index) : Group();
}

void TableView::SetLocked(bool locked) const {
  if (auto* node = LiveAs<TableNode>(*this)) node->locked = locked;
}

double TableView::ContentPosition() const {
  const auto* node = LiveAs<TableNode>(*this);
  return node ? node->content.Y() : 0;
}

double TableView::ScrollRange() const {
  const auto* node = LiveAs<TableNode>(*this);
  return node ? node->Range() : 0;
}

void TableView::ScrollTo(double position, double time) const {
  auto* node = LiveAs<TableNode>(*this);
  if (!node) return;
  node->motion.Cancel();
  // An immediate jump sends Moved but no Ended; a timed one sends Ended after its last step.
  if (time <= 0) return node->MoveContent(position);
  const double from = ContentPosition();
  // The target is clamped before the way is worked out: from -100 to -700 with a range of 600 the
  // way is -500, so the easing slows down at the real end.
  node->Run([node, from, time, way = std::clamp(position, -ScrollRange(), 0.0) - from, start = node->Now()] {
    const double elapsed = std::min(time, node->Now() - start);
    node->MoveContent(easing::OutQuad(elapsed, time, from, way));
    return elapsed < time;
  });
}

Task TableView::OnScroll(std::function<void(ScrollPhase phase)> handler) const {
  auto* node = LiveAs<TableNode>(*this);
  return node ? node->onScroll.Add(std::move(handler)) : Task();
}

}  // namespace platform
