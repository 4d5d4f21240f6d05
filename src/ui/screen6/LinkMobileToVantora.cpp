/*
 * Shows either a form that links the player's account to another one or, once linked, the name of
 * that account with a button to unlink it. Build chooses between them by the player's record. Both
 * requests share the handler from OnChanged, which on success brings the player's data up to date
 * and then goes to the battle tab.
 */
#include "ui/screen6/LinkMobileToVantora.hpp"

#include "core/localdata/LocalData.hpp"
#include "ui/Scenes.hpp"
#include "ui/common/Kit.hpp"
#include "ui/login/CredentialRules.hpp"

namespace ui::screen6 {
namespace {

constexpr Point kPanelAt{kPageCentreX, 270};
constexpr platform::Size kFormSize{540, 470};
constexpr double kNameY = 165, kPasswordY = 305, kFormButtonsY = 420;
constexpr Point kLinkedTextAt{kPageCentreX, 228};
constexpr double kLinkedButtonsY = 332;

}  // namespace

void LinkMobileToVantora::Build(const Group& page) {
  if (Player().IsLinkToVantora()) return BuildLinked(page);
  AddUiImage(page, "bg_panel_580X580.png", kPanelAt, kFormSize);
  AddInput(page, Text("vtusername"), kNameY);
  AddInput(page, Text("vtpassword"), kPasswordY, platform::FieldKind::Masked);
  AddCancelAnd(page, kFormButtonsY, Text("btn_confirm"), [this] { Link(); });
}

void LinkMobileToVantora::BuildLinked(const Group& page) {
  const double room = AddUiImage(page, "bg_panel_480X250.png", kPanelAt).Width() * 0.9;
  page.AddText(Text("vtaccount_linkedtoxxx", {{"vtusername", Player().GetVTUsername()}}), kLinkedTextAt,
               {.size = 30, .align = Align::Centre, .maxWidth = room});
  const bool canUnlink = !Player().GetUnlinkMobileTxID().empty();
  // Unlinking needs the transaction id from the player's record. Without one the button is given
  // an empty callback, so Unlink is not reached with an empty id.
  AddCancelAnd(page, kLinkedButtonsY, Text("btn_unlinkmobile"), canUnlink ? [this] { Unlink(); } : Callback());
}

void LinkMobileToVantora::Link() {
  // The indexes follow the order of the AddInput calls in Build: 0 is the name, 1 the password.
  // Swapping the fields there means swapping them here.
  const std::string name = TakeInput(0), password = TakeInput(1);
  const auto& rules = Get<login::CredentialRules>();
  // The password is checked only once the name has passed, and nothing is posted unless both do.
  if (!rules.ValidateUserName(name) || !rules.ValidatePassword(password)) return;
  Post<protocol::LinkAccount>({.vtaccountname = name, .vtpassword = password}, OnChanged("vantoraaccount_linked"));
}

void LinkMobileToVantora::Unlink() {
  fields_.HideKeyboard();
  Post<protocol::UnlinkAccount>(
      {.unlinkmobiletxid = Player().GetUnlinkMobileTxID(), .vtusername = Player().GetVTUsername()},
      OnChanged("vantoraaccount_unlinked"));
}

core::OnAnswer<protocol::LinkAccount> LinkMobileToVantora::OnChanged(std::string_view successKey) {
  // The handler keeps a view of the key and not a copy, so the text must live until the answer
  // arrives. The callers pass string literals, which do.
  return [this, successKey](const protocol::AnswerOf<protocol::LinkAccount>& answer) {
    if (answer.Lost()) return;
    if (!answer.Succeeded()) return Notice(OutsideText(answer.Refused().why));
    Get<login::CredentialRules>().Tell(Text(successKey));
    // Guarded, since a pass that fails keeps its completion for the next one, long after this page has gone.
    Resynchronize<protocol::PlayerCategory>(scope_.Guard([this] { GotoScene(scenes::BattleTab, {}); }));
  };
}

}  // namespace ui::screen6
