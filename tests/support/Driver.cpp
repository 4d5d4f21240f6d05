/*
 * Steps the platform frame by frame and turns names into touches on what is drawn. Visible walks
 * the display tree, Find keeps what bears a name, FindTouchable keeps what a touch would reach,
 * and Locate waits until one of those is still and gives the point to tap. The waits for a
 * condition go through WaitUntil, which ends in Fail when its limit passes. Launch has to run
 * first, since the other calls use the platform that it creates; Kill takes that away until the
 * next Launch.
 */
#include "tests/support/Driver.hpp"

#include "platform/NativeState.hpp"
#include "platform/Node.hpp"
#include "platform/Screenshot.hpp"

namespace support {
namespace {

using platform::kFrameMs;
using platform::Node;
using platform::Phase;

/// Fainter things, such as a mask that only catches touches, do not count as seen.
constexpr double kFaintest = 0.02;
/// Something that never stops moving, such as a bouncing button, is touched after this long.
constexpr double kRestLimitMs = 1500;
constexpr int kStillFrames = 3;

// Boxes that do not meet give a negative width or height, which CollectSeen then rejects.
Box Overlap(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// A sprite with several paths is named after the cell it shows now, so its name can change from
// frame to frame. With a single path that one stands for all cells. Other kinds of node have no
// name and are not reported.
std::string NameOf(const Node& node) {
  if (const auto* text = dynamic_cast<const platform::TextNode*>(&node)) return text->text;
  if (const auto* image = dynamic_cast<const platform::ImageNode*>(&node)) return image->path;
  const auto* sprite = dynamic_cast<const platform::SpriteNode*>(&node);
  return sprite ? sprite->paths[sprite->paths.size() > 1 ? sprite->ShownCell() : 0] : "";
}

// Alpha and window are passed by value, so each branch narrows its own copy and siblings do not
// affect each other. Alpha multiplies on the way down: 0.1 inside 0.1 gives 0.01, below kFaintest,
// and the whole subtree is skipped.
void CollectSeen(const std::shared_ptr<Node>& node, const platform::Matrix& outer, double alpha, Box window,
                 std::vector<Seen>& seen) {
  alpha *= node->alpha;
  if (!node->visible || alpha < kFaintest) return;
  const platform::Matrix map = outer * node->ToParent();
  if (node->kind == Node::Kind::Group) {
    if (node->clip) window = Overlap(window, map(*node->clip));
    for (const auto& child : node->children) CollectSeen(child, map, alpha, window, seen);
    return;
  }
  const Box bounds = Overlap(window, node->Extent(map).value_or(Box()));
  std::string name = NameOf(*node);
  if (name.empty() || bounds.Width() <= 0 || bounds.Height() <= 0) return;
  seen.push_back({node->kind == Node::Kind::Text, std::move(name), bounds, platform::Object(node)});
}

/// Each "{name}" of the pattern stands for any text.
bool MatchesPattern(std::string_view text, std::string_view pattern) {
  // Without a '{', open is npos, the search for '}' fails too, and the pattern is compared whole.
  // Otherwise the part before the brace must match, and each remaining suffix is tried against
  // what follows. For "Lv 12 up" and "Lv {n} up", the suffixes "12 up" and "2 up" fail and " up"
  // matches.
  const std::size_t open = pattern.find('{');
  const std::size_t close = pattern.find('}', open);
  if (close == std::string_view::npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, open))) return false;
  for (std::size_t rest = open; rest <= text.size(); ++rest) {
    if (MatchesPattern(text.substr(rest), pattern.substr(close + 1))) return true;
  }
  return false;
}

bool Listens(const Node& node) { return !node.touch.Empty() || !node.tap.Empty(); }

/// Whether nothing that listens lies above the object, or above what it holds, at that point.
bool Reaches(const platform::Display::State& display, const Node& target, Point at) {
  if (display.touchesBlocked) return false;
  for (const auto& node : display.HitTest(at)) {
    // This test comes before the next one, so a target that listens itself counts as reached
    // instead of as its own obstacle. Nodes that do not listen are passed through.
    if (node->IsWithin(target)) return true;
    if (Listens(*node)) return false;
  }
  return false;
}

}  // namespace

