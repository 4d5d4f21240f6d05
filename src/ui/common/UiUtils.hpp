// The feel that every screen shares: animated buttons, the elastic easing, and decorations that float, bounce or sway.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Module.hpp"

namespace ui {

/// Overshoots, then settles.
double easeOutElastic(double t, double d, double b, double c);

enum class ButtonSize { Big, Small };

struct DecorationOptions {
  /// "float" (also for any unknown name), "bounce", "bounce2", "sway", "dance", "fading" or "shake".
  std::string type = "float";
  double duration = 999999;
  double speed = 1;
  Callback callback;
  bool auto_repeat = false;
  std::optional<double> repeat_interval;
};

class UiUtils : public Module {
 public:
  explicit UiUtils(App& app) : Module(app), scope_(Scheduler()) {}

  /// Makes any object a button that changes scale while pressed, and plays `uiOK` before it calls back. `btn_text` is
  /// a label outside the object that moves along with it.
  void AddButtonAnimationCallback(const Object& object, Callback callback, double pressScale = 0.9,
                                  const Object& btn_text = {});
  /// A disabled button gives no feedback at all.
  void EnableButton(const Object& object);
  void DisableButton(const Object& object);
  /// A button without its callback is dimmed, and answers a release with a shake.
  void EnableCallback(const Object& object) { SetCallbackEnabled(object, true); }
  void DisableCallback(const Object& object) { SetCallbackEnabled(object, false); }

  /// The picture and label only; its last child is the label.
  static Group CreateStyleButton(const Group& parent, std::string_view text, ButtonSize size = ButtonSize::Big);

  /// Replaces the target's decoration. It ends by itself when the target is removed.
  void PlayAnimationOnTarget(const Object& target, DecorationOptions options);
  /// Puts the target back where its decoration found it.
  void StopAnimationOnTarget(const Object& target);

 private:
  struct Button;
  struct Decoration;

  std::shared_ptr<Button> FindButton(const Object& object) const;
  void OnButtonTouch(Button& button, const Touch& touch);
  void Release(Button& button, double springMs);
  void SetCallbackEnabled(const Object& object, bool enabled);
  void Start(Decoration& decoration);
  void Decorate();
  void Finish(const std::shared_ptr<Decoration>& decoration);

  Scope scope_;
  std::vector<std::shared_ptr<Button>> buttons_;
  Object pressed_;
  std::vector<std::shared_ptr<Decoration>> decorations_;
  Task eachFrame_;
};

}  // namespace ui
