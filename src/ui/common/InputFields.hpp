// The text fields of one page. Each lies inside the page's group, so that it fades with the page and stays under
// dialogs.
#pragma once

#include "platform/Native.hpp"
#include "ui/Module.hpp"

namespace ui {

class InputFields : public Module {
 public:
  using Module::Module;

  /// Lays a field over a background image, at 90 % of its width and 120 % of its height. A font size of 0 is
  /// `NATIVE_FONT_SIZE`. Answers the field's number, counted from 0.
  std::size_t Add(const Object& background, platform::FieldOptions options, std::string_view text = {});
  /// Once the fields have been removed, this is what it last held.
  std::string TextOf(std::size_t field) const;
  /// Moves the fields out of sight, or back to their places.
  void PutAside(bool aside) const;
  void Remove();
  /// Removes the fields and forgets their texts, for a page that is built anew.
  void Reset();

  void HideKeyboard() const;
  /// For as long as the scope lasts, a touch beside the fields hides the keyboard.
  void HideKeyboardOnTouch(Scope& scope) const;

 private:
  struct Field {
    platform::TextField input;
    double homeX = 0;
    std::string lastText;
  };

  std::vector<Field> fields_;
};

}  // namespace ui
