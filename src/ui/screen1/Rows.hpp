// What the battle tab's lists share: where they lie, the look of a row, and the text for a span of time.
#pragma once

#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui::screen1 {

constexpr double kListInset = 44;
constexpr double kRowWidth = APP_WIDTH - 2 * kListInset;
constexpr Box kRowsBox{kListInset, TOP_CONTROL_HEIGHT, APP_WIDTH - kListInset, CENTER_VIEWPORT_HEIGHT};
/// Where a row's small texts end on the right, above and below its name.
constexpr Point kUpperNoteAt{kRowWidth / 2 - 26, -27}, kLowerNoteAt{kRowWidth / 2 - 26, 27};

/// The steps in which the tutorial leads the way into a battle.
constexpr std::initializer_list<int> kLeadToBattle{TUT_STEP::LEAD_BATTLE_1, TUT_STEP::LEAD_BATTLE_2,
                                                   TUT_STEP::LEAD_BATTLE_3, TUT_STEP::FINAL};

enum class Progress { None, New, Clear };

struct NamedRow {
  /// Its origin is the row's centre.
  Group button;
  Image background;
};

/// A list that stays still during the tutorial.
platform::TableView AddRowList(const Kit& kit, const Group& page, platform::TableOptions options);
/// The row of an instance or of a mission.
NamedRow AddNamedRow(const Kit& kit, const Group& row, std::string_view name, Progress progress, Callback onTap);
void AddNote(const Group& button, std::string_view text, Point at, Colour colour);
/// The prefix's text and the largest unit only; empty unless the time is above 0.
std::string TimeText(const Module& module, std::string_view prefix, platform::EpochSeconds seconds);

}  // namespace ui::screen1
