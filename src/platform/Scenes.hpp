// Scenes: full screens of which one is shown at a time, entered by name.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Object.hpp"

namespace platform {

class Display;
class Scheduler;

/// The manager owns the view, never the scene. The parameters are whatever the caller of GotoScene gave.
class Scene {
 public:
  virtual ~Scene() = default;

  /// Before the first entry, and again after RemoveScene.
  virtual void OnCreate(const Group& /*view*/, const std::any& /*params*/) {}
  /// Before the fade or slide; OnEnter comes after it.
  virtual void OnWillEnter(const std::any& /*params*/) {}
  virtual void OnEnter(const std::any& /*params*/) {}
  virtual void OnExit() {}
  /// Just before the view is removed.
  virtual void OnDestroy() {}
};

/// Fade takes its time once to fade the old view out, and once more to fade the new one in.
enum class SceneEffect { None, Fade, CrossFade, SlideLeft, SlideRight, SlideUp, SlideDown };

struct SceneChange {
  SceneEffect effect = SceneEffect::None;
  double time = 0;
  std::any params;
  /// Cuts a change that is still under way short instead of finishing it: the scene that it was entering exits without
  /// having been entered.
  bool interrupts = false;
};

class Scenes {
 public:
  Scenes(Display& display, Scheduler& scheduler);
  ~Scenes();

  /// Finds the scene of a name; null logs a warning and changes nothing.
  void SetFinder(std::function<Scene*(std::string_view name)> finder);

  /// The old scene exits, then the new one is created if need be, and entered; without an effect all within this call.
  /// The scene already shown exits and enters again. A request made inside a scene's event runs once that change has
  /// got as far as it can, and one made during an effect finishes that change first, unless it interrupts it. An effect
  /// blocks all touches.
  void GotoScene(std::string_view name, SceneChange change = {});
  /// Destroys the scene's view, also in the middle of a fade.
  void RemoveScene(std::string_view name);
  /// Empty before the first scene.
  const std::string& CurrentName() const;
  bool Changing() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
