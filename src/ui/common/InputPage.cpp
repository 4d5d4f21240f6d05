/*
 * Gives a page its text fields and ties them to its life: Init starts with an empty set, and
 * OnLeave hides the keyboard and drops the fields with their texts. Read a field with TakeInput
 * before the page is left, since afterwards it answers an empty string.
 */
#include "ui/common/InputPage.hpp"

#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr double kFadeMs = 400;
constexpr double kCaptionRise = 62;
constexpr double kButtonOffset = 105;
constexpr double kPressScale = 1.1;

}  // namespace

void InputPage::Init() {
  // Clears the old records first, so that the fields added for a rebuilt page count from 0 again.
  fields_.Reset();
  Frame::Init();
}

void InputPage::OnEnterTransition() {
  FadeIn(kFadeMs);
  fields_.HideKeyboardOnTouch(scope_);
}

void InputPage::OnLeave() {
  fields_.HideKeyboard();
  fields_.Reset();
}

void InputPage::AddInput(const Group& page, std::string_view caption, double y, platform::FieldKind kind) {
  page.AddText(caption, {kPageCentreX, y - kCaptionRise},
               {.size = 30, .colour = kGold, .embossed = true, .maxWidth = 480});
  fields_.Add(AddUiImage(page, "ally/search_input.png", {kPageCentreX, y}), {.kind = kind, .fontSize = 0});
}

void InputPage::AddCancelAnd(const Group& page, double y, std::string_view text, Callback action) {
  // Without an action, cancel stands alone in the centre; with one, the two stand 105 to either
  // side.
  const double offset = action ? kButtonOffset : 0;
  kit.StyleButton(
      page, Text("btn_cancel"), {kPageCentreX - offset, y}, [this] { CloseAndRefresh(); }, ButtonSize::Small,
      kPressScale);
  if (action)
    kit.StyleButton(page, text, {kPageCentreX + offset, y}, std::move(action), ButtonSize::Small, kPressScale);
}

std::string InputPage::TakeInput(std::size_t field) const {
  fields_.HideKeyboard();
  return fields_.TextOf(field);
}

}  // namespace ui
