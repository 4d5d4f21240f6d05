// The one way to show pages in a scene: a group under the status bar that the pages put theirs into, and the record of
// the pages shown since the scene was entered, whose display goes when it is left. The six tabs, the arena, the
// ladder and the title are host scenes with a root page; the result and the PvP fight keep a host of their own.
#pragma once

#include <vector>

#include "platform/Scenes.hpp"
#include "ui/Frame.hpp"

namespace ui {

class PageHost : public Container {
 public:
  /// Makes the group for the pages in the view, at the lower edge of the status bar.
  void Open(const Group& view);

  Group GetGroup() const override { return content_; }
  void SetCurrentFrame(Frame& frame) override;
  /// Its display outlasts the next Close, unless it is made current again before.
  void Forget(Frame& frame) { std::erase(shownFrames_, &frame); }
  /// Hides the current page and drops the display of every page made current since the last Close.
  void Close();

 private:
  Group content_;
  Frame* current_ = nullptr;
  std::vector<Frame*> shownFrames_;
};

class HostScene : public Module, public platform::Scene, public PageHost {
 public:
  HostScene(App& app, Frame& root) : Module(app), root_(root) {}

  void OnEnterTransition() const { GetGroup().SetAlpha(1); }
  void OnLeaveTransition() const { GetGroup().SetAlpha(0); }

  void OnCreate(const Group& view, const std::any& params) override;
  /// Rebuilds the root page, whose display then stays when the scene is left. An override reads its parameters after
  /// this.
  void OnEnter(const std::any& params) override;
  void OnExit() override { Close(); }

 private:
  Frame& root_;
};

/// A host scene that does no more than show its root page.
template <class Root>
class HostOf : public HostScene {
 public:
  explicit HostOf(App& app) : HostScene(app, app.Get<Root>()) {}
};

}  // namespace ui
