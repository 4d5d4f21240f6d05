/*
 * Compares the step a hook names with the one in the globals, and passes matching calls on to the
 * shared mask or avatar module. The page versions build on the app versions and also record their
 * targets on the page, whether or not the step is current.
 */
#include "ui/module/Tutorial.hpp"

#include <algorithm>

#include "core/Services.hpp"
#include "ui/Frame.hpp"
#include "ui/tutorial/tutorialavatar.hpp"
#include "ui/tutorial/tutorialmask.hpp"

namespace ui::tutorial {

int TutorialStep(App& app) { return app.Services().globals.nTutorialStep; }

bool AttachMaskTo(App& app, int step, const Object& target, const MaskOptions& options) {
  if (step != TutorialStep(app) || !target) return false;
  auto& mask = app.Get<tutorialmask>();
  // A target that is still flying in gets its hole where it will come to rest, which stays shut until it is there.
  mask.Init(target.RestingBounds(), options, step);
  mask.AwaitArrival(target);
  return true;
}

// Stops at the first step that attaches. Only the current step can, so the order of the list does
// not matter.
bool AttachMaskTo(App& app, std::initializer_list<int> steps, const Object& target, const MaskOptions& options) {
  return std::ranges::any_of(steps, [&](int step) { return AttachMaskTo(app, step, target, options); });
}

bool AttachMaskTo(const Frame& page, int step, const Object& target, const MaskOptions& options) {
  // Remembered before the step is compared, so that a target named ahead of its step is known to
  // the page when that step comes.
  page.RememberSpotlight(step, target, options);
  if (!AttachMaskTo(page.app(), step, target, options)) return false;
  // The page becomes the owner only once the mask has really been set up for it.
  page.Get<tutorialmask>().SetOwner(&page);
  return true;
}

bool AttachMaskTo(const Frame& page, std::initializer_list<int> steps, const Object& target,
                  const MaskOptions& options) {
  bool attached = false;
  // The call stands left of the "or" so that it runs for every step. With steps 3 and 4 and the
  // current step 3, stopping at the first success would leave 4 unremembered.
  for (const int step : steps) attached = AttachMaskTo(page, step, target, options) || attached;
  return attached;
}

// Not bound to a step: it opens the hole whatever the current step is.
void AttachMask(App& app, Box hole, const MaskOptions& options) { app.Get<tutorialmask>().Init(hole, options); }

void RemoveMask(App& app) {
  if (auto* mask = app.Find<tutorialmask>()) mask->DoRemoveMask();
}

void RemoveMaskOf(App& app, std::initializer_list<int> steps) {
  auto* mask = app.Find<tutorialmask>();
  const std::optional<int> shown = mask ? mask->ShownStep() : std::nullopt;
  // A mask that reports no step is left alone, as is one shown for a step outside the list.
  if (shown && std::ranges::count(steps, *shown) > 0) mask->DoRemoveMask();
}

// When the step is not the current one, the texts and onDone are dropped and onDone is not called.
void AttachAvatar(App& app, int step, std::vector<std::string> texts, Callback onDone) {
  if (step == TutorialStep(app)) app.Get<tutorialavatar>().Init(std::move(texts), std::move(onDone));
}

// As with AttachAvatar, onSaved is not called when the step is not the current one.
void SaveStep(App& app, int step, Callback onSaved) {
  if (step == TutorialStep(app)) app.Get<tutorialavatar>().SaveStep(std::move(onSaved));
}

}  // namespace ui::tutorial
