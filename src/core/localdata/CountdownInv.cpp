#include "core/localdata/CountdownInv.hpp"

#include "core/localization.hpp"
#include "platform/Platform.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "rules/utils/stringtools.hpp"

namespace core {
namespace {

using platform::Json;

constexpr double kDay = utils::kSecondsPerDay;

std::string MonthAndDay(const std::string& date) {
  std::string text = date.substr(std::min<std::size_t>(5, date.size()));
  std::ranges::replace(text, '-', '.');
  return text;
}

}  // namespace

void CountdownInv::InitInventory(const Json& payload) {
  stamps_.clear();
  for (const Json& stamp : payload["stamp_info"]["stamp"].Items()) stamps_.push_back(stamp.Text());
  event_.reset();
  const Json record = payload["count_down"];
  if (!record.IsObject()) return;
  event_ = {record["id"].Text(), record["startdate"].Text(), record["enddate"].Text()};
  for (const auto& [day, award] : record["award"].Members()) {
    for (const char* type : {"bc", "gold", "fp", "pet", "fate"}) {
      if (award.Has(type)) event_->award.try_emplace(utils::ToInt(day), StampAward{type, award[type].Int()});
    }
  }
  // Rounded, since a change to or from summer time makes one of the days an hour longer or shorter.
  const auto span = static_cast<double>(SecondsSince(event_->startdate) - SecondsSince(event_->enddate));
  totalDays_ = static_cast<int>(std::lround(span / kDay)) + 1;
}

platform::EpochSeconds CountdownInv::SecondsSince(const std::string& date) const {
  const platform::EpochSeconds now = context_.platform.clock.Now();
  return now - utils::parseDate(date, now);
}

const CountdownEvent* CountdownInv::GetCountdown() const {
  return event_ && SecondsSince(event_->enddate) <= utils::kSecondsPerDay ? &*event_ : nullptr;
}

bool CountdownInv::CanBuyStamp() const {
  if (!event_ || std::ssize(stamps_) >= totalDays_) return false;
  return static_cast<double>(stamps_.size()) < static_cast<double>(SecondsSince(event_->startdate)) / kDay;
}

int CountdownInv::GetBuyStampCost() const { return utils::StampCost(context_.data, stamps_); }
void CountdownInv::UpdateStamp(std::string_view text) { stamps_ = utils::split(";", text); }
std::string CountdownInv::GetStatusString() const { return fmt::format("{}/{}", stamps_.size(), totalDays_); }

std::string CountdownInv::GetDurationString() const {
  // An event that is over still shows its dates, while it is held.
  if (!event_) return context_.texts.Get("no_countdown");
  return context_.texts.Get("countdown_time") + MonthAndDay(event_->startdate) + "-" + MonthAndDay(event_->enddate);
}

}  // namespace core
