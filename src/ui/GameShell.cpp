#include "ui/GameShell.hpp"

#include "core/gameConfig.hpp"
#include "core/localdata/LocalData.hpp"
#include "platform/Platform.hpp"
#include "ui/Scenes.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/PanelNoticeSmall.hpp"
#include "ui/common/PatchingWaitingFrame.hpp"
#include "ui/common/WaitNetworkFrame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/module/Tutorial.hpp"
#include "ui/tutorial/tutorialavatar.hpp"

namespace ui {

void GameShell::ShowNetworkWait(bool shown) {
  shown ? Get<waitNetworkFrame>().OnTryConnection() : Get<waitNetworkFrame>().OnLeaveTransition();
}

void GameShell::ErrorConnection() { Get<waitNetworkFrame>().ErrorConnection(); }
void GameShell::ShowNotice(std::string_view message, Callback onClose) {
  dialogs::Notice(app_, Text(message), std::move(onClose));
}

void GameShell::Ask(std::string_view title, std::string_view message, Callback onConfirm) {
  dialogs::Confirm(app_, Text(title), Text(message), std::move(onConfirm));
}

void GameShell::ShowPatchStatus(core::PatchStatus status, std::string_view progress) {
  auto& box = Get<patchingFrame>();
  switch (status) {
    case core::PatchStatus::Checking:
      box.Init();
      return box.PatchChecking();
    case core::PatchStatus::Found:
      return box.PatchFound();
    case core::PatchStatus::Downloading:
      return box.PatchDownloading(progress);
    case core::PatchStatus::Failed:
      return box.PatchFail();
    case core::PatchStatus::Done:
      return box.OnLeaveTransition();
  }
}

void GameShell::ReturnToTitle() {
  if (!records::Globals(app_).LOADING_COMPLETE) return;
  // A fade that is still under way, out of a battle or into one, enters nothing: the scene that it was entering would
  // post for the session that is lost (the battle tab asks for the arena's data, the result checks the data), and a
  // refusal or a failure of that post would show its notice in place of the one that says why.
  app_.Platform().scenes.GotoScene(scenes::Title.name, {.interrupts = true});
  records::Local(app_).StopCodeTimer();
  // After the change of scene, since a page that is left may bring the bars back.
  bars::ShowBars(app_, false);
  tutorial::RemoveMask(app_);
  Get<tutorial::tutorialavatar>().DoRemove();
  // What is open over the last page belongs to the session that is lost: the news page would keep the back key's
  // offer off, the welcome would go on into the game, and a question would act for the player who was sent away. Only
  // the notice that says why and the client's own boxes stay.
  Get<OpenedDialogs>().CloseAllBut(
      {app_.Find<noticeFrame>(), app_.Find<waitNetworkFrame>(), app_.Find<patchingFrame>()});
}

void GameShell::OnPlayerChanged() { bars::RefreshStats(app_); }

void GameShell::OnMailboxChanged() {
  if (auto* bar = app_.Find<btmOverlay>()) bar->RefreshLabel(kFriendsTab);
}

void GameShell::OnNewsChanged(const std::string& text) {
  auto* bar = app_.Find<btmOverlay>();
  if (!bar) return;
  bar->GetHelperInfoBar().SetTotalText(text);
  bar->GetHelperInfoBar().StartRolling();
}

}  // namespace ui
