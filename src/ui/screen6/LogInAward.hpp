// The stamp card of the login event, with the purchase of a missed stamp.
#pragma once

#include "protocol/countdown.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/Tutorial.hpp"

namespace core {
struct DayAward;
}

namespace ui::screen6 {

class LogInAward : public Frame,
                   public Requests<LogInAward>,
                   public Dialogs<LogInAward>,
                   public Bars<LogInAward>,
                   public Tutorial<LogInAward>,
                   public Records<LogInAward> {
 public:
  using Frame::Frame;

 private:
  void Build(const Group& page) override;
  void OnLeave() override;
  void AddHeader(const Group& page);
  void AddDay(const Group& page, int day);
  /// Inert for a hero that the data lacks.
  Image AddAwardIcon(const Group& page, const core::DayAward& award, Point at) const;
  void OnAwardTouch(Phase phase, const core::DayAward& award, Point at);
  void OfferStamp();
  void OnStampBought(const protocol::AnswerOf<protocol::BuyStamp>& answer);
};

}  // namespace ui::screen6
