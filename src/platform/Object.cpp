/*
 * Carries out on the node what its handles ask. Calls go through Live, so an empty handle and one
 * whose node was removed take the same quiet path: a default answer or no change. Plain properties
 * pass through Read and Write, while stacking is the order of the parent's children, back to
 * front, which Insert and ToBack rearrange. Write, Insert and ToBack report to the display through
 * Node::Changed.
 */
#include "platform/Node.hpp"

namespace platform {
namespace {

// A null node gives Value(), which can differ from a new node's default: the scale of a removed
// object reads 0, not 1.
template <class Value>
Value Read(const Node* node, Value Node::*field) {
  return node ? node->*field : Value();
}

/// Tells the display both before and after, since the change may hide the node or reveal it.
template <class Value>
void Write(Node* node, Value Node::*field, Value value) {
  if (!node || node->*field == value) return;
  node->Changed();
  node->*field = value;
  node->Changed();
}

}  // namespace

// A removed node stays in memory while a handle owns it, so the cleared display pointer is what
// tells that it is gone.
Node* Object::Live() const { return node_ && node_->display ? node_.get() : nullptr; }
Object::operator bool() const { return Live() != nullptr; }

void Object::Remove() const {
  if (Node* node = Live()) RemoveNode(*node);
}

Point Object::Position() const { return Read(Live(), &Node::position); }
void Object::MoveTo(Point at) const { Write(Live(), &Node::position, at); }
double Object::XScale() const { return Read(Live(), &Node::xScale); }
double Object::YScale() const { return Read(Live(), &Node::yScale); }

void Object::SetScale(double x, double y) const {
  Write(Live(), &Node::xScale, x);
  Write(Live(), &Node::yScale, y);
}

double Object::Rotation() const { return Read(Live(), &Node::rotation); }
void Object::SetRotation(double degrees) const { Write(Live(), &Node::rotation, degrees); }
double Object::Alpha() const { return Read(Live(), &Node::alpha); }
// Keeps alpha from 0 to 1: 1.7 becomes 1 and -0.2 becomes 0. NaN fails the comparison, so it ends
// as 0 too.
void Object::SetAlpha(double alpha) const { Write(Live(), &Node::alpha, alpha > 0 ? std::min(alpha, 1.0) : 0.0); }
bool Object::Visible() const { return Read(Live(), &Node::visible); }
void Object::SetVisible(bool visible) const { Write(Live(), &Node::visible, visible); }
bool Object::CanBeSeen() const { return Live() && node_->CanBeSeen(); }
bool Object::IsWithin(const Object& ancestor) const {
  return Live() && ancestor.Live() && node_->IsWithin(*ancestor.node_);
}
void Object::SetAdditive(bool additive) const { Write(Live(), &Node::additive, additive); }

double Object::Width() const { return Live() ? node_->Extent().value_or(Box()).Width() : 0; }
double Object::Height() const { return Live() ? node_->Extent().value_or(Box()).Height() : 0; }

void Object::SetSize(Size size) const {
  Node* node = Live();
  if (!node || node->kind == Node::Kind::Group || node->kind == Node::Kind::Text) return;
  node->Resize({std::max(0.0, size.width), std::max(0.0, size.height)});
}

Box Object::Bounds() const {
  if (!Live()) return {};
  const Matrix map = node_->ToScreen();
  // A group without content has no extent; the default box, mapped to the screen, then stands in.
  return node_->Extent(map).value_or(map(Box()));
}

Point Object::FromScreen(Point screen) const { return Live() ? node_->ToScreen().Unmap(screen) : Point(); }

Group Object::Parent() const { return Live() && node_->parent ? Group(node_->parent->shared_from_this()) : Group(); }
void Object::ToFront() const { Parent().Insert(*this); }

void Object::ToBack() const {
  if (!Parent()) return;
  Nodes& siblings = node_->parent->children;
  const auto place = std::ranges::find(siblings, node_);
  // The search ends at the object itself at the latest, so back never lies after place. With c and
  // d kept on top, sending d back turns a b c d into a b d c.
  const auto back =
      std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling->onTop == node_->onTop; });
  std::rotate(back, place, place + 1);
  node_->Changed();
}

void Object::KeepOnTop() const {
  if (!Live()) return;
  node_->onTop = true;
  ToFront();
}

Task Object::OnTouch(TouchHandler handler) const { return Live() ? node_->touch.Add(std::move(handler)) : Task(); }
Task Object::OnTap(TapHandler handler) const { return Live() ? node_->tap.Add(std::move(handler)) : Task(); }

void Object::SwallowTouches() const {
  OnTouch([](const Touch&) { return true; });
  OnTap([](Point) { return true; });
}

void Object::TakeFocus() const {
  if (Live() && node_->display->press) node_->display->focus = node_;
}

void Object::ReleaseFocus() const {
  if (HasFocus()) node_->display->focus = nullptr;
}

bool Object::HasFocus() const { return Live() && node_->display->focus == node_; }

Group Group::AddGroup(Point at) const {
  const auto node = std::make_shared<Node>();
  Attach(*this, node, at);
  return Group(node);
}

void Group::Insert(const Object& child) const {
  Node* group = Live();
  Node* node = child.Live();
  if (!node || !node->parent) return;
  // Whatever goes into an inert group must become inert, so the child is removed rather than left
  // where it was.
  if (!group) return child.Remove();
  // A group put into itself or into its own descendant would close the parent chain into a loop.
  if (group->IsWithin(*node)) return;
  // The parent's list may hold the last reference; this one keeps the node alive between the erase
  // and Attach.
  const std::shared_ptr<Node> keep = node->shared_from_this();
  node->Changed();
  std::erase(node->parent->children, keep);
  Attach(*this, keep, node->position);
}

std::vector<Object> Group::Children() const {
  std::vector<Object> children;
  if (!Live()) return children;
  for (const auto& child : node_->children) children.emplace_back(child);
  return children;
}

void Group::RemoveChildren() const {
  // Children returns a separate list of handles, so removing nodes does not disturb the loop.
  for (const Object& child : Children()) child.Remove();
}

void Group::SetClip(Box box) const { Write(Live(), &Node::clip, std::optional(box)); }

}  // namespace platform
