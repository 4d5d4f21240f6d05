/*
 * Checks a typed nickname on the device, sends it to the server, and leaves for the game once it
 * is accepted. Init loads the forbidden words that Objection reads and OnLeave drops them, so each
 * showing has to load them again. A name that fails either check leaves the dialog open for
 * another try.
 */
#include "ui/common/ChangePlayerNameFrame.hpp"

#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "protocol/user.hpp"
#include "rules/utils/Accounts.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelNoticeSmall.hpp"
#include "ui/login/GameStart.hpp"

namespace ui {
namespace {

constexpr double kWidest = 200, kMeasuredSize = 30;

}  // namespace

void ChangePlayerNameFrame::Init() {
  // Loaded before the dialog is built, since Submit checks names against this copy.
  forbiddenWords_ = Data().ForbiddenWords();
  Dialog::Init();
  OnEnterTransition();
}

void ChangePlayerNameFrame::Build(const Group& dialog) {
  const Image mask = Kit::Mask(dialog);
  const Panel panel = Kit::DialogPanel(dialog, "confirm/fr_confirm.png", {APP_WIDTH / 2, APP_HEIGHT / 4});
  // The mask consumes every touch, so a screen-wide listener would hear none.
  mask.OnTouch([this](const Touch&) {
    OnHideNativeInput();
    return true;
  });
  Kit::DialogTitle(dialog, panel, Text("enter_your_name"), 50);
  fields_.Reset();
  fields_.Add(AddUiImage(dialog, "ally/search_input.png", panel.At(0, 0)),
              {.fontSize = Services().gameConfig.NATIVE_FONT_SIZE2()});
  DialogButton(dialog, Text("btn_confirm"), panel.At(0, 0.3), [this] { Submit(); });
}

void ChangePlayerNameFrame::OnLeave() {
  fields_.Reset();
  forbiddenWords_.clear();
  Services().versionRepository.removeRepo("repository/setting/forbidden_words");
  GetGroup().Remove();
}

std::optional<std::string> ChangePlayerNameFrame::Objection(const std::string& name) const {
  const auto tooWide = [this](const std::string& lowered) {
    // Measured at size 30, whatever size the field uses; a width of exactly 200 still passes.
    return Platform().display.TextWidth(lowered, kMeasuredSize) > kWidest;
  };
  const auto fault = utils::CheckNickname(name, Player().nickname, forbiddenWords_, tooWide);
  if (!fault) return std::nullopt;
  return Text(fault->key) + fault->word;
}

void ChangePlayerNameFrame::Submit() {
  OnHideNativeInput();
  const std::string name = fields_.TextOf(0);
  if (const auto objection = Objection(name)) {
    return Get<noticeFrame>().Init({.msg = *objection, .yOffset = kBelowFields});
  }
  // The name is captured by value, as the answer arrives after Submit has returned. The player's
  // record changes only on success, so a refused name is not stored.
  Post<protocol::ChangeNickname>({.nickname = name},
                                 [this, name](const protocol::AnswerOf<protocol::ChangeNickname>& answer) {
                                   if (!answer.Succeeded()) return;
                                   Player().nickname = name;
                                   OnLeaveTransition();
                                   login::GameStart(app_);
                                 });
}

}  // namespace ui
