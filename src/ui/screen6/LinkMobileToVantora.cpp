#include "ui/screen6/LinkMobileToVantora.hpp"

#include "core/httpHandler/Form.hpp"
#include "core/httpHandler/Reply.hpp"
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
  AddCancelAnd(page, kLinkedButtonsY, Text("btn_unlinkmobile"), canUnlink ? [this] { Unlink(); } : Callback());
}

void LinkMobileToVantora::Link() {
  const std::string name = TakeInput(0), password = TakeInput(1);
  const auto& rules = Get<login::CredentialRules>();
  if (!rules.ValidateUserName(name) || !rules.ValidatePassword(password)) return;
  Send("vtpointExchange/linkaccount.php",
       Form()
           .Typed("vtaccountname", name)
           .Typed("vtpassword", password)
           .Add("pwd", Local().GenerateHashedPassword())
           .Add("uid", Local().UserID),
       "vantoraaccount_linked");
}

void LinkMobileToVantora::Unlink() {
  fields_.HideKeyboard();
  Send("vtpointExchange/unlinkaccount.php",
       Form()
           .Add("pwd", Local().GenerateHashedPassword())
           .Add("uid", Local().UserID)
           .Typed("unlinkmobiletxid", Player().GetUnlinkMobileTxID())
           .Typed("vtusername", Player().GetVTUsername()),
       "vantoraaccount_unlinked");
}

void LinkMobileToVantora::Send(std::string_view path, const Form& form, std::string_view successKey) {
  Post(path, form, [this, successKey](const Reply& reply) {
    if (!reply.Succeeded()) return Notice(OutsideText(reply["why"].Text()));
    Get<login::CredentialRules>().Tell(Text(successKey));
    // Guarded, since a pass that fails keeps its completion for the next one, long after this page has gone.
    Resynchronize({"player"}, scope_.Guard([this] { GotoScene(scenes::BattleTab, {}); }));
  });
}

}  // namespace ui::screen6
