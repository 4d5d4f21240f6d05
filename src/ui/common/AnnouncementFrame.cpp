#include "ui/common/AnnouncementFrame.hpp"

#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr Box kPageBox{100, 150, 500, 680};
constexpr Point kCatOffset{-180, 270};
constexpr Point kButtonOffset{0, 270};
constexpr double kButtonAfterMs = 1000;

}  // namespace

void AnnouncementFrame::Build(const Group& dialog) {
  Kit::Mask(dialog);
  Kit::DialogPanel(dialog, "bg_panel_480x720.png");
  // The random query keeps any cache on the way from serving yesterday's news.
  const std::string url = fmt::format("{}?{}", Services().gameConfig.ANNOUNCEMENT_URL, Random().Between(1, 999999));
  webView_.Remove();
  webView_ = Platform().native.NewWebView(kPageBox, url);
  // Inside the page, as a page's text fields are inside its group: a notice shown above the page covers its words too.
  dialog.Insert(webView_);
  AddUiImage(dialog, "main/cat2.png", kScreenCentre + kCatOffset).SetScale(1.5);

  const Group button = DialogButton(dialog, Text("btn_confirm"), kScreenCentre + kButtonOffset, [this] { Close(); });
  button.SetVisible(false);
  scope_.After(kButtonAfterMs, [button] { button.SetVisible(true); });
  OnEnterTransition();
}

void AnnouncementFrame::OnEnterTransition() {
  Globals().ALLOW_QUIT_GAME = false;
  ShowAtOnce();
}

void AnnouncementFrame::OnLeave() {
  Globals().ALLOW_QUIT_GAME = true;
  webView_.Remove();
}

void AnnouncementFrame::Close() {
  OnLeaveTransition();
  Play("uiOK");
  if (const Callback onClose = options_) onClose();
}

}  // namespace ui
