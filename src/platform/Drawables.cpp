// The still display objects: images, rectangles and texts.

#include "platform/Node.hpp"

namespace platform {
namespace {

// The edit runs only while the handle still leads to a live node of this type; otherwise the call
// quietly does nothing.
template <class Type, class Edit>
void Change(const Object& object, Edit edit) {
  if (Type* node = LiveAs<Type>(object)) {
    edit(*node);
    node->Changed();
  }
}

// The node takes the texture's own size, or an empty one without a texture, so a new picture also
// changes the object's extent.
void Show(ImageNode& image, std::string_view path, std::shared_ptr<Texture> texture) {
  image.path = path;
  image.texture = std::move(texture);
  image.Resize(image.texture ? image.texture->size : Size());
}

// Loads before it attaches, so an optional image without a texture leaves nothing behind in the
// group. A required one is attached even when Load returns nothing, with an empty size.
Image NewImage(const Group& parent, std::string_view path, Point at, Ref ref, bool required) {
  if (!parent) return {};
  std::shared_ptr<Texture> texture = parent.Live()->display->Load(path, required);
  if (!texture && !required) return {};
  const auto node = std::make_shared<ImageNode>();
  node->anchor = ref;
  Attach(parent, node, at);
  Show(*node, path, std::move(texture));
  return Image(node);
}

// Needs an attached node, since the fonts are reached through its display. The bitmap belongs to
// the old layout, so it is dropped as well.
void LayOut(TextNode& node) {
  node.layout = node.display->fonts.LayOut(node.text, node.style);
  node.bitmap = nullptr;
  node.Resize(node.layout.box);
}

}  // namespace

Image Group::AddImage(std::string_view path, Point at, Ref ref) const { return NewImage(*this, path, at, ref, true); }

Image Group::TryAddImage(std::string_view path, Point at, Ref ref) const {
  return NewImage(*this, path, at, ref, false);
}

std::string Image::Path() const {
  const auto* node = LiveAs<ImageNode>(*this);
  return node ? node->path : "";
}

void Image::SetPath(std::string_view path) const {
  Change<ImageNode>(*this, [&](ImageNode& node) { Show(node, path, node.display->Load(path)); });
}

void Image::SetTint(Colour colour) const {
  Change<ImageNode>(*this, [&](ImageNode& node) { node.tint = colour; });
}

// A box turned inside out gets no extent, but its centre still counts: left 10 and right 4 give
// width 0 at x 7.
Rect Group::AddRect(Box box, Colour fill) const {
  const auto node = std::make_shared<RectNode>();
  node->fill = fill;
  node->size = {std::max(0.0, box.Width()), std::max(0.0, box.Height())};
  Attach(*this, node, box.Centre());
  return Rect(node);
}

void Rect::SetOutline(double width, Colour colour) const {
  Change<RectNode>(*this, [&](RectNode& node) {
    node.outlineWidth = width;
    node.outline = colour;
  });
}

void Rect::SetCornerRadius(double radius) const {
  Change<RectNode>(*this, [&](RectNode& node) { node.cornerRadius = radius; });
}

Text Group::AddText(std::string_view text, Point at, const TextStyle& style) const {
  if (!Live()) return {};
  const auto node = std::make_shared<TextNode>();
  node->text = text;
  node->style = style;
  node->anchor = style.ref;
  Attach(*this, node, at);
  LayOut(*node);
  return Text(node);
}

std::string Text::Get() const {
  const auto* node = LiveAs<TextNode>(*this);
  return node ? node->text : "";
}

// Equal text returns early, which keeps the layout and the bitmap.
void Text::Set(std::string_view text) const {
  auto* node = LiveAs<TextNode>(*this);
  if (!node || node->text == text) return;
  node->text = text;
  LayOut(*node);
}

Colour Text::GetColour() const {
  const auto* node = LiveAs<TextNode>(*this);
  return node ? node->style.colour : kTransparent;
}

// The colour affects the bitmap but no measurement, so the layout stays. For a dead handle nothing
// happens, whichever way the comparison goes.
void Text::SetColour(Colour colour) const {
  if (GetColour() == colour) return;
  Change<TextNode>(*this, [&](TextNode& node) {
    node.style.colour = colour;
    node.bitmap = nullptr;
  });
}

void Text::SetEmboss(Colour highlight, Colour shadow) const {
  Change<TextNode>(*this, [&](TextNode& node) {
    node.style.embossed = true;
    node.highlight = highlight;
    node.shadow = shadow;
    node.bitmap = nullptr;
  });
}

// A wrapped line holds wrapWidth / size ems, so a new size can move the line breaks and the text
// is laid out afresh.
void Text::SetFontSize(double size) const {
  Change<TextNode>(*this, [&](TextNode& node) {
    node.style.size = size;
    LayOut(node);
  });
}

}  // namespace platform
