// Display objects. Each is a shared handle to a node that its parent group owns. Removing an object detaches it with
// all its children, drops their listeners and transitions, and leaves them inert, as an empty handle is: setters do
// nothing, getters answer 0, and whatever is added to an inert group is inert too.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Easing.hpp"
#include "platform/Geometry.hpp"
#include "platform/Task.hpp"

namespace platform {

class Group;
struct Node;

enum class Phase { Began, Moved, Ended, Cancelled };

/// Positions are on the screen.
struct Touch {
  Phase phase = Phase::Began;
  Point at;
  Point start;
};

/// Answers whether it consumed the event; if not, the objects below get it, and last the screen-wide listeners.
using TouchHandler = std::function<bool(const Touch&)>;
using TapHandler = std::function<bool(Point at)>;

/// A transition. Start values are read when the delay is over; with a time of 0 or less it ends in the next frame.
struct Tween {
  double time = 500;
  double delay = 0;
  std::optional<double> x, y, alpha;
  /// `scale` stands for both axes.
  std::optional<double> scale, xScale, yScale, rotation, width, height;
  Easing easing = easing::Linear;
  /// The targets are added to the start values.
  bool relative = false;
  Callback onStart, onComplete;
};

class Object {
 public:
  Object() = default;
  explicit Object(std::shared_ptr<Node> node) : node_(std::move(node)) {}

  /// False when empty or removed.
  explicit operator bool() const;
  bool operator==(const Object& other) const { return node_ == other.node_; }
  void Remove() const;

  /// The position of the reference point in the parent. That point starts as the centre, or a group's origin.
  Point Position() const;
  double X() const { return Position().x; }
  double Y() const { return Position().y; }
  void MoveTo(Point at) const;
  void MoveBy(Point offset) const { MoveTo(Position() + offset); }
  void SetX(double x) const { MoveTo({x, Y()}); }
  void SetY(double y) const { MoveTo({X(), y}); }
  /// Changes what the position names without moving the object. A text or rectangle keeps this anchor when its size
  /// changes; a group's is measured once, from its children as they are now.
  void SetReference(Ref ref) const;
  void Place(Ref ref, Point at) const {
    SetReference(ref);
    MoveTo(at);
  }

  double XScale() const;
  double YScale() const;
  void SetScale(double x, double y) const;
  void SetScale(double both) const { SetScale(both, both); }
  void SetXScale(double x) const { SetScale(x, YScale()); }
  void SetYScale(double y) const { SetScale(XScale(), y); }
  /// Degrees, clockwise.
  double Rotation() const;
  void SetRotation(double degrees) const;
  double Alpha() const;
  void SetAlpha(double alpha) const;
  bool Visible() const;
  void SetVisible(bool visible) const;
  /// Shown on the display: the object and every group around it are visible and not fully transparent.
  bool CanBeSeen() const;
  /// The object is the ancestor or lies inside it; false when either has been removed.
  bool IsWithin(const Object& ancestor) const;
  /// Adds the object's light to what is below; a group passes it on to its children.
  void SetAdditive(bool additive = true) const;

  /// The size before the object's own scale and rotation; a group's is that of its children's bounds.
  double Width() const;
  double Height() const;
  /// Stretches an image, sprite or rectangle, leaving its scale as it is.
  void SetSize(Size size) const;
  /// The upright box around the object on the screen, whether or not it can be seen.
  Box Bounds() const;
  /// The same, once the object and the groups around it have come to rest: where the transitions that move them would
  /// leave them.
  Box RestingBounds() const;
  /// From the screen into the object's own space, whose origin is the centre, or a group's origin.
  Point FromScreen(Point screen) const;

  Group Parent() const;
  /// Among those of its siblings that are kept on top as it is, or that are not.
  void ToFront() const;
  void ToBack() const;
  /// Puts the object in front, and keeps it above those of its siblings that are not kept on top, also the ones added
  /// or brought to the front later; of two kept on top, the later stands above.
  void KeepOnTop() const;

  /// Whatever is hidden or at alpha 0, also through a parent, gets no touches; a group is hit through its children.
  Task OnTouch(TouchHandler handler) const;
  /// A tap follows the end of a touch that hardly moved.
  Task OnTap(TapHandler handler) const;
  /// Consumes every touch and tap, as a dialog's mask does.
  void SwallowTouches() const;
  /// Sends the rest of the touch in progress to this object alone.
  void TakeFocus() const;
  void ReleaseFocus() const;
  bool HasFocus() const;

