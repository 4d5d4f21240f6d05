// What stands behind the display objects' handles, and the display's own state. Only the platform includes this.
#pragma once

#include <map>
#include <unordered_map>

#include "platform/Display.hpp"
#include "platform/Fonts.hpp"

namespace platform {

class Canvas;
struct Bitmap;
struct Transition;

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around a mapped box.
  Box operator()(const Box& box) const;
  Matrix operator*(const Matrix& inner) const;
  Point Unmap(Point p) const;
};

/// An image file, shared by all that show it. It is decoded only when first drawn.
struct Texture {
  std::filesystem::path file;
  Size size;
  std::shared_ptr<Bitmap> bitmap;
};

/// A plain node is a group; the other kinds derive from it.
struct Node : std::enable_shared_from_this<Node> {
  enum class Kind { Group, Image, Rect, Text, Sprite };

  explicit Node(Kind kind = Kind::Group) : kind(kind) {}
  virtual ~Node() = default;

  /// Drops the callbacks that the node holds, since they may hold the node.
  virtual void OnRemoved() {}
  /// A list hears every touch on its rows, and answers true to take a drag away from whatever holds it.
  virtual bool Intercept(const Touch& /*touch*/) { return false; }
  virtual bool OnWheel(double /*notches*/) { return false; }

  Matrix ToParent() const;
  Matrix ToScreen() const;
  /// In the node's own space, or mapped; nothing for a group without content.
  std::optional<Box> Extent(const Matrix& map = {}) const;
  bool CanBeSeen() const;
  bool IsWithin(const Node& ancestor) const;
  /// Asks for a new frame if the node can be seen.
  void Changed() const;
  void Resize(Size newSize);

  const Kind kind;
  /// Null once removed.
  Display::State* display = nullptr;
  Node* parent = nullptr;
  std::vector<std::shared_ptr<Node>> children;

  Point position, reference;
  Ref anchor = Ref::Centre;
  Size size;
  double xScale = 1, yScale = 1, rotation = 0, alpha = 1;
  bool visible = true, additive = false;
  /// Above the siblings that are not.
  bool onTop = false;
  std::optional<Box> clip;
  Listeners<bool(const Touch&)> touch;
  Listeners<bool(Point)> tap;
  /// Its transitions, and whatever else ends with it.
  std::vector<Task> tasks;
};

struct ImageNode : Node {
  ImageNode() : Node(Kind::Image) {}
  void OnRemoved() override { texture = nullptr; }

  std::string path;
  std::shared_ptr<Texture> texture;
  Colour tint;
};

struct RectNode : Node {
  RectNode() : Node(Kind::Rect) {}

  Colour fill, outline;
  double outlineWidth = 0, cornerRadius = 0;
};

struct TextNode : Node {
  TextNode() : Node(Kind::Text) {}
  void OnRemoved() override { bitmap = nullptr; }

  std::string text;
  TextStyle style;
  Colour highlight = kBlack, shadow = kBlack;
  TextLayout layout;
  /// Rasterised at bitmapScale pixels a unit; dropped when the text changes.
  std::shared_ptr<Bitmap> bitmap;
  double bitmapScale = 0;
};

struct SpriteNode : Node {
  SpriteNode() : Node(Kind::Sprite) {}
  void OnRemoved() override;
  const Sequence& Current() const { return sequences[sequence]; }
  /// Of the sheet or the clip, from 0.
  int ShownCell() const { return Current().frames[frame] - 1; }
  void Advance();

  /// One entry for a sheet, or one for each frame of a clip.
  std::vector<std::string> paths;
  std::vector<std::shared_ptr<Texture>> textures;
  /// Zero for a clip.
  Size cell;
  /// With every frame listed.
  std::vector<Sequence> sequences;
  std::size_t sequence = 0, frame = 0;
  double elapsed = 0, playedAt = 0;
  bool playing = false, finished = false, listed = false;
  Listeners<void()> onEnd;
};

using Nodes = std::vector<std::shared_ptr<Node>>;

struct Display::State {
  State(Scheduler& scheduler, Size content, std::filesystem::path resources, Size pixels);

  /// Null when the file is missing or is no PNG.
  std::shared_ptr<Texture> Load(std::string_view path, bool warn = true);
  /// Moves transitions and sprites on by a frame.
  void Animate();

  /// What lies under a point: the topmost first, and each group after its children.
  Nodes HitTest(Point at) const;
  void Finger(Phase phase, Point at);
  void CancelTouch();
  void Wheel(Point at, double notches);

  Scheduler& scheduler;
  Size content;
  std::filesystem::path resources;
  std::function<std::filesystem::path(std::string_view)> resolver;
  Colour background = kBlack;
  Fonts fonts;
  std::shared_ptr<Canvas> canvas;
  /// The window's, or those of the memory that a display without one draws into.
  Size pixels;
  double pointsPerPixel = 1;
  bool dirty = true;

  /// The root holds the stage and, above it, the native controls.
  std::shared_ptr<Node> root;
  Group stage, nativeLayer;
  std::unordered_map<std::string, std::weak_ptr<Texture>> textures;
  std::vector<std::shared_ptr<Transition>> transitions;
  std::vector<std::shared_ptr<SpriteNode>> sprites;

  Listeners<bool(const Touch&)> touch;
  Listeners<bool(Point)> tap;
  bool touchesBlocked = false;
  std::shared_ptr<Node> focus;
  struct Press {
    Point start, last;
    Nodes under;
    bool moved = false;
    /// The groups around whatever took the touch.
    Nodes interceptors;
  };
  std::optional<Press> press;
};

/// Puts a new node on top in a group; it stays inert when the group is.
void Attach(const Object& parent, const std::shared_ptr<Node>& node, Point at);
void RemoveNode(Node& node);

/// The node behind a handle, if it is live and of that type.
template <class Type>
Type* LiveAs(const Object& object) {
  return dynamic_cast<Type*>(object.Live());
}

}  // namespace platform
