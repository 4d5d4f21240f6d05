// The current login-stamp event, and the player's stamps.
#pragma once

#include "core/localdata/Store.hpp"
#include "platform/Clock.hpp"
#include "rules/utils/Amount.hpp"

namespace protocol {
struct Countdown;
}  // namespace protocol

namespace core {

struct DayAward {
  /// "bc", "gold" or "fp" with an amount, or "pet" or "fate" with a kind.
  std::string type;
  utils::Amount amount = 0;
  int kind = 0;
};

struct CountdownEvent {
  std::string id, startdate, enddate;
  std::map<int, DayAward> award;
};

class CountdownInv {
 public:
  explicit CountdownInv(const Context& context) : context_(context) {}

  void InitInventory(const protocol::Countdown& payload);
  /// Null without an event, and once its last day is over.
  const CountdownEvent* GetCountdown() const;
  std::string GetCountDownID() const { return event_ ? event_->id : ""; }
  int GetTotalDay() const { return totalDays_; }
  /// One for each stamped day; "b" marks a bought one.
  const std::vector<std::string>& GetStamps() const { return stamps_; }
  const DayAward* GetAwardOnDay(int day) const { return event_ ? utils::Find(event_->award, day) : nullptr; }
  bool CanBuyStamp() const;
  utils::Amount GetBuyStampCost() const;
  void UpdateStamp(std::string_view text);
  std::string GetStatusString() const;
  /// The event's dates, also once it is over.
  std::string GetDurationString() const;

 private:
  /// From the midnight that begins a date until now.
  platform::EpochSeconds SecondsSince(const std::string& date) const;

  const Context& context_;
  std::optional<CountdownEvent> event_;
  std::vector<std::string> stamps_;
  int totalDays_ = 0;
};

}  // namespace core
