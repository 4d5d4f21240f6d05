/*
 * Builds the shared pieces of the battle tab's lists: the table, a named row with its badge and
 * button, a small note on a row, and the text for a span of time. The functions keep no state and
 * draw into the group that they are given.
 */
#include "ui/screen1/Rows.hpp"

#include "ui/module/Tutorial.hpp"

namespace ui::screen1 {

platform::TableView AddRowList(const Kit& kit, const Group& page, platform::TableOptions options) {
  // Replaces a box set by the caller, so that these lists share one place.
  options.box = kRowsBox;
  const platform::TableView list = kit.List(page, std::move(options));
  // The tutorial's spotlight sits on a row of these lists up to its last battle, and its hole does not follow a row.
  list.SetLocked(tutorial::TutorialStep(kit.app()) <= TUT_STEP::FINAL);
  return list;
}

NamedRow AddNamedRow(const Kit& kit, const Group& row, std::string_view name, Progress progress, Callback onTap) {
  constexpr Point kLabelAt{-kRowWidth / 2 + 66, 0};
  // The group sits at the row's middle, so the places of its children count from there.
  const Group button = row.AddGroup({kRowWidth / 2, kMenuRowHeight / 2});
  const Image background = AddUiImage(button, "ui_mission_bg.png", {}, platform::Size{kRowWidth, kMenuRowHeight - 3});
  if (progress == Progress::New) kit.NewBadge(button, kLabelAt);
  if (progress == Progress::Clear) AddUiImage(button, "battle/lbl_clear.png", kLabelAt);
  button.AddText(name, {}, {.size = 32, .embossed = true, .maxWidth = 230});
  kit.uiUtils().AddButtonAnimationCallback(button, std::move(onTap));
  return {button, background};
}

void AddNote(const Group& button, std::string_view text, Point at, Colour colour) {
  if (!text.empty()) button.AddText(text, at, {.size = 19, .colour = colour, .ref = Ref::Right, .maxWidth = 180});
}

std::string TimeText(const Module& module, std::string_view prefix, platform::EpochSeconds seconds) {
  constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  if (seconds <= 0) return {};
  const auto count = [&](platform::EpochSeconds units, std::string_view unit) {
    return module.Text(prefix) + std::to_string(units) + module.Text(unit);
  };
  if (seconds >= kDay) return count(seconds / kDay, "day");
  if (seconds >= kHour) return count(seconds / kHour, "hour");
  // The 1 added keeps the text from saying 0 minutes: 59 seconds give 1, 60 give 2 and 3599 give
  // 60. Days and hours are cut instead: 7199 seconds are 1 hour.
  return count(seconds / kMinute + 1, "minute");
}

}  // namespace ui::screen1