void Driver::Launch(Options options) {
  options_ = std::move(options);
  // The defaults are written into options_, so a relaunch finds the same documents folder and with
  // it the files of the run before.
  if (options_.platform.documents.empty()) options_.platform.documents = scratch_.Path();
  if (options_.platform.resources.empty()) options_.platform.resources = platform::DefaultResourceDirectory();
  if (!options_.platform.startTime) options_.platform.startTime = platform::FromLocal({2031, 3, 1, 12});
  // Created once and kept over relaunches, so a monkey run goes on with its sequence instead of
  // starting it again.
  if (!monkey_) monkey_.emplace(options_.platform.seed);
  suspended_ = false;
  platform_ = std::make_unique<platform::Platform>(options_.platform);
  if (options_.start) application_ = options_.start(*platform_);
}

void Driver::Kill() {
  // The application goes first, since it was started with a reference to the platform.
  application_ = nullptr;
  platform_ = nullptr;
}

Driver& Driver::Relaunch() {
  // The clock is read before Kill destroys it. The new run starts a second later and with another
  // seed.
  options_.platform.startTime = platform_->clock.Now() + 1;
  ++options_.platform.seed;
  Kill();
  Launch(Options(options_));
  return *this;
}

void Driver::Fail(std::string_view why) const {
  throw DriverError(fmt::format("{} (scene '{}', texts: {})", why, Scene(), fmt::join(VisibleTexts(), " | ")));
}

Driver& Driver::Wait(double ms) {
  // While suspended no frame is stepped; only the wall clock moves on.
  if (suspended_) return SkipSeconds(static_cast<platform::EpochSeconds>(ms / 1000));
  // Time passes in whole frames, so a shorter wait still takes one. The small threshold keeps a
  // rounding remainder from costing an extra frame.
  for (double left = ms; left > 0.001 && !platform_->Quitting(); left -= kFrameMs) platform_->Step();
  return *this;
}

Driver& Driver::WaitUntil(const std::function<bool()>& done, std::string_view what, double limitMs) {
  // The condition is tested before the first step, so one that already holds takes no time. It is
  // called once per frame, which ScrollTo and Locate rely on. The count also grows when Wait steps
  // nothing because the application has quit, so the loop still reaches its limit.
  for (double waited = 0; !done(); waited += kFrameMs) {
    if (waited > limitMs) Fail(fmt::format("waited in vain for {}", what));
    Wait(kFrameMs);
  }
  return *this;
}

Driver& Driver::WaitFor(std::string_view name, double limitMs) {
  return WaitUntil([&] { return Sees(name); }, name, limitMs);
}

Driver& Driver::WaitForScene(std::string_view scene, double limitMs) {
  // The name alone is not enough: the change of scene must be over as well.
  return WaitUntil([&] { return Scene() == scene && !platform_->scenes.Changing(); }, scene, limitMs);
}

Driver& Driver::Settle() {
  constexpr double kQuietMs = 1100;
  double quiet = 0;
  // A busy frame sets the count back to 0, so a request that follows another within the quiet time
  // prolongs the wait. The limit is 100 seconds.
  return WaitUntil([&] { return (quiet = platform_->network.Busy() ? 0 : quiet + kFrameMs) > kQuietMs; },
                   "the network to fall quiet", 5 * kPatienceMs);
}

std::vector<Seen> Driver::Visible() const {
  const platform::Display::State& display = platform_->display.Internals();
  std::vector<Seen> seen;
  // The window starts as the content area, so whatever lies wholly outside it is left out.
  CollectSeen(display.root, {}, 1, {0, 0, display.content.width, display.content.height}, seen);
  return seen;
}

std::vector<std::string> Driver::VisibleTexts() const {
  std::vector<std::string> texts;
  for (Seen& seen : Visible()) {
    if (seen.isText) texts.push_back(std::move(seen.name));
  }
  return texts;
}

std::vector<Seen> Driver::Find(std::string_view name) const {
  const std::string text = (options_.textOfKey ? options_.textOfKey(name) : std::nullopt).value_or(std::string(name));
  // A message is drawn a line at a time, so its first line stands for it.
  const std::string firstLine = text.substr(0, text.find('\n'));
  // The slash makes the name match whole path parts: "shop.png" finds "ui/shop.png" but not
  // "ui/workshop.png".
  const std::string ending = "/" + std::string(name);
  std::vector<Seen> found = Visible();
  std::erase_if(found, [&](const Seen& seen) {
    return seen.isText ? !MatchesPattern(seen.name, text) && !MatchesPattern(seen.name, firstLine)
                       : seen.name != name && !seen.name.ends_with(ending);
  });
  return found;
}

