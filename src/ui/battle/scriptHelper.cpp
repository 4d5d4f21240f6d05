/*
 * Plays a battle's dialogue: play opens the box on the line that is due, touches on the mask lead
 * through the lines that follow, and Close slides it all away and then runs the caller's callback.
 * load must come first, since it sets the ids and the group. The cursor only moves forward until
 * the next load, so each play goes on where the last one stopped.
 */
#include "ui/battle/scriptHelper.hpp"

#include <utility>

#include "rules/utils/GameData.hpp"
#include "rules/utils/Records.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui::battle {
namespace {

constexpr double kSlideMs = 250;
constexpr double kAfterCloseMs = 2000;
constexpr Box kTextBox{APP_WIDTH - 400, APP_HEIGHT - 200, APP_WIDTH, APP_HEIGHT};
constexpr platform::Size kSpeakerRoom{220, 220};
constexpr TextStyle kLineStyle{.size = 24, .embossed = true, .wrapWidth = 350};

// Width is taken before scaling, so a picture 440 wide at a scale of 0.5 counts as 220.
double ShownWidth(const Object& object) { return object.Width() * object.XScale(); }

void SlideAway(const Object& object, double x, std::optional<double> alpha = {}) {
  object.CancelAnimations();
  // The callback keeps its own handle, because speaker_ may stand for the next speaker by the time
  // the old one has left.
  object.Animate({.time = kSlideMs, .x = x, .alpha = alpha, .easing = easing::InExpo, .onComplete = [object] {
                    object.Remove();
                  }});
}

}  // namespace

void scriptHelper::load(std::vector<int> scriptIds, std::string instanceId) {
  unload();
  ids_ = std::move(scriptIds);
  instance_ = std::move(instanceId);
  cursor_ = 0;
  group_ = Stage().AddGroup();
}

void scriptHelper::unload() {
  scope_.Cancel();
  group_.Remove();
  // A callback still waiting is dropped and not run.
  then_ = {};
}

const utils::ScriptLine* scriptHelper::DueLine() const {
  if (cursor_ >= ids_.size()) return nullptr;
  const utils::ScriptLine* line = utils::Find(Data().Scripts(instance_), ids_[cursor_]);
  // Only the line at the cursor is looked at. If its round or event differs, nothing is due and
  // later lines are not searched.
  return line && line->triggerRound == round_ && line->triggerEvent == event_ ? line : nullptr;
}

void scriptHelper::play(int round, std::string_view event, Callback then) {
  round_ = round;
  event_ = event;
  // Gives the callback a body, since it is later run without a check.
  if (!then) then = [] {};
  const utils::ScriptLine* line = DueLine();
  if (!line) {
    scope_.After(1, std::move(then));
    return;
  }
  then_ = std::move(then);
  Open(*line);
}

void scriptHelper::Open(const utils::ScriptLine& line) {
  group_.RemoveChildren();
  mask_ = Kit::Mask(group_);
  mask_.SetAlpha(0.1);
  mask_.OnTouch([this](const Touch& touch) {
    // The first touch sets busy_, and further ones are ignored until FadeInText clears it.
    // Returning true keeps touches from the board beneath.
    if (touch.phase == Phase::Began && !std::exchange(busy_, true)) Advance();
    return true;
  });

  box_ = AddUiImage(group_, "confirm/fr_confirm.png", {}, {kTextBox.Width(), kTextBox.Height()});
  box_.Place(Ref::TopLeft, {APP_WIDTH, kTextBox.top});
  box_.Animate({.time = kSlideMs, .x = kTextBox.left, .easing = easing::OutExpo});
  SlideInSpeaker(line.avatarImage);
  text_ = group_.AddText("", kTextBox.Centre(), kLineStyle);
  text_.SetAlpha(0);
  FadeInText(line.text);
}

void scriptHelper::SlideInSpeaker(std::string_view avatarImage) {
  avatar_ = avatarImage;
  speaker_ = group_.AddImage(RESOURCE_PETS_PATH + avatar_ + ".png", {}, Ref::BottomLeft);
  FitInto(speaker_, kSpeakerRoom);
  speaker_.MoveTo({-ShownWidth(speaker_), APP_HEIGHT});
  speaker_.Animate({.time = kSlideMs, .x = 0, .easing = easing::OutExpo});
}

void scriptHelper::FadeInText(std::string_view text) {
  text_.Set(text);
  text_.ToFront();
  text_.Animate({.time = kSlideMs, .alpha = 1, .easing = easing::OutExpo});
  // Cleared as the fade begins, so a quick reader can go on during it. Advance therefore cancels
  // the text's running animation.
  busy_ = false;
}

void scriptHelper::Advance() {
  ++cursor_;
  const utils::ScriptLine* line = DueLine();
  // The cursor has already moved on, so the next play starts with the following line. The
  // "tutorial" event shows one line for each play.
  if (!line || event_ == "tutorial") return Close();

  const bool newSpeaker = line->avatarImage != avatar_;
  if (newSpeaker) SlideAway(speaker_, -ShownWidth(speaker_), 0);
  // The line is copied, since the change comes only after the old text has faded out.
  const Callback change = [this, next = *line, newSpeaker] {
    if (newSpeaker) SlideInSpeaker(next.avatarImage);
    FadeInText(next.text);
  };
  text_.CancelAnimations();
  text_.Animate({.time = kSlideMs, .alpha = 0, .easing = easing::InExpo, .onComplete = change});
}

void scriptHelper::Close() {
  mask_.Remove();
  SlideAway(speaker_, -ShownWidth(speaker_));
  SlideAway(box_, APP_WIDTH);
  SlideAway(text_, APP_WIDTH + kTextBox.Width() / 2);
  // The wait runs alongside the 250 ms slides, so the callback comes well after the box has gone.
  // Emptying then_ keeps it from running twice.
  scope_.After(kAfterCloseMs, std::exchange(then_, {}));
}

}  // namespace ui::battle