  /// Ends silently when the object is removed. Scope::Animate also ends it with the scope.
  Task Animate(Tween tween) const;
  void CancelAnimations() const;

  /// For the platform's own use; null when inert.
  Node* Live() const;

 protected:
  std::shared_ptr<Node> node_;
};

class Image : public Object {
 public:
  using Object::Object;

  std::string Path() const;
  /// Shows another file, at that file's size.
  void SetPath(std::string_view path) const;
  void SetTint(Colour colour) const;
};

class Rect : public Object {
 public:
  using Object::Object;

  /// A transparent fill still takes touches.
  void SetOutline(double width, Colour colour) const;
  void SetCornerRadius(double radius) const;
};

enum class Face { Game, System };
enum class Align { Left, Centre, Right };

struct TextStyle {
  double size = 25;
  Colour colour = kWhite;
  Ref ref = Ref::Centre;
  /// Outlined, in black until SetEmboss says otherwise.
  bool embossed = false;
  /// Lines wrap at this width, which is then the text's; 0 breaks only at line feeds.
  double wrapWidth = 0;
  /// The height of a wrapping text's box, below which lines are cut off; 0 fits the lines.
  double boxHeight = 0;
  Align align = Align::Left;
  /// A text that would be wider is set smaller until it fits; 0 for no limit.
  double maxWidth = 0;
  Face face = Face::Game;
};

class Text : public Object {
 public:
  using Object::Object;

  std::string Get() const;
  void Set(std::string_view text) const;
  Colour GetColour() const;
  void SetColour(Colour colour) const;
  void SetEmboss(Colour highlight, Colour shadow) const;
  void SetFontSize(double size) const;
};

/// A grid of frames, read row by row and counted from 1.
struct Sheet {
  std::string path;
  int frameWidth = 0, frameHeight = 0, frameCount = 1;
};

struct Sequence {
  std::string name;
  /// `count` frames from `start` (0: to the sheet's end), unless `frames` lists them.
  int start = 1, count = 0;
  std::vector<int> frames;
  /// Of one pass; 0 shows a frame a step.
  double time = 0;
  /// 0 loops without end.
  int loops = 1;
};

/// An animation from a sheet, or a clip of separate images. It starts paused on the first frame of its first sequence.
class Sprite : public Object {
 public:
  using Object::Object;

  /// Goes on from the shown frame, or starts again after the end.
  void Play() const;
  void Pause() const;
  /// Pauses on the sequence's first frame.
  void SetSequence(std::string_view name) const;
  /// Within the sequence, from 1.
  int Frame() const;
  void SetFrame(int frame) const;
  void StopAtFrame(int frame) const {
    Pause();
    SetFrame(frame);
  }
  /// Runs when the last loop's last frame has had its time.
  Task OnEnd(Callback callback) const;
  /// Plays, then removes the sprite and runs the callback.
  void PlayAndRemove(Callback onEnd = {}) const;
};

/// New children go on top. Image paths are relative to the resources.
class Group : public Object {
 public:
  using Object::Object;

  Group AddGroup(Point at = {}) const;
  /// A missing file logs a warning, and gives an image that has no size and draws nothing.
  Image AddImage(std::string_view path, Point at = {}, Ref ref = Ref::Centre) const;
  /// Inert, with no warning, when the file is missing.
  Image TryAddImage(std::string_view path, Point at = {}, Ref ref = Ref::Centre) const;
  Rect AddRect(Box box, Colour fill) const;
  Text AddText(std::string_view text, Point at, const TextStyle& style = {}) const;
  Sprite AddSprite(const Sheet& sheet, const Sequence& sequence, Point at = {}) const;
  Sprite AddSequences(const Sheet& sheet, const std::vector<Sequence>& sequences, Point at = {}) const;
  /// One frame for each file; it loops, a frame a step, once played.
  Sprite AddClip(const std::vector<std::string>& paths, Point at = {}) const;

  /// Moves an object here, on top, keeping its position numbers.
  void Insert(const Object& child) const;
  std::vector<Object> Children() const;
  void RemoveChildren() const;
  /// Children are drawn and touched only inside this box of the group's own space.
  void SetClip(Box box) const;
};

}  // namespace platform