std::vector<Seen> Driver::FindTouchable(std::string_view name) const {
  std::vector<Seen> found = Find(name);
  // Only the middle of the visible part is tried, the point that Tap would touch. A thing covered
  // just there is left out even if its edges are free.
  std::erase_if(found, [&](const Seen& seen) {
    return !Reaches(platform_->display.Internals(), *seen.object.Live(), seen.bounds.Centre());
  });
  // Rounding to tens of units puts things of nearly equal height in one row, ordered by x. Middles
  // at y 101 and 104 both give 10 and share a row; 106 gives 11 and comes after them.
  std::ranges::stable_sort(found, {}, [](const Seen& seen) {
    return std::pair(std::round(seen.bounds.Centre().y / 10), seen.bounds.Centre().x);
  });
  return found;
}

bool Driver::TouchReaches(Point at, const platform::Object& object) const {
  // An object that is no longer alive cannot be reached.
  const Node* target = object.Live();
  return target && Reaches(platform_->display.Internals(), *target, at);
}

Point Driver::Locate(std::string_view name, std::size_t nth) {
  Point last;
  int frames = 0, stillFrames = 0;
  const auto atRest = [&] {
    const std::vector<Seen> found = FindTouchable(name);
    // When the thing is missing, both counts start again and the expression yields false.
    if (nth >= found.size()) return (frames = stillFrames = 0) != 0;
    const Point moved = found[nth].bounds.Centre() - last;
    last = found[nth].bounds.Centre();
    // A move of less than half a unit counts as still. It takes kStillFrames such frames in a row,
    // or kRestLimitMs in sight, to accept the point.
    stillFrames = std::hypot(moved.x, moved.y) < 0.5 ? stillFrames + 1 : 0;
    return stillFrames >= kStillFrames || ++frames * kFrameMs > kRestLimitMs;
  };
  WaitUntil(atRest, fmt::format("something to touch named {}", name));
  return last;
}

std::string Driver::Dump() const {
  std::string dump = fmt::format("scene {}\n", Scene());
  for (Seen& seen : Visible()) {
    // Line breaks become spaces, so each thing keeps to one line of the dump.
    std::ranges::replace(seen.name, '\n', ' ');
    const auto [left, top, right, bottom] = seen.bounds;
    dump += fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f} {}\n", seen.isText ? "text" : "image", left, top, right, bottom,
                        seen.name);
  }
  return dump;
}

std::vector<std::string> Driver::TakeSounds() {
  // The exchange empties the history, so the next call answers only newer sounds.
  const auto history = std::exchange(platform_->audio.history, {});
  return {history.begin(), history.end()};
}

// The point is remembered for Up, which has no argument. Each touch phase is followed by one
// frame, so the application gets to run between them.
Driver& Driver::Down(Point at) {
  platform_->display.Internals().Finger(Phase::Began, finger_ = at);
  return Wait(kFrameMs);
}

Driver& Driver::Move(Point to) {
  platform_->display.Internals().Finger(Phase::Moved, finger_ = to);
  return Wait(kFrameMs);
}

Driver& Driver::Up() {
  platform_->display.Internals().Finger(Phase::Ended, finger_);
  return Wait(kFrameMs);
}

Driver& Driver::Drag(Point from, Point to) {
  constexpr int kSteps = 12;
  constexpr double kRestMs = 150;
  Down(from);
  // Twelve equal steps, a frame each: a drag of 120 units moves 10 at a time.
  for (int step = 1; step <= kSteps; ++step) Move(from + (to - from) * (static_cast<double>(step) / kSteps));
  return Wait(kRestMs).Up();
}

Driver& Driver::Wheel(Point at, double notches) {
  platform_->display.Internals().Wheel(at, notches);
  return Wait(kFrameMs);
}

Driver& Driver::ScrollTo(std::string_view name, Point over) {
  constexpr double kEntranceMs = 500;
  Wait(kEntranceMs);
  // The condition itself turns the wheel, once per frame, until the name can be touched.
  const auto turn = [&] {
    if (!FindTouchable(name).empty()) return true;
    platform_->display.Internals().Wheel(over, -2);
    return false;
  };
  return WaitUntil(turn, fmt::format("{} to scroll into view", name));
}

