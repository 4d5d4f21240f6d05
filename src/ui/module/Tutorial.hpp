// The tutorial's hooks: the step that the player is on, the spotlight that points at a control, and the guide who
// speaks and saves the step. The hooks that name a step act only while it is the tutorial's current one.
#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/Module.hpp"

namespace ui {

class Frame;

/// How the tutorial's spotlight looks.
struct MaskOptions {
  /// What the guide says before the hole opens.
  std::string text;
  bool noArrow = false;
  bool mirrored = false;
  bool noDim = false;
  bool verticalArrow = false;
};

namespace tutorial {

int TutorialStep(App& app);
/// Points the spotlight at the target when the step is the current one.
bool AttachMaskTo(App& app, int step, const Object& target, const MaskOptions& options = {});
bool AttachMaskTo(App& app, std::initializer_list<int> steps, const Object& target, const MaskOptions& options = {});
/// The same, and the page remembers what it pointed at for each step until it is rebuilt, so that it points there
/// again whenever it is shown again.
bool AttachMaskTo(const Frame& page, int step, const Object& target, const MaskOptions& options = {});
bool AttachMaskTo(const Frame& page, std::initializer_list<int> steps, const Object& target,
                  const MaskOptions& options = {});
void AttachMask(App& app, Box hole, const MaskOptions& options = {});
/// Removes whatever spotlight is shown.
void RemoveMask(App& app);
/// Removes the spotlight only when it was put there for one of these steps: a page takes away its own alone.
void RemoveMaskOf(App& app, std::initializer_list<int> steps);
void AttachAvatar(App& app, int step, std::vector<std::string> texts, Callback onDone = {});
void SaveStep(App& app, int step, Callback onSaved = {});

}  // namespace tutorial

/// On a page, AttachMaskTo is the page's, which remembers.
template <class Self>
class Tutorial {
 protected:
  int TutorialStep() const { return tutorial::TutorialStep(Self_().app()); }
  bool AttachMaskTo(int step, const Object& target, const MaskOptions& options = {}) const {
    return AttachTo(step, target, options);
  }
  bool AttachMaskTo(std::initializer_list<int> steps, const Object& target, const MaskOptions& options = {}) const {
    return AttachTo(steps, target, options);
  }
  void AttachMask(Box hole, const MaskOptions& options = {}) const {
    tutorial::AttachMask(Self_().app(), hole, options);
  }
  void RemoveMask() const { tutorial::RemoveMask(Self_().app()); }
  void RemoveMaskOf(std::initializer_list<int> steps) const { tutorial::RemoveMaskOf(Self_().app(), steps); }
  void AttachAvatar(int step, std::vector<std::string> texts, Callback onDone = {}) const {
    tutorial::AttachAvatar(Self_().app(), step, std::move(texts), std::move(onDone));
  }
  void SaveStep(int step, Callback onSaved = {}) const { tutorial::SaveStep(Self_().app(), step, std::move(onSaved)); }

 private:
  const Self& Self_() const { return static_cast<const Self&>(*this); }

  template <class Steps>
  bool AttachTo(const Steps& steps, const Object& target, const MaskOptions& options) const {
    if constexpr (std::is_base_of_v<Frame, Self>) {
      return tutorial::AttachMaskTo(static_cast<const Frame&>(Self_()), steps, target, options);
    } else {
      return tutorial::AttachMaskTo(Self_().app(), steps, target, options);
    }
  }
};

}  // namespace ui
