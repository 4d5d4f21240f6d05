#include "ui/GameShell.hpp"

#include "core/gameConfig.hpp"
#include "ui/Scenes.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/PatchingWaitingFrame.hpp"
#include "ui/common/WaitNetworkFrame.hpp"
#include "ui/tutorial/tutorialavatar.hpp"

namespace ui {

void GameShell::ShowNetworkWait(bool shown) {
  shown ? Get<waitNetworkFrame>().OnTryConnection() : Get<waitNetworkFrame>().OnLeaveTransition();
}

void GameShell::ErrorConnection() { Get<waitNetworkFrame>().ErrorConnection(); }
void GameShell::ShowNotice(std::string_view message, Callback onClose) { Notice(Text(message), std::move(onClose)); }

void GameShell::Ask(std::string_view title, std::string_view message, Callback onConfirm) {
  Confirm(Text(title), Text(message), std::move(onConfirm));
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
  if (!Globals().LOADING_COMPLETE) return;
  GotoScene(scenes::Title);
  // After the change of scene, since a page that is left may bring the bars back.
  ShowBars(false);
  RemoveMask();
  Get<tutorial::tutorialavatar>().DoRemove();
}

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