Driver& Driver::Type(std::string_view text) {
  if (!platform_->native.Internals().focused) Fail("no text field has the focus");
  platform_->native.Internals().Type(text);
  return Wait(kFrameMs);
}

Driver& Driver::Fill(std::size_t field, std::string_view text) {
  auto& fields = platform_->native.Internals().fields;
  const auto exists = [&] {
    // Handles of fields that are gone are dropped first, so the index counts living fields only.
    std::erase_if(fields, [](const auto& each) { return !each; });
    return field < fields.size();
  };
  WaitUntil(exists, "a text field");
  // Emptied before typing. The tap then gives the field the focus, without which Type fails.
  fields[field].Set("");
  return Tap(fields[field].Bounds().Centre()).Type(text);
}

Driver& Driver::Back() {
  platform_->PressBackKey();
  return Wait(kFrameMs);
}

Driver& Driver::Suspend() {
  // The event is sent only when the state changes, so a second Suspend does nothing.
  if (!std::exchange(suspended_, true)) platform_->Send(platform::SystemEvent::Suspend);
  return *this;
}

Driver& Driver::Resume() {
  // The flag is cleared before the Wait below, which would otherwise move the wall clock instead
  // of stepping a frame.
  if (std::exchange(suspended_, false)) platform_->Send(platform::SystemEvent::Resume);
  return Wait(kFrameMs);
}

Driver& Driver::SkipSeconds(platform::EpochSeconds seconds) {
  platform_->clock.SetNow(platform_->clock.Now() + seconds);
  return *this;
}

Driver& Driver::Shot(const std::filesystem::path& file) {
  if (!platform::SaveScreenshot(platform_->display, file)) Fail("cannot write " + file.string());
  return *this;
}

Driver& Driver::Monkey(double seconds) {
  Resume();
  for (double left = seconds * 1000; left > 0;) {
    if (platform_->Quitting()) Relaunch();
    const double before = platform_->clock.Milliseconds();
    MonkeyAction();
    // An action costs at least one frame, so the loop ends even if the clock stood still.
    left -= std::max(kFrameMs, platform_->clock.Milliseconds() - before);
  }
  return *this;
}

void Driver::MonkeyAction() {
  platform::Random& random = *monkey_;
  const platform::Display::State& display = platform_->display.Internals();
  const auto anywhere = [&] {
    return Point{random.Fraction() * display.content.width, random.Fraction() * display.content.height};
  };
  // Starts with a random point, so there is something to pick even on an empty screen.
  std::vector<Point> targets{anywhere()};
  for (const Seen& seen : Visible()) {
    // What is drawn often does not listen itself, like the label of a button, so the nearest
    // listening ancestor is sought.
    const Node* listener = seen.object.Live();
    while (listener && !Listens(*listener)) listener = listener->parent;
    if (listener && Reaches(display, *seen.object.Live(), seen.bounds.Centre()))
      targets.push_back(seen.bounds.Centre());
  }
  for (const auto& field : platform_->native.Internals().fields) {
    if (field) targets.push_back(field.Bounds().Centre());
  }
  const Point target = random.Pick(targets);
  // Shares in thousandths. Without a focused field, rolls 5 to 200 fall through to the long press:
  // 150 types when a field has the focus and holds otherwise. Rolls above 380, the greater part,
  // tap.
  const int roll = random.Between(1, 1000);
  if (roll <= 2) {
    Suspend().SkipSeconds(random.Pick(std::array{5, 1000, 4000, 90000})).Resume();
  } else if (roll <= 4) {
    Back();
  } else if (roll <= 200 && platform_->native.Internals().focused) {
    platform_->native.Internals().focused.Set("");
    Type(random.Pick(std::array<const char*, 4>{"星塵旅人", "monkey2031", "100000002", "5"}));
  } else if (roll <= 230) {
    Hold(target, 1100);
  } else if (roll <= 380) {
    Drag(target, anywhere());
  } else {
    Tap(target);
  }
  Wait(random.Pick(std::array{0, 0, 50, 200, 450, 450, 1000}));
}

}  // namespace support
