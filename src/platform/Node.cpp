/*
 * Does the geometry of the node tree and the attaching and removal of nodes. ToParent maps a
 * node's own coordinates to its parent's, and chaining it up the tree gives ToScreen. Parents own
 * their children through shared pointers, while the links to the parent and the display are plain
 * pointers that removal clears. Resizing a node or changing its reference point relies on Extent,
 * which measures a node and, for a group, what it contains.
 */
#include "platform/Node.hpp"

#include <numbers>

namespace platform {
namespace {

// Relies on Ref listing a three by three grid row by row: the value 5 gives column 2 and row 1,
// the middle of the right edge.
Point PointOf(const Box& box, Ref ref) {
  const int column = static_cast<int>(ref) % 3;
  const int row = static_cast<int>(ref) / 3;
  return {box.left + box.Width() * column / 2, box.top + box.Height() * row / 2};
}

void MakeInert(Node& node) {
  // Must come before the display pointer is cleared, since the focus is reached through it.
  if (node.display && node.display->focus.get() == &node) node.display->focus = nullptr;
  node.display = nullptr;
  node.parent = nullptr;
  // The list is emptied before it is walked, so that nothing a cancellation does to node.tasks
  // disturbs the loop.
  for (const Task& task : std::exchange(node.tasks, {})) task.Cancel();
  node.touch.Clear();
  node.tap.Clear();
  node.OnRemoved();
  for (const auto& child : std::exchange(node.children, {})) MakeInert(*child);
}

}  // namespace

// Gives the upright box around the mapped one. Turned by 90 degrees, a box 4 wide and 2 high
// becomes 2 wide and 4 high around the mapped centre.
Box Matrix::operator()(const Box& box) const {
  const Point centre = (*this)(box.Centre());
  const double halfWidth = (std::abs(a) * box.Width() + std::abs(c) * box.Height()) / 2;
  const double halfHeight = (std::abs(b) * box.Width() + std::abs(d) * box.Height()) / 2;
  return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

// The product applies inner first and then this matrix.
Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = (*this)(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Point Matrix::Unmap(Point p) const {
  const double determinant = a * d - b * c;
  // A scale of 0 flattens the plane and cannot be undone, so every point then maps to the default
  // one.
  if (determinant == 0) return {};
  p = p - Point{tx, ty};
  return {(d * p.x - c * p.y) / determinant, (a * p.y - b * p.x) / determinant};
}

Matrix Node::ToParent() const {
  Matrix map{xScale, 0, 0, yScale};
  if (rotation != 0) {
    const double sine = std::sin(rotation * std::numbers::pi / 180);
    const double cosine = std::cos(rotation * std::numbers::pi / 180);
    map = {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale};
  }
  // Shifts the map so that the reference point lands on position. With a scale of 2, reference
  // (10, 0) and position (100, 50), the origin is (80, 50).
  const Point origin = position - map(reference);
  map.tx = origin.x;
  map.ty = origin.y;
  return map;
}

Matrix Node::ToScreen() const { return parent ? parent->ToScreen() * ToParent() : ToParent(); }

// The box is in the coordinates that map leads to. A clip stands for the whole group whatever its
// children cover, hidden children are measured too, and a group with nothing to measure gives no
// box.
std::optional<Box> Node::Extent(const Matrix& map) const {
  if (kind != Kind::Group) return map(Box{-size.width / 2, -size.height / 2, size.width / 2, size.height / 2});
  if (clip) return map(*clip);
  std::optional<Box> all;
  for (const auto& child : children) {
    const std::optional<Box> box = child->Extent(map * child->ToParent());
    if (!box) continue;
    all = !all ? *box
               : Box{std::min(all->left, box->left), std::min(all->top, box->top), std::max(all->right, box->right),
                     std::max(all->bottom, box->bottom)};
  }
  return all;
}

bool Node::CanBeSeen() const {
  for (const Node* node = this; node; node = node->parent) {
    if (!node->visible || node->alpha <= 0) return false;
  }
  return display != nullptr;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

void Node::Changed() const {
  // The cheap tests come first, so the climb through the parents is skipped once a redraw is due.
  // A change to a node that cannot be seen asks for none.
  if (display && !display->dirty && CanBeSeen()) display->dirty = true;
}

void Node::Resize(Size newSize) {
  size = newSize;
  // Position stays as it was, so the node grows away from its anchor: with the anchor at the top
  // left, that corner keeps its place.
  reference = PointOf(Extent().value_or(Box()), anchor);
  Changed();
}

void Attach(const Object& parent, const std::shared_ptr<Node>& node, Point at) {
  Node* group = parent.Live();
  // If the parent is gone, the node is never attached and is only told that it was removed.
  if (!group) return node->OnRemoved();
  node->display = group->display;
  node->parent = group;
  node->position = at;
  auto& siblings = group->children;
  // Nodes marked onTop stay at the end of the list. An ordinary node goes in before the first of
  // them, and one that is itself onTop goes last.
  const auto kept = std::ranges::find_if(siblings, [&](const auto& sibling) { return sibling->onTop && !node->onTop; });
  siblings.insert(kept, node);
  node->Changed();
}

void RemoveNode(Node& node) {
  // The parent's list may hold the last owner, so this keeps the node alive until the function
  // returns.
  const std::shared_ptr<Node> keep = node.shared_from_this();
  // Must precede the removal, because it needs the links to the parent and the display.
  node.Changed();
  if (node.parent) std::erase(node.parent->children, keep);
  MakeInert(node);
}

void Object::SetReference(Ref ref) const {
  Node* node = Live();
  if (!node) return;
  const Point reference = PointOf(node->Extent().value_or(Box()), ref);
  // Uses the old reference to find where the new one lies now, and moves position there, so the
  // node does not shift in its parent.
  node->position = node->ToParent()(reference);
  node->reference = reference;
  node->anchor = ref;
}

}  // namespace platform
