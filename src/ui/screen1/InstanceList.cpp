/*
 * Lists the story or the event instances, depending on the mode, and opens MissionList for the one
 * that is tapped. GetInstanceDataWithActivity picks the entries, Build gives them to the row
 * renderer, and DrawRow ties each row to Open. GotoMissionList reaches Open without a row, for
 * callers that already know the instance. Open sets the globals Instance_ID and Instance_Balls
 * before it starts MissionList, which reads the first of them.
 */
#include "ui/screen1/InstanceList.hpp"

#include "core/gameConfig.hpp"
#include "core/localdata/LocalData.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "rules/utils/stringtools.hpp"
#include "ui/Layout.hpp"
#include "ui/screen1/Rows.hpp"

namespace ui::screen1 {
namespace {

constexpr Colour kComing{190, 190, 190};

// No activity or fewer than three colours gives all six: "1,2" becomes 1 to 6, while "1,2,3" stays
// as it is.
std::vector<int> BallsOf(const std::optional<core::ActivityStatus>& activity) {
  constexpr std::size_t kFewestColours = 3;
  std::vector<int> balls = activity ? utils::splitToInt(activity->balls, ",") : std::vector<int>();
  return balls.size() >= kFewestColours ? balls : std::vector{1, 2, 3, 4, 5, 6};
}

}  // namespace

std::vector<InstanceList::Entry> InstanceList::GetInstanceDataWithActivity() const {
  const int next = Player().GetNextNormalInstanceID();
  // Once the tutorial has reached FINAL, the story entry with index 1, which is number 0, is left
  // out.
  const int first = IsStory() && TutorialStep() >= TUT_STEP::FINAL ? 2 : 1;
  std::vector<Entry> entries;
  for (const auto& [index, id] : Data().Instances(options_.mode)) {
    // The number runs one behind the index. With next = 3, index 3 is clear, index 4 is new and
    // index 5 stays shut.
    const int number = index - 1;
    Entry entry{id, Local().ActivityInv.GetInstanceActivity(id), IsStory() && number == next,
                IsStory() && number < next};
    // The story opens by the player's progress alone, an event instance by its activity being on.
    const bool open = IsStory() ? number <= next : entry.activity && entry.activity->on;
    if (index >= first && open) entries.insert(entries.begin(), std::move(entry));
  }
  return entries;
}

void InstanceList::Build(const Group& page) {
  const std::vector<Entry> entries = GetInstanceDataWithActivity();
  // The callback holds a copy of the entries, since the local vector ends with Build while the
  // table may still ask for rows.
  const auto render = [this, entries](const Group& row, int index) { DrawRow(row, index, entries[index - 1]); };
  AddRowList(kit, page, {.friction = 0.5, .onRowRender = render})
      .InsertRows(static_cast<int>(entries.size()), kMenuRowHeight);
  TitleStrip(page, Text(options_.mode), [this] { CloseAndRefresh(); });

  const std::string other = IsStory() ? "activity" : "normal";
  const platform::Button modeButton(
      page, {APP_WIDTH - RETURN_BTN_WIDTH / 2, kTitleY},
      {.image = UI_ASSETS_PATH + "sortbtn.png", .label = Text(other), .onRelease = [this, other] {
         OnLeaveTransition();
         Init({other});
       }});
  SpringInFromRight(modeButton);
}

void InstanceList::DrawRow(const Group& row, int index, const Entry& entry) {
  const Progress progress = entry.isNew ? Progress::New : entry.isClear ? Progress::Clear : Progress::None;
  const auto [button, background] = AddNamedRow(kit, row, Text(entry.instanceID), progress, [this, entry] {
    OnLeaveTransition();
    // Story rows pass false for `limited` and so set no play limit; event rows and GotoMissionList
    // pass true.
    Open(entry, !IsStory(), this, Getparent());
  });
  background.SetAlpha(0.8);
  // The guide leads through the story alone: an event's battles may ask for what a new player does not have.
  if (index == 1 && IsStory()) AttachMaskTo(kLeadToBattle, background);
  // A story instance's event changes its battles only while it runs: the row describes an event that runs, announces
  // one that is coming with the time until it opens, and says nothing of one that is over.
  if (!entry.activity || !entry.activity->time) return;
  const core::ActivityStatus& event = *entry.activity;
  AddNote(button, event.desc, kUpperNoteAt, event.on ? kGold : kComing);
  AddNote(button, TimeText(*this, event.on ? "remaining_time" : "time_to_open", *event.time), kLowerNoteAt,
          event.on ? kGreen : kComing);
}

void InstanceList::GotoMissionList(const std::string& instanceId, Frame* previous, Container* host) const {
  // Without the test of the type, an event instance with the same number as the next story one
  // would count as new.
  const bool isNew = utils::InstanceType(instanceId) == "normal" &&
                     utils::InstanceNumber(instanceId) == Player().GetNextNormalInstanceID();
  Open({instanceId, Local().ActivityInv.GetInstanceActivity(instanceId), isNew}, true, previous, host);
}

void InstanceList::Open(const Entry& entry, bool limited, Frame* previous, Container* host) const {
  // A story instance's event changes its battles only while it runs, as the server charges and deals them.
  std::optional<core::ActivityStatus> activity = entry.activity;
  // Dropping the status also drops what is derived from it below: the battle gets all six colours,
  // full stamina cost and no play limit.
  if (activity && !activity->on && utils::InstanceType(entry.instanceID) == "normal") activity.reset();
  Globals().Instance_ID = entry.instanceID;
  Globals().Instance_Balls = BallsOf(activity);
  MissionOptions options{.instanceType = utils::InstanceType(entry.instanceID),
                         .isNew = entry.isNew,
                         .halfStamina = activity && utils::HalvesStamina(activity->type),
                         .activity = activity};
  if (const auto limit = activity ? utils::PlayLimitOf(activity->times, activity->dailytimes) : std::nullopt;
      limit && limited) {
    // Left unset, `times` makes MissionList show no remaining count.
    options.times = limit->plays;
  }
  Get<MissionList>().RegisterScreen(previous, host);
  Get<MissionList>().Init(std::move(options));
}

}  // namespace ui::screen1
