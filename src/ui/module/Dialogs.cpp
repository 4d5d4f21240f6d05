/*
 * Fills the shared dialog modules that the app hands out, moving the texts and callbacks into
 * them.
 */
#include "ui/module/Dialogs.hpp"

#include "ui/common/PanelConfirm.hpp"
#include "ui/common/PanelNoticeSmall.hpp"
#include "ui/common/WaitNetworkFrame.hpp"

namespace ui::dialogs {

void NetworkErrorNotice(App& app) { app.Get<waitNetworkFrame>().ErrorConnection(); }

void Notice(App& app, std::string message, Callback onClose) {
  app.Get<noticeFrame>().Init({.msg = std::move(message), .callback = std::move(onClose)});
}

void Confirm(App& app, std::string title, std::string message, Callback onConfirm, Callback onCancel) {
  auto& dialog = app.Get<confirmToBuy>();
  // Both callbacks are handed over before Init puts the question, the cancel one even when it is
  // empty.
  dialog.SetConfirmCallBack(std::move(onConfirm));
  dialog.SetCancelCallBack(std::move(onCancel));
  dialog.Init({.title = std::move(title), .msg = std::move(message)});
}

}  // namespace ui::dialogs
