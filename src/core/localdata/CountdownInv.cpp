#include "core/localdata/CountdownInv.hpp"

#include <cmath>

#include "core/localization.hpp"
#include "platform/Platform.hpp"
#include "protocol/synchronize.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "rules/utils/stringtools.hpp"

namespace core {
namespace {

constexpr double kDay = utils::kSecondsPerDay;

std::string MonthAndDay(const std::string& date) {
  std::string text = date.substr(std::min<std::size_t>(5, date.size()));
  std::ranges::replace(text, '-', '.');
  return text;
}

}  // namespace

void CountdownInv::InitInventory(const protocol::Countdown& payload) {
  stamps_ = payload.stamp_info.stamp;
  event_.reset();
  if (!payload.count_down) return;
  const protocol::CountdownCard& record = *payload.count_down;
  event_ = {record.id ? std::to_string(*record.id) : "", record.startdate, record.enddate};
  for (const auto& [day, award] : record.award) {
    const int key = utils::ToInt(day);
    for (const auto& [type, amount] : {std::pair("bc", award.bc), {"gold", award.gold}, {"fp", award.fp}}) {
      if (amount) event_->award.try_emplace(key, DayAward{.type = type, .amount = *amount});
    }
    for (const auto& [type, kind] : {std::pair("pet", award.pet), {"fate", award.fate}}) {
      if (kind) event_->award.try_emplace(key, DayAward{.type = type, .kind = *kind});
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
  if (!event_) return false;
  // The days that have passed in full; at the stroke of midnight the day that ends it has not.
  const double days = static_cast<double>(SecondsSince(event_->startdate)) / kDay;
  return utils::MayBuyStamp(stamps_.size(), static_cast<int>(std::ceil(days)) - 1, totalDays_);
}

utils::Amount CountdownInv::GetBuyStampCost() const { return utils::StampCost(context_.data, stamps_); }
void CountdownInv::UpdateStamp(std::string_view text) { stamps_ = utils::split(";", text); }
std::string CountdownInv::GetStatusString() const { return fmt::format("{}/{}", stamps_.size(), totalDays_); }

std::string CountdownInv::GetDurationString() const {
  // An event that is over still shows its dates, while it is held.
  if (!event_) return context_.texts.Get("no_countdown");
  return context_.texts.Get("countdown_time") + MonthAndDay(event_->startdate) + "-" + MonthAndDay(event_->enddate);
}

}  // namespace core
