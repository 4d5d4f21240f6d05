// The spotlight: it takes every touch but those in one hole, and points an arrow at that hole.
#pragma once

#include "ui/module/Tutorial.hpp"
#include "ui/tutorial/Guide.hpp"

namespace ui {
class Frame;
}

namespace ui::tutorial {

/// Once a second, until the scope ends, moves an arrow to its tip from a little way back in the given direction.
void Poke(Scope& scope, const Object& arrow, Point tip, Point back);

class tutorialmask : public Module {
 public:
  explicit tutorialmask(App& app) : Module(app), scope_(Scheduler()) {}

  /// Replaces the mask that is shown, and cancels the touch under way. With a text, the hole opens only once the guide
  /// has been sent away. The step is the one that the mask belongs to; 0 for none.
  void Init(Box hole, const MaskOptions& options, int step = 0);
  /// Keeps the hole shut while its target is still sliding in, since the target's neighbours pass under it meanwhile.
  void AwaitArrival(const Object& target);
  /// What the hole was put over, when it was put over something that the mask waited for.
  const Object& Target() const { return target_; }
  void DoRemoveMask();

  bool IsShown() const { return static_cast<bool>(group_); }
  /// The step of the mask that is shown, if it belongs to one.
  std::optional<int> ShownStep() const { return IsShown() && step_ > 0 ? std::optional(step_) : std::nullopt; }
  bool Shows(int step, Box hole) const { return ShownStep() == step && hole_ == hole; }
  /// The page that put the mask that is shown there, if a page did; Init forgets it.
  const Frame* Owner() const { return IsShown() ? owner_ : nullptr; }
  void SetOwner(const Frame* owner) { owner_ = owner; }
  /// Where touches get through, once the hole is open.
  std::optional<Box> OpenHole() const;

 private:
  Object AddCover(Box box);
  void Open();
  Group BuildArrow() const;

  Scope scope_;
  Group group_;
  Box hole_;
  MaskOptions options_;
  Object holeCover_;
  Object target_;
  Guide guide_;
  bool guideWaits_ = false;
  int step_ = 0;
  const Frame* owner_ = nullptr;
};

}  // namespace ui::tutorial
