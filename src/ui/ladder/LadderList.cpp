/*
 * Turns a ladder reply into entries keyed by position and draws the parts that the ladder pages
 * have in common. A page calls ReadEntries when its answer arrives, and AddList with a draw
 * function that looks up each row's entry. That function puts a row together from DrawPosition,
 * DrawPlayer, DrawNumber or DrawVacancy. Row indices are used as positions, so both count from 1.
 */
#include "ui/ladder/LadderList.hpp"

#include "rules/utils/stringtools.hpp"
#include "ui/module/Records.hpp"
#include "ui/pvp/PvPKit.hpp"

namespace ui::ladder {

Entries ReadEntries(const protocol::LadderList& data, std::size_t fields, int lastPosition) {
  constexpr std::size_t kMostFields = 5;
  Entries entries;
  for (const auto& [key, text] : data) {
    const int position = utils::ToInt(key);
    std::vector<std::string> field = utils::split(";", text);
    // A position out of range or a text with too few fields is left out, and its row is then drawn
    // as vacant instead of with half an entry.
    if (position < 1 || position > lastPosition || field.size() < fields) continue;
    // Makes all five fields readable below, whatever the list sends. With three fields required,
    // "12;Ann;3" gives uid 12, nickname Ann and rank 3, with an empty score and position; fields
    // past the fifth are dropped.
    field.resize(kMostFields);
    entries[position] = {utils::ToInt(field[0], kNone), field[1], utils::ToInt(field[2]), field[3], field[4]};
  }
  return entries;
}

// Any number past the limit means off the ladder, so callers can pass the limit plus 1 for a
// player without a place: with a limit of 100, 100 is shown as a number and 101 as words.
std::string PositionText(const Module& module, std::int64_t position) {
  return position > records::Data(module.app()).WholeConstant("LADDER_MAX_COUNT") ? module.Text("not_on_ladder")
                                                                                  : std::to_string(position);
}

void AddList(const Module& module, const Group& page, ListOptions options) {
  constexpr Point kSheetAt{kPageCentreX, 36}, kHeadingAt{kPageCentreX, 70};
  constexpr double kLeft = 14, kRight = 570, kTop = 94;
  AddUiImage(page, "ladder/bg.png", kSheetAt, Ref::Top);
  AddUiImage(page, options.heading, kHeadingAt);
  // The draw function is moved into the closure, as the rows may be drawn after this call's
  // options are gone. The shading goes in first, to lie beneath what the page draws.
  const auto render = [draw = std::move(options.draw)](const Group& row, int index) {
    if (index % 2 == 0) AddUiImage(row, "ladder/row.png", {}, Ref::TopLeft);
    draw(row, index);
  };
  const auto touch = [onTap = std::move(options.onTap)](const Group&, int index, platform::RowPhase phase) {
    // Lists without a tap handler leave onTap empty, and calling an empty std::function would
    // throw.
    if (onTap && (phase == platform::RowPhase::Tap || phase == platform::RowPhase::Release)) onTap(index);
  };
  module.Get<Kit>()
      .List(page, {.box = {kLeft, kTop, kRight, options.bottom}, .onRowRender = render, .onRowTouch = touch})
      .InsertRows(options.rows, kRowHeight);
}

Group AddFootPanel(const Group& page, std::string_view image) {
  const Group panel = page.AddGroup();
  const Image ground = AddUiImage(panel, image, {}, Ref::TopLeft);
  // Keeps touches on the panel from reaching list rows that lie under it.
  ground.SwallowTouches();
  // The panel can be placed only once its image is there, since the image's size decides the
  // corner: a height of 150 puts the top at 714 - 150 = 564.
  panel.MoveTo({kPageCentreX - ground.Width() / 2, kPageBottom - ground.Height()});
  return panel;
}

void DrawPosition(const Group& row, std::string_view position) {
  constexpr Point kAt{50, kRowMiddle}, kOnCup{0, -10};
  constexpr int kCups = 3;
  // The number is read back from the text just to choose a cup; the text itself is drawn as given.
  // A place from 1 to 3 gets its cup, with smaller figures set 10 higher to sit on it.
  const int number = utils::ToInt(position);
  const bool hasCup = number >= 1 && number <= kCups;
  if (hasCup) AddUiImage(row, fmt::format("ladder/ladder_today/cup{}.png", number), kAt);
  row.AddText(position, hasCup ? kAt + kOnCup : kAt, {.size = hasCup ? 26.0 : 30.0, .colour = kInk, .maxWidth = 76});
}

void DrawPlayer(const Module& module, const Group& row, const Entry& entry, double x) {
  constexpr double kNameOffset = 162;
  module.Get<pvp::PvPKit>().RankBadge(row, entry.pvp_rank, {x, kRowMiddle}, 0.6);
  pvp::PvPKit::RankName(row, entry.nickname, entry.pvp_rank, {x + kNameOffset, kRowMiddle},
                        {.size = 30, .maxWidth = 230});
}

void DrawVacancy(const Group& row, std::string_view text) {
  row.AddText(text, {270, kRowMiddle}, {.size = 24, .colour = Colour::Hex(0x8a6a40), .maxWidth = 290});
}

void DrawNumber(const Group& row, std::string_view number, double x) {
  row.AddText(number, {x, kRowMiddle}, {.size = 28, .colour = kInk, .maxWidth = 104});
}

}  // namespace ui::ladder
