/*
 * Text fields drawn as ordinary nodes, and the keyboard focus they share. Native::State holds the
 * one focused field and sends typed text, unfinished input and keys to it. Each change updates the
 * node's text, redraws it and only then tells the field's onEdit, so a handler that reads the
 * field gets the new text.
 */
#include "platform/NativeState.hpp"
#include "platform/Node.hpp"

namespace platform {
namespace {

constexpr double kPadding = 10;
constexpr double kBlinkMs = 530;
constexpr std::size_t kMaxBytes = 256;
constexpr double kPlaceholderAlpha = 0.45;

struct FieldNode : Node {
  void OnRemoved() override { options.onEdit = {}; }

  void Tell(EditPhase phase) const {
    // Copied, because the handler may remove the field and so clear the option while it runs.
    if (const auto onEdit = options.onEdit) onEdit(phase);
  }

  // Unfinished input is shown at the end of the text, and the caret stands behind both. In a field
  // 200 wide, a label of 250 starts at -60, so that its end stays at 190, inside the padding.
  void Redraw() const {
    std::string shown = text + composing;
    if (options.kind == FieldKind::Masked) {
      // Counts characters rather than bytes, so that a masked letter of several bytes shows as one
      // dot.
      const std::size_t length = DecodeUtf8(std::exchange(shown, {})).size();
      for (std::size_t i = 0; i < length; ++i) shown += "•";
    }
    label.Set(shown);
    placeholder.SetVisible(shown.empty());
    // A text that is too long keeps its end in view.
    label.SetX(std::min(kPadding, options.box.Width() - kPadding - label.Width()));
    caret.SetX(label.X() + label.Width() + 1);
  }

  Native::State* native = nullptr;
  FieldOptions options;
  std::string text, composing;
  Text label, placeholder;
  Rect caret;
  Task blink;
};

}  // namespace

TextField Native::NewTextField(FieldOptions options) {
  const auto node = std::make_shared<FieldNode>();
  Attach(state_->display.Internals().nativeLayer, node, {options.box.left, options.box.top});
  const TextField field(node);
  const Box box{0, 0, options.box.Width(), options.box.Height()};
  const Point start{kPadding, box.Centre().y};
  const double size = options.fontSize;
  field.SetClip(box);
  field.AddRect(box, kTransparent);
  const TextStyle style{.size = size, .colour = options.colour, .ref = Ref::Left};
  node->placeholder = field.AddText(options.placeholder, start, style);
  node->placeholder.SetAlpha(kPlaceholderAlpha);
  node->label = field.AddText("", start, style);
  node->caret = field.AddRect({0, start.y - size * 0.6, 2, start.y + size * 0.6}, options.colour);
  node->caret.SetVisible(false);
  // A plain pointer: the state has to outlive its fields.
  node->native = state_.get();
  node->options = std::move(options);
  node->Redraw();
  // Claims the tap, so that it doesn't go on to what lies below the field.
  field.OnTap([](Point) { return true; });
  field.OnTouch([field](const Touch& touch) {
    if (touch.phase == Phase::Began) field.Focus();
    return true;
  });
  // Removed fields are swept out whenever a new one is made. The order of this list is the order
  // in which Tab visits the fields.
  std::erase_if(state_->fields, [](const TextField& each) { return !each; });
  state_->fields.push_back(field);
  return field;
}

void Native::ClearKeyboardFocus() { state_->Focus({}); }

std::string TextField::Get() const {
  const auto* node = LiveAs<FieldNode>(*this);
  return node ? node->text : "";
}

void TextField::Set(std::string_view text) const {
  auto* node = LiveAs<FieldNode>(*this);
  if (!node) return;
  node->text = text;
  node->Redraw();
}

void TextField::Focus() const {
  if (const auto* node = LiveAs<FieldNode>(*this)) node->native->Focus(*this);
}

void Native::State::Focus(const TextField& field) {
  if (field == focused) return;
  // Must come before the focus changes, since Compose works on the focused field: it drops the old
  // field's unfinished input.
  Compose("");
  // The focus has already moved when the old field hears Ended.
  const TextField old = std::exchange(focused, field);
  if (auto* node = LiveAs<FieldNode>(old)) {
    node->blink.Cancel();
    node->caret.SetVisible(false);
    node->Tell(EditPhase::Ended);
  }
  if (auto* node = LiveAs<FieldNode>(field)) {
    node->caret.SetVisible(true);
    node->blink = scope.Every(kBlinkMs, [caret = node->caret] { caret.SetVisible(!caret.Visible()); });
    node->tasks.push_back(node->blink);
    node->Tell(EditPhase::Began);
  }
}

void Native::State::Type(std::string_view text) const {
  const TextField field = focused;
  auto* node = LiveAs<FieldNode>(field);
  // Input that doesn't fit is refused whole, so no character is cut in two: at 250 bytes, 6 more
  // are taken and 7 are not.
  if (!node || node->text.size() + text.size() > kMaxBytes) return;
  for (const char c : text) {
    // The cast keeps the bytes of non-ASCII letters, which are negative where char is signed and
    // would be dropped as control characters.
    const bool allowed =
        node->options.kind == FieldKind::Numeric ? c >= '0' && c <= '9' : static_cast<unsigned char>(c) >= ' ';
    if (allowed) node->text += c;
  }
  // Clears the unfinished input that this text replaces, and also does the redraw for the new
  // text.
  Compose("");
  node->Tell(EditPhase::Editing);
}

void Native::State::Compose(std::string_view text) const {
  auto* node = LiveAs<FieldNode>(focused);
  if (!node) return;
  node->composing = text;
  node->Redraw();
}

bool Native::State::Composing() const {
  const auto* node = LiveAs<FieldNode>(focused);
  return node && !node->composing.empty();
}

void Native::State::Press(Key key) const {
  const TextField field = focused;
  auto* node = LiveAs<FieldNode>(field);
  // While input is being composed, keys don't touch the finished text.
  if (!node || Composing()) return;
  if (key == Key::Enter) return node->Tell(EditPhase::Submitted);
  if (key == Key::Tab) {
    std::vector<TextField> shown = fields;
    // The current field stays in the list even when it can't be seen, so the list is never empty
    // and the search below finds its place. From the last of three fields, (2 + 1) % 3 leads back
    // to the first.
    std::erase_if(shown, [&](const TextField& each) { return each != field && !(each && each.Live()->CanBeSeen()); });
    const auto place = static_cast<std::size_t>(std::ranges::find(shown, field) - shown.begin());
    return shown[(place + 1) % shown.size()].Focus();
  }
  // Any other key deletes the last character: first its UTF-8 continuation bytes, then its lead
  // byte. For é, stored as C3 A9, A9 goes in the loop and C3 after it.
  std::string& text = node->text;
  while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
  node->Redraw();
  node->Tell(EditPhase::Editing);
}

}  // namespace platform
