/*
 * Runs the building, entering and leaving of pages and dialogs. Init replaces the display group,
 * lets Build fill it and record its springs and spotlights, then plays the entrance from those
 * records. Leaving keeps group and records, so Back can enter again without building; DropDisplay
 * discards them. Dialogs reuse this cycle on the stage, and add button locking, fades and the
 * return of the spotlight to the page beneath.
 */
#include "ui/Frame.hpp"

#include <algorithm>

#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/module/Tutorial.hpp"
#include "ui/tutorial/tutorialmask.hpp"

namespace ui {
namespace {

constexpr double kSlideMs = 400;
constexpr double kTitleSpringMs = 1000;
constexpr double kDialogPressScale = 1.1;

}  // namespace

Frame::Frame(App& app) : Module(app), kit(Get<Kit>()), scope_(Scheduler()), transition_(Scheduler()) {}

void Frame::RegisterScreen(Frame* previous, Container* host) {
  previous_ = previous;
  host_ = host;
}

void Frame::Rebuild(const Group& parent) {
  DropDisplay();
  group_ = parent.AddGroup();
}

void Frame::Init() {
  Rebuild(host_ ? host_->GetGroup() : Group());
  // Build must come before the entrance, which plays the springs that Build records.
  Build(Group(group_));
  if (host_) host_->SetCurrentFrame(*this);
  OnEnterTransition();
}

void Frame::ShowAtOnce() {
  transition_.Cancel();
  shown_ = true;
  group_.SetX(0);
  group_.SetAlpha(1);
  // Each start is worked out from the recorded home, so an interrupted entrance leaves no drift:
  // home x 20 with offset -300 starts at -280 and ends at 20.
  for (const auto& [object, home, offset, time, delay] : springs_) {
    object.MoveTo(home + offset);
    transition_.Animate(object, {.time = time, .delay = delay, .x = home.x, .y = home.y, .easing = easeOutElastic});
  }
}

void Frame::FadeIn(double time, platform::Easing curve) {
  ShowAtOnce();
  // Comes after ShowAtOnce, which sets the alpha to 1 and cancels running transitions.
  group_.SetAlpha(0);
  transition_.Animate(group_, {.time = time, .alpha = 1, .easing = curve});
}

void Frame::OnEnterTransition() {
  FadeIn(kSlideMs);
  // FadeIn has just put x at 0, so the page is moved out only now; the slide then runs beside the
  // fade.
  group_.SetX(-APP_WIDTH);
  transition_.Animate(group_, {.time = kSlideMs, .x = 0, .easing = easing::OutExpo});
}

void Frame::OnLeaveTransition() {
  OnLeave();
  shown_ = false;
  scope_.Cancel();
  transition_.Cancel();
  group_.SetAlpha(0);
}

void Frame::DropDisplay() {
  shown_ = false;
  scope_.Cancel();
  transition_.Cancel();
  // Springs and spotlights refer to objects of the group that is about to go.
  springs_.clear();
  spotlights_.clear();
  group_.Remove();
}

void Frame::Back() {
  // A previous page whose group was dropped has nothing to show again, so it is built anew.
  if (previous_ && !previous_->GetGroup()) return CloseAndRefresh();
  OnLeaveTransition();
  if (!previous_) return;
  if (host_) host_->SetCurrentFrame(*previous_);
  previous_->OnEnterTransition();
  previous_->ShowSpotlightAgain();
}

void Frame::RememberSpotlight(int step, const Object& target, const MaskOptions& options) const {
  spotlights_.insert_or_assign(step, Spotlight{target, std::make_shared<const MaskOptions>(options)});
}

void Frame::ShowSpotlightAgain() const {
  const int step = tutorial::TutorialStep(app_);
  const auto found = spotlights_.find(step);
  if (found == spotlights_.end() || !found->second.target) return;
  const auto& [target, options] = found->second;
  // The page may be sliding in.
  const Box hole = target.RestingBounds();
  auto& mask = Get<tutorial::tutorialmask>();
  // Nothing is done if the spotlight is already this page's for the step, or already shows the
  // same hole for it.
  if ((mask.Owner() == this && mask.ShownStep() == step) || mask.Shows(step, hole)) return;
  mask.Init(hole, *options, step);
  mask.AwaitArrival(target);
  mask.SetOwner(this);
}

void Frame::CloseAndRefresh() {
  OnLeaveTransition();
  if (previous_) previous_->Init();
}

// Only records the object; its position now becomes its home, so place it first. The motion starts
// in ShowAtOnce.
void Frame::SpringIn(const Object& object, Point offset, double time, double delay) {
  springs_.push_back({object, object.Position(), offset, time, delay});
}

Group Frame::MenuTitle(const Group& page, std::string_view title) {
  const Group plate = kit.MenuTitlePlate(page, title);
  SpringIn(plate, {-300, 0}, kTitleSpringMs);
  return plate;
}

Group Frame::TitleStrip(const Group& page, std::string_view title, Callback onReturn) {
  const Group plate = kit.TitlePlate(page, title);
  SpringIn(plate, {0, -100}, kTitleSpringMs);
  const Object button = kit.ReturnButton(page, std::move(onReturn));
  // The offset cancels the button's own x, so it starts at -100 wherever it rests: at x 30 the
  // offset is -130.
  SpringIn(button, {-100 - button.X(), 0}, 500, 350);
  return plate;
}

void Dialog::Init() {
  Get<OpenedDialogs>().Add(*this);
  const auto* mask = app_.Find<tutorial::tutorialmask>();
  // Read before Build, which may move the spotlight to this dialog. If the dialog already owns it
  // on reopening, the page noted earlier is kept.
  if (const Frame* owner = mask ? mask->Owner() : nullptr; owner != this) covered_ = owner;
  // A hand-back still pending from the last closing would take the spotlight from the reopened
  // dialog.
  handBack_.Cancel();
  Rebuild(Stage());
  buttons_.clear();
  Build(GetGroup());
  fades_.atInit ? OnEnterTransition() : ShowAtOnce();
}

void Dialog::OnEnterTransition() {
  FadeIn(fades_.in);
  // Undoes the disabling in OnLeaveTransition when the dialog is entered again without being
  // rebuilt.
  for (const Object& button : buttons_) uiUtils().EnableButton(button);
}

void Dialog::OnLeaveTransition() {
  // Both values are taken first, because the base call sets the alpha to 0 and ends IsShown.
  const double alpha = GetGroup().Alpha();
  const bool pointed = IsShown() && AskedForSpotlight(tutorial::TutorialStep(app_));
  Frame::OnLeaveTransition();
  for (const Object& button : buttons_) uiUtils().DisableButton(button);
  // A choice usually leaves the page too, right after.
  if (pointed && covered_) {
    handBack_.After(0, [this] {
      // covered_ changes only in Init, which also cancels this timer, so it is still the page
      // tested above.
      if (covered_->IsShown()) covered_->ShowSpotlightAgain();
    });
  }
  if (fades_.out <= 0) return;
  // The fade-out starts from the alpha that was showing: a dialog closed at 0.4 while fading in
  // goes from 0.4 to 0.
  GetGroup().SetAlpha(alpha);
  transition_.Animate(GetGroup(), {.time = fades_.out, .alpha = 0, .easing = easing::OutExpo});
}

Group Dialog::DialogButton(const Group& parent, std::string_view text, Point at, Callback action) {
  const Group button = kit.StyleButton(parent, text, at, std::move(action), ButtonSize::Small, kDialogPressScale);
  buttons_.push_back(button);
  return button;
}

Callback Dialog::WhileOpen(Callback action) {
  // The test runs at each call, not when the callback is made; IsShown is already false during the
  // fade-out.
  return [this, action = std::move(action)] {
    if (IsShown()) action();
  };
}

void Prompt::Init() {
  Dialog::Init();
  // Repeated at every Init, since each one makes a new group.
  GetGroup().KeepOnTop();
}

void OpenedDialogs::Add(Dialog& dialog) {
  // Init adds the dialog at every opening, so repeats are dropped here.
  if (std::ranges::count(dialogs_, &dialog) == 0) dialogs_.push_back(&dialog);
}

void OpenedDialogs::CloseAllBut(std::initializer_list<const Dialog*> kept) const {
  // A copy, since closing one may open another.
  for (Dialog* dialog : std::vector(dialogs_)) {
    // Tested at each turn, so a dialog that an earlier closing has already closed is not left
    // twice.
    if (dialog->IsShown() && std::ranges::count(kept, dialog) == 0) dialog->OnLeaveTransition();
  }
}

}  // namespace ui
