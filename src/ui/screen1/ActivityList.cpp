/*
 * Lists the current activities and leads from a row to the place where the activity happens. Build
 * takes the events and the time once, and DrawRow turns them into a name, a state and a join
 * button that works while the event runs. Join then chooses by the kind of event: a mission list
 * for an instance, or one of the draw pages.
 */
#include "ui/screen1/ActivityList.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/synchronize.hpp"
#include "ui/screen1/InstanceList.hpp"
#include "ui/screen1/Rows.hpp"
#include "ui/screen3/DrawFrames.hpp"

namespace ui::screen1 {
namespace {

constexpr double kRowHeight = 128;
constexpr Point kNameAt{34, 40}, kDescriptionAt{26, 92}, kJoinAt{kRowWidth - 70, kRowHeight / 2};
constexpr Point kTimeAt{kRowWidth - 132, 92};
constexpr Colour kRunning{100, 255, 100}, kShut{255, 100, 100};

}  // namespace

void ActivityList::Build(const Group& page) {
  TitleStrip(page, Text("activity"), [this] { CloseAndRefresh(); });
  const std::vector<core::Activity> events = Local().ActivityInv.GetListedActivity();
  // One reading of the clock serves the whole list, so the rows agree with each other; the times
  // shown do not count down by themselves. Rows count from 1 and events from 0.
  const auto render = [this, events, now = Now()](const Group& row, int index) {
    DrawRow(row, events[index - 1], now);
  };
  kit.List(page, {.box = kRowsBox, .onRowRender = render}).InsertRows(static_cast<int>(events.size()), kRowHeight);
}

void ActivityList::DrawRow(const Group& row, const core::Activity& event, platform::EpochSeconds now) {
  AddUiImage(row, "noicon_panel_bg.png", {kRowWidth / 2, kRowHeight / 2});
  row.AddText(OutsideText(event.name), kNameAt, {.size = 30, .colour = kBlack, .ref = Ref::Left, .maxWidth = 330});
  const bool isDraw = event.name == protocol::DrawEvent::kPets || event.name == protocol::DrawEvent::kFates;
  // An event that is neither an instance nor a draw gets no description.
  if (event.isInstance || isDraw) {
    row.AddText(event.isInstance ? Local().ActivityInv.GetActivityDescription(event.type) : Text("draw_chance_up"),
                kDescriptionAt, {.size = 22, .ref = Ref::Left, .maxWidth = 170});
  }
  // The button is made first and disabled below, so an event that is not running still shows it.
  // The lambda copies the event, which it needs at the time of the tap.
  const Group join = kit.ImageButton(
      row, "icon_panel_btn.png", kJoinAt, [this, event] { Join(event); }, Text("join"));

  // Both comparisons are strict. For an event from 100 to 200, time 150 is running with 50 left
  // and time 200 is already closed. At exactly 100 it has not started yet, and the row shows 0
  // until it opens.
  const bool started = event.startTime < now, running = started && event.endTime > now;
  const std::string time = running   ? TimeText(*this, "remaining_time", event.endTime - now)
                           : started ? Text("already_closed")
                                     : TimeText(*this, "time_to_open", event.startTime - now);
  AddNote(row, time, kTimeAt, running ? kRunning : kShut);
  if (!running) uiUtils().DisableCallback(join);
}

void ActivityList::Join(const core::Activity& event) {
  // For draws the target chooses between the cash page and the friendly one; the instance branch
  // makes no use of it.
  const bool cash = event.target == protocol::DrawEvent::kPremium;
  if (event.isInstance) {
    // The name becomes part of a path and of a request, and the server may be ahead of this game's data.
    const auto& known = Data().Instances("activity");
    // An unknown instance returns before the transition, so the player stays on this list.
    if (std::ranges::none_of(known, [&](const auto& entry) { return entry.second == event.name; })) return;
    OnLeaveTransition();
    // This page is handed over along with the name and the parent, after it has left the screen.
    Get<InstanceList>().GotoMissionList(event.name, this, Getparent());
  } else if (event.name == protocol::DrawEvent::kPets) {
    cash ? Forward<screen3::CashHeroFrame>() : Forward<screen3::FriendlyHeroFrame>();
  } else if (event.name == protocol::DrawEvent::kFates) {
    cash ? Forward<screen3::CashFateFrame>() : Forward<screen3::FriendlyFateFrame>();
  }
}

}  // namespace ui::screen1
