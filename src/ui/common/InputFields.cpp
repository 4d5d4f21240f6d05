/*
 * Lays native text fields over background images and keeps a record of each, so that its text can
 * still be read after the field itself is gone. Remove keeps the records and thus the numbers that
 * Add gave out; Reset drops both.
 */
#include "ui/common/InputFields.hpp"

#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "ui/Layout.hpp"

namespace ui {

std::size_t InputFields::Add(const Object& background, platform::FieldOptions options, std::string_view text) {
  const Point centre = background.Bounds().Centre();
  // Half sizes around the centre: a background of 400 by 50 gets a field of 360 by 60.
  const Point half{background.Width() * 0.9 / 2, background.Height() * 1.2 / 2};
  options.box = {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
  if (options.fontSize == 0) options.fontSize = Services().gameConfig.NATIVE_FONT_SIZE();

  const platform::TextField input = Platform().native.NewTextField(std::move(options));
  input.Set(text);
  const Group page = background.Parent();
  // Read before the insertion: the field was placed in screen coordinates and needs the same spot
  // in the page's own.
  const Point at = page.FromScreen(input.Position());
  page.Insert(input);
  input.MoveTo(at);
  fields_.push_back({input, at.x});
  return fields_.size() - 1;
}

std::string InputFields::TextOf(std::size_t field) const {
  if (field >= fields_.size()) return {};
  return fields_[field].input ? fields_[field].input.Get() : fields_[field].lastText;
}

void InputFields::PutAside(bool aside) const {
  for (const Field& field : fields_) field.input.SetX(aside ? -APP_WIDTH : field.homeX);
}

void InputFields::Remove() {
  for (Field& field : fields_) {
    // Saves the text while the field still exists. The test keeps a second Remove from overwriting
    // it.
    if (field.input) field.lastText = field.input.Get();
    field.input.Remove();
  }
}

void InputFields::Reset() {
  Remove();
  fields_.clear();
}

void InputFields::HideKeyboard() const { Platform().native.ClearKeyboardFocus(); }

void InputFields::HideKeyboardOnTouch(Scope& scope) const {
  scope.Hold(Platform().display.OnTouch([this](const Touch&) {
    HideKeyboard();
    return false;
  }));
}

}  // namespace ui
