#include "ui/HostScene.hpp"

#include <utility>

#include "ui/bottomOverlay.hpp"
#include "ui/tutorial/tutorialmask.hpp"

namespace ui {

void HostScene::SetCurrentFrame(Frame& frame) {
  current_ = &frame;
  if (std::ranges::count(shownFrames_, &frame) == 0) shownFrames_.push_back(&frame);
}

void HostScene::OnCreate(const Group& view, const std::any& /*params*/) {
  content_ = view.AddGroup({0, TOP_BAR_HEIGHT + TOP_MARGIN});
  root_.RegisterScreen(nullptr, this);
}

void HostScene::OnEnter(const std::any& /*params*/) {
  OnEnterTransition();
  root_.Init();
  std::erase(shownFrames_, &root_);
  // Every visit shows the step's spotlight again. Where the page has none of its own, it is the tab bar's, which would
  // otherwise come back only when the bar next slides in.
  const auto* mask = app_.Find<tutorial::tutorialmask>();
  if (auto* bar = app_.Find<btmOverlay>(); bar && !(mask && mask->IsShown())) bar->AttachSpotlights();
}

void HostScene::OnExit() {
  if (Frame* frame = std::exchange(current_, nullptr)) frame->OnLeaveTransition();
  // Only the display goes: a page's own CleanUp may drop choices that are to outlast the scene.
  for (Frame* frame : std::exchange(shownFrames_, {})) frame->Frame::CleanUp();
}

}  // namespace ui
