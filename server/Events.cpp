#include "server/Events.hpp"

#include <tuple>

#include "protocol/synchronize.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "server/Content.hpp"

namespace server {
namespace {

using platform::Json;

constexpr const char* kSchedule = "server/activities";
constexpr const char* kStamps = "server/stamps";

/// Which period a day lies in; it rounds down, also before the first.
int PeriodOf(int daysSinceFirst, int length) {
  return static_cast<int>(std::floor(static_cast<double>(daysSinceFirst) / length));
}

/// An event that has ended is still sent for so many days, unless another run of its name is under way.
constexpr int kDaysShownAfterEnd = 1;

struct Run {
  Activity activity;
  /// Under way, over for less than `kDaysShownAfterEnd`, or yet to begin.
  enum Stage { Running, JustEnded, Coming } stage = Coming;

  bool operator<(const Run& other) const {
    return std::tie(stage, activity.start) < std::tie(other.stage, other.activity.start);
  }
};

// A row first starts `from` days after the opening, lasts `days`, and comes back `every` so many days. This is its
// latest run when that is under way or has just ended, and otherwise its next.
Run RunOf(Json row, int firstDay, int today) {
  const int every = std::max(1, row["every"].Int()), days = row["days"].Int(), from = firstDay + row["from"].Int();
  const int latest = from + every * PeriodOf(today - from, every);
  const Run::Stage stage = today < latest + days                        ? Run::Running
                           : today < latest + days + kDaysShownAfterEnd ? Run::JustEnded
                                                                        : Run::Coming;
  const int start = stage == Run::Coming ? latest + every : latest;
  for (const char* own : {"name", "from", "days", "every"}) row.Erase(own);
  return {{TimeOf(start), TimeOf(start + days), row}, stage};
}

/// A day's award, as the card shows it.
Gift GiftOf(const Json& award) {
  const auto shown = protocol::DecodeReply<protocol::StampAward>(award);
  Gift gift{.bc = shown.bc.value_or(0), .fp = shown.fp.value_or(0), .gold = shown.gold.value_or(0)};
  if (shown.pet) gift.pet = {*shown.pet};
  if (shown.fate) gift.fate = {*shown.fate};
  return gift;
}

}  // namespace

protocol::ActivityEntry Activity::Entry() const { return protocol::DecodeReply<protocol::ActivityEntry>(fields); }

void OpenCalendar(World& world) { world.store.Shared<Calendar>().firstDay = world.Today(); }

ActivityRuns CurrentActivities(World& world) {
  const Calendar& calendar = world.store.Shared<Calendar>();
  std::map<std::string, Run> runs;
  for (const Json& row : world.content.Data(kSchedule).Items()) {
    const Run run = RunOf(row, calendar.firstDay, world.Today());
    const auto [held, isNew] = runs.emplace(row["name"].Text(), run);
    if (run < held->second) held->second = run;
  }
  ActivityRuns activities;
  for (const auto& [name, run] : runs) activities[name] = run.activity;
  for (const auto& [name, activity] : calendar.special) activities[name] = activity;
  return activities;
}

StampEvent CurrentStampEvent(World& world) {
  const Json& card = world.content.Data(kStamps);
  // The card shows no more days than this; the days of a longer event past them could be neither seen nor bought.
  const int days = std::clamp(card["days"].Int(), 1, utils::kStampCardDays);
  const int from = world.store.Shared<Calendar>().firstDay + card["from"].Int();
  const int period = PeriodOf(world.Today() - from, days);
  return {period + 1, from + period * days, days};
}

Json StampAwards(const World& world) { return world.content.Data(kStamps)["award"]; }

std::vector<std::string>& StampsOf(World& world, Account& account) {
  StampCard& card = account.stampCard;
  const int event = CurrentStampEvent(world).id;
  if (std::exchange(card.event, event) != event) card.stamps.clear();
  return card.stamps;
}

bool AddStamp(World& world, Account& account, const std::string& mark) {
  std::vector<std::string>& stamps = StampsOf(world, account);
  if (std::ssize(stamps) >= CurrentStampEvent(world).days) return false;
  stamps.push_back(mark);
  const Json award = StampAwards(world)[std::to_string(stamps.size())];
  if (award.IsNull()) return false;
  account.AddMail({"每日登入獎勵", fmt::format("第 {} 天的簽到禮物", stamps.size()), GiftOf(award)});
  return true;
}

}  // namespace server
