#include "ui/HostScene.hpp"

#include <algorithm>
#include <utility>

#include "ui/Layout.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/tutorial/tutorialmask.hpp"

namespace ui {

void PageHost::Open(const Group& view) { content_ = view.AddGroup({0, TOP_BAR_HEIGHT}); }

void PageHost::SetCurrentFrame(Frame& frame) {
  current_ = &frame;
  if (std::ranges::count(shownFrames_, &frame) == 0) shownFrames_.push_back(&frame);
}

void PageHost::Close() {
  if (Frame* frame = std::exchange(current_, nullptr)) frame->OnLeaveTransition();
  // Only the display goes: the choices that a page's CleanUp drops may be meant to outlast the scene.
  for (Frame* frame : std::exchange(shownFrames_, {})) frame->DropDisplay();
}

void HostScene::OnCreate(const Group& view, const std::any& /*params*/) {
  Open(view);
  root_.RegisterScreen(nullptr, this);
}

void HostScene::OnEnter(const std::any& /*params*/) {
  OnEnterTransition();
  root_.Init();
  Forget(root_);
  // Every visit shows the step's spotlight again. Where the page has none of its own, it is the tab bar's, which would
  // otherwise come back only when the bar next slides in.
  const auto* mask = app_.Find<tutorial::tutorialmask>();
  if (auto* bar = app_.Find<btmOverlay>(); bar && !(mask && mask->IsShown())) bar->AttachSpotlights();
}

}  // namespace ui
