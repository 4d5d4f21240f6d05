// What the ladder's lists share: the entries of a reply, the sheet that they are drawn on, and the parts of a row.
#pragma once

#include <map>

#include "platform/Widgets.hpp"
#include "protocol/pvp_ladder.hpp"
#include "ui/Module.hpp"

namespace ui::ladder {

constexpr double kRowHeight = 70;
constexpr double kRowMiddle = kRowHeight / 2;
/// The lower edge of a tab page, where the ladder has no tab bar.
constexpr double kPageBottom = 714;

struct Entry {
  int uid = kNone;
  std::string nickname;
  int pvp_rank = 0;
  /// Fields 4 and 5 of a standings list, as they came.
  std::string score, position;
};

/// By position.
using Entries = std::map<int, Entry>;

/// From the `data` of a reply. An entry with fewer fields than its list has is an empty position.
Entries ReadEntries(const protocol::LadderList& data, std::size_t fields, int lastPosition);
/// The number, or the words for being off the ladder.
std::string PositionText(const Module& module, std::int64_t position);

struct ListOptions {
  std::string_view heading;
  double bottom = kPageBottom - 10;
  int rows = 0;
  std::function<void(const Group& row, int index)> draw;
  /// For a tap that nothing in the row took.
  std::function<void(int index)> onTap;
};

/// The ladder's background, a heading image and the scrolling rows, every second one shaded.
void AddList(const Module& module, const Group& page, ListOptions options);
/// A panel at the foot of the page that swallows touches; the group's origin is its top left corner.
Group AddFootPanel(const Group& page, std::string_view image);
/// The number, on a cup for the first three.
void DrawPosition(const Group& row, std::string_view position);
/// The rank's badge at x, and the nickname in the rank's colour after it.
void DrawPlayer(const Module& module, const Group& row, const Entry& entry, double x);
void DrawVacancy(const Group& row, std::string_view text);
void DrawNumber(const Group& row, std::string_view number, double x);

}  // namespace ui::ladder
