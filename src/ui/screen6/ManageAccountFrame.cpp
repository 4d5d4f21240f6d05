/*
 * Lists the account actions that suit the account's type and carries out logging out and deletion.
 * Logging out asks once, clears the local account data and returns to the title. Deletion asks
 * twice before it sends its request, and on success it ends through the same path as logging out.
 */
#include "ui/screen6/ManageAccountFrame.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/user.hpp"
#include "ui/GameShell.hpp"
#include "ui/Layout.hpp"
#include "ui/login/ChangeAccountPassword.hpp"
#include "ui/login/NewAccountUser.hpp"
#include "ui/screen6/ConfirmDeleteAccountFrame.hpp"
#include "ui/screen6/LinkMobileToVantora.hpp"
#include "ui/screen6/Menus.hpp"

namespace ui::screen6 {
namespace {

constexpr Box kRowsBox{0, kListBox.top, APP_WIDTH, kListBox.bottom};
constexpr int kSocialAccount = 2;

}  // namespace

void ManageAccountFrame::Build(const Group& page) {
  TitleStrip(page, Text("manage_account"), [this] { CloseAndRefresh(); });
  // Puts a question before an action. The question is kept as a view, so the key passed in must
  // outlive the row; the literals used here do.
  const auto askFirst = [this](std::string_view question, Callback action) {
    return [this, question, action] { Confirm(Text("confirm_window"), Text(question), action); };
  };
  // Decides the rows: a device account may be bound or deleted, a named one may change its
  // password, and one of type 2 may be deleted.
  const int type = Local().Account_Type;
  const std::vector<Choice> choices{
      {"change_account", true, askFirst("confirm_to_change_account", [this] { ConfirmToChangeCallBack(); })},
      {"bind_easy_account", type == core::kDeviceAccount,
       [this] { Forward<login::NewAccountUser>({login::AccountMode::Bind}); }},
      {"change_account_password", type == core::kNamedAccount, [this] { Forward<login::ChangeAccountPassword>(); }},
      {"delete_easy_account", type == core::kDeviceAccount || type == kSocialAccount,
       askFirst("confirm_to_delete_account_msg", [this] { ConfirmToDeleteAccountCallBack(); })},
      {"link_vantoraaccount", VTMOBILELINK, [this] { Forward<LinkMobileToVantora>(); }}};

  const std::vector<MenuEntry> entries = Offered(*this, choices);
  const auto render = [this, entries](const Group& row, int index) {
    // Rows count from 1 and the vector from 0, so row 1 shows entries[0].
    const MenuEntry& entry = entries[index - 1];
    uiUtils().AddButtonAnimationCallback(AddTallRow(row, entry.text, 0), entry.action);
  };
  platform::TableView(page, {.box = kRowsBox, .onRowRender = render})
      .InsertRows(static_cast<int>(entries.size()), kTallRowHeight);
}

void ManageAccountFrame::ConfirmToChangeCallBack() {
  OnLeaveTransition();
  Local().ClearAccountData();
  Get<GameShell>().ReturnToTitle();
}

void ManageAccountFrame::ConfirmToDeleteAccountCallBack() {
  // The second question, reached when the first has been confirmed; the request waits for this
  // one.
  auto& question = Register<ConfirmDeleteAccountFrame>();
  question.SetConfirmCallBack([this] { DeleteEasyAccount(); });
  question.Init({Text("confirm_window"), Text("confirm_to_delete_account_msg")});
}

void ManageAccountFrame::DeleteEasyAccount() {
  Post<protocol::DeleteAccount>({}, [this](const protocol::AnswerOf<protocol::DeleteAccount>& answer) {
    // After a lost or failed answer the local data stays, so the player remains logged in here.
    if (answer.Lost()) return;
    if (!answer.Succeeded()) return NetworkErrorNotice();
    Notice(Text("account_deleted"));
    ConfirmToChangeCallBack();
  });
}

}  // namespace ui::screen6
