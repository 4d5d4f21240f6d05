/*
 * Moves one line of text leftwards on a timer and, once it has left the strip, starts the next,
 * going back to the first after the last. SetTotalText only swaps the messages; StartRolling puts
 * the current one on screen and starts the timer.
 */
#include "ui/helperInfo.hpp"

#include "rules/utils/stringtools.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr Point kStripAt{APP_WIDTH / 2, 0};
constexpr double kTextY = 8;
constexpr double kStepMs = 40;
constexpr double kStep = 3;

}  // namespace

helperInfo::helperInfo(const Group& parent, platform::Scheduler& scheduler)
    : scope_(scheduler), group_(parent.AddGroup()) {
  AddUiImage(group_, "ui_info_cover.png", kStripAt, Ref::Bottom);
  AddUiImage(group_, "ui_info_bg.png", kStripAt, {APP_WIDTH, HELP_INFO_HEIGHT});
  text_ = group_.AddText("", {APP_WIDTH, kTextY},
                         {.size = 22, .colour = {208, 217, 69}, .ref = Ref::Left, .face = platform::Face::System});
}

void helperInfo::SetTotalText(std::string_view text) {
  // The text on screen stays as it is until the next StartRolling, which then shows the first new
  // message.
  messages_ = utils::split("\n", text);
  current_ = 0;
}

void helperInfo::StartRolling() {
  text_.Set(messages_[current_]);
  text_.SetX(APP_WIDTH);
  // Cancels the timer of the message before. Without this, every NextMessage would leave one more
  // timer running and the text would move faster each time.
  PauseRolling();
  scope_.Every(kStepMs, [this] {
    text_.MoveBy({-kStep, 0});
    // X is the text's left edge, so the message is done when its right edge has passed 0. At 3
    // units every 40 ms it covers 75 a second.
    if (text_.X() + text_.Width() < 0) NextMessage();
  });
}

void helperInfo::NextMessage() {
  // Needs at least one message, for the remainder as well as for the index; the list therefore
  // starts with an empty one. A single message follows itself.
  current_ = (current_ + 1) % messages_.size();
  StartRolling();
}

void helperInfo::ChangePos(Point at) const {
  group_.MoveTo(at);
  group_.ToFront();
}

}  // namespace ui
