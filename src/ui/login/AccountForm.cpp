/*
 * Lays out the panel, the four fields and the two buttons, and logs the player out when a derived
 * form is done. Confirm reads the fields by index and hands their texts to the derived form's
 * Submit. That form calls Finish itself once its request has succeeded.
 */
#include "ui/login/AccountForm.hpp"

#include "core/Services.hpp"
#include "ui/GameShell.hpp"
#include "ui/common/Kit.hpp"

namespace ui::login {
namespace {

constexpr double kPressScale = 1.1;
constexpr platform::Size kPanelSize{580, 570};
constexpr double kPanelY = 315, kTitleY = 42;
constexpr double kFirstRowY = 130, kRowHeight = 86;
constexpr double kLabelX = 108, kFieldX = 372;
constexpr double kHintY = 455;
constexpr Point kCancelAt{190, 530}, kConfirmAt{410, 530};

}  // namespace

void AccountForm::AddForm(const Group& page, double top, std::string_view title, const std::array<Row, 4>& rows) {
  const Group form = page.AddGroup({0, top});
  AddUiImage(form, "bg_panel_580X580.png", {kPageCentreX, kPanelY}, kPanelSize);
  AddUiImage(form, "confirm/fr_title.png", {kPageCentreX, kTitleY});
  form.AddText(title, {kPageCentreX, kTitleY}, {.size = 35, .colour = kCyan, .embossed = true});

  // The rows stand at 130, 216, 302 and 388, which keeps the last one above the hint at 455.
  double y = kFirstRowY;
  for (const Row& row : rows) {
    form.AddText(row.label, {kLabelX, y}, {.size = 30, .colour = kGold, .embossed = true});
    // The order of adding fixes the index that submit reads: the first row is TextOf(0), the last
    // TextOf(3).
    fields_.Add(AddUiImage(form, "ally/search_input.png", {kFieldX, y}), {.kind = row.kind, .fontSize = 0});
    y += kRowHeight;
  }
  form.AddText(Text("form_credential_hint"), {kPageCentreX, kHintY}, {.size = 22});

  const auto submit = [this] {
    fields_.HideKeyboard();
    Submit({fields_.TextOf(0), fields_.TextOf(1), fields_.TextOf(2), fields_.TextOf(3)});
  };
  kit.StyleButton(
      form, Text("btn_cancel"), kCancelAt, [this] { Cancel(); }, ButtonSize::Small, kPressScale);
  kit.StyleButton(form, Text("btn_confirm"), kConfirmAt, submit, ButtonSize::Small, kPressScale);
}

// Drops the credentials kept on the device, which the change has made stale, before the title can
// use them.
void AccountForm::Finish(std::string message) {
  rules_.Tell(std::move(message));
  Local().ClearAccountData();
  Get<GameShell>().ReturnToTitle();
}

}  // namespace ui::login
