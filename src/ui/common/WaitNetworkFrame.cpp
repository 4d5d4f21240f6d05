/*
 * Covers the screen with a walking cat and a tip while a request is under way. The dialog is built
 * once and put away, then brought back for each attempt. A failed attempt puts it away and shows a
 * notice.
 */
#include "ui/common/WaitNetworkFrame.hpp"

#include "core/Services.hpp"
#include "platform/Random.hpp"
#include "rules/utils/GameData.hpp"
#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr Point kPanelAt{320, 578};
constexpr Point kConnectingAt{300, 378};
constexpr Point kCatAt{300, 306};
constexpr Point kTipAt{390, 538};
constexpr double kTipWidth = 280;
constexpr double kTipLastsMs = 3000;

}  // namespace

void WaitNetworkFrame::Init() {
  Dialog::Init();
  // Built ahead and put away at once, so that an attempt only has to bring it back.
  OnLeaveTransition();
}

void WaitNetworkFrame::Build(const Group& dialog) {
  Kit::Mask(dialog);
  AddUiImage(dialog, "bg_panel_358X186.png", kPanelAt);
  AddUiImage(dialog, "connecting.png", kConnectingAt);
  cat_ = dialog.AddSprite({UI_ASSETS_PATH + "cat_loading.png", 166, 151, 6},
                          {.name = "walking", .time = 1000, .loops = platform::kEndless}, kCatAt);
  cat_.SetScale(0.5);
}

void WaitNetworkFrame::OnTryConnection() {
  OnEnterTransition();
  GetGroup().ToFront();
  cat_.Play();
  DisplayRandomTip();
}

void WaitNetworkFrame::ErrorConnection() {
  OnLeaveTransition();
  // The notice stands above the wait, and may be closed while a later request is still under way.
  Notice("訊號不良，請重試", [this] {
    // With a request still running, the wait stays up for that one.
    if (!Services().HttpHandler.IsBusy()) OnLeaveTransition();
  });
  GetGroup().ToFront();
  cat_.StopAtFrame(1);
}

void WaitNetworkFrame::DisplayRandomTip() {
  // Quick successive requests keep the same tip: 2 seconds after a change it stays, after 3.5 it
  // is replaced.
  if (scope_.Milliseconds() - tipChangedAt_ <= kTipLastsMs) return;
  tip_.Remove();
  tipChangedAt_ = scope_.Milliseconds();
  const std::vector<std::string> tips = Data().Tips();
  // With no tips to pick from, the old one is still removed and its place stays empty.
  if (!tips.empty()) tip_ = GenerateTextWG(GetGroup(), kTipAt, Random().Pick(tips), 20, true, kTipWidth);
}

}  // namespace ui
