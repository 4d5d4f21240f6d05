/*
 * Plays a list of lines over a shaded screen, one for each touch, and calls back once the guide
 * has slid out after the last. Init builds the shade and the guide, whose callback asks for the
 * first line; a line that has faded in sets waitsForTouch_, and the next touch that ends moves on.
 * Saving a step runs apart from the dialogue: it is stored locally first, then posted, and the
 * highest step answered is remembered for the user it belongs to.
 */
#include "ui/tutorial/tutorialavatar.hpp"

#include <utility>

#include "core/Services.hpp"
#include "protocol/tut.hpp"
#include "ui/Layout.hpp"

namespace ui::tutorial {
namespace {

constexpr Colour kShade{0, 0, 0, 190};
constexpr double kLineFadeMs = 1000;

}  // namespace

void tutorialavatar::Init(std::vector<std::string> lines, Callback callback) {
  DoRemove();
  RemoveMask();
  lines_ = std::move(lines);
  callback_ = std::move(callback);
  group_ = Stage().AddGroup();
  const Object shade = group_.AddRect({0, 0, APP_WIDTH, APP_HEIGHT}, kShade);
  shade.OnTap([](Point) { return true; });
  shade.OnTouch([this](const Touch& touch) {
    // A touch that ends while a line is still fading in is swallowed without effect, so a quick
    // double tap cannot skip a line.
    if (touch.phase == Phase::Ended && waitsForTouch_) ShowNextText();
    return true;
  });
  guide_ = Guide(group_, "", [this] { ShowNextText(); });
}

void tutorialavatar::ShowNextText() {
  waitsForTouch_ = false;
  // With two lines shown_ goes 0, 1, 2, and the third call ends the dialogue. An empty list ends
  // it at the first call.
  if (shown_ == lines_.size()) {
    return guide_.SlideOut(0.5, [this] {
      DoRemove();
      // The callback is taken out of the member before it runs, so it may call Init and set a new
      // one without destroying itself.
      if (const Callback callback = std::exchange(callback_, {})) callback();
    });
  }
  const Label& speech = guide_.Speech();
  speech.Set(lines_[shown_++]);
  speech.SetAlpha(0);
  speech.Animate({.time = kLineFadeMs, .alpha = 1, .onComplete = [this] { waitsForTouch_ = true; }});
}

void tutorialavatar::DoRemove() {
  group_.Remove();
  shown_ = 0;
  waitsForTouch_ = false;
}

void tutorialavatar::SaveStep(Callback onSaved) {
  // A sync may have stored a later step that the server holds; the page on show still saves its own, and the stored
  // one is never lowered.
  const int step = ++Globals().nTutorialStep;
  Local().tutstep = std::max(Local().tutstep, step);
  Local().SaveAccountInfo();
  // The user counts too: a step answered for one account says nothing about another.
  if (reportedFor_ == Local().UserID && step <= reported_) {
    if (onSaved) onSaved();
    return;
  }
  Post<protocol::StepComplete>({.step = step}, [this, step, onSaved = std::move(onSaved)](
                                                   const protocol::AnswerOf<protocol::StepComplete>& answer) {
    if (answer.Succeeded()) Heard(step);
    if (!answer.Succeeded() && !answer.Lost()) return;
    if (onSaved) onSaved();
    if (answer.Lost()) ReportAgain(step);
  });
}

void tutorialavatar::ReportAgain(int step) {
  // After what was chained, so that it goes first; a later report of a higher step makes this one needless.
  Services().HttpHandler.WhenFree([this, step] {
    if (reportedFor_ == Local().UserID && step <= reported_) return;
    Post<protocol::StepComplete>({.step = step},
                                 [this, step](const protocol::AnswerOf<protocol::StepComplete>& answer) {
                                   if (answer.Succeeded()) Heard(step);
                                 });
  });
}

void tutorialavatar::Heard(int step) {
  // Without this reset, 7 heard for one user and then 3 for the next would leave 7, and that
  // user's steps 4 to 7 would go unreported.
  if (reportedFor_ != Local().UserID) reported_ = 0;
  reportedFor_ = Local().UserID;
  reported_ = std::max(reported_, step);
}

}  // namespace ui::tutorial
