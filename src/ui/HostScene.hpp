// A scene that shows frames under the status bar, starting from a root page: the six tabs, the arena and the ladder.
#pragma once

#include <vector>

#include "platform/Scenes.hpp"
#include "ui/Frame.hpp"

namespace ui {

class HostScene : public Module, public platform::Scene, public Container {
 public:
  HostScene(App& app, Frame& root) : Module(app), root_(root) {}

  Group GetGroup() const override { return content_; }
  void SetCurrentFrame(Frame& frame) override;
  /// Null while the scene is not shown.
  Frame* CurrentFrame() const { return current_; }
  void OnEnterTransition() const { content_.SetAlpha(1); }
  void OnLeaveTransition() const { content_.SetAlpha(0); }

  void OnCreate(const Group& view, const std::any& params) override;
  /// Rebuilds the root page. An override reads its parameters after this.
  void OnEnter(const std::any& params) override;
  /// Hides the current page and removes the groups of those shown since the entry.
  void OnExit() override;

 private:
  Frame& root_;
  Group content_;
  Frame* current_ = nullptr;
  std::vector<Frame*> shownFrames_;
};

/// A host scene that does no more than show its root page.
template <class Root>
class HostOf : public HostScene {
 public:
  explicit HostOf(App& app) : HostScene(app, app.Get<Root>()) {}
};

}  // namespace ui
