// The events that run, are about to open or have ended, each with a button to join it.
#pragma once

#include "core/localdata/ActivityInv.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Records.hpp"

namespace ui::screen1 {

class ActivityList : public Frame, public Records<ActivityList> {
 public:
  using Frame::Frame;

 private:
  void Build(const Group& page) override;
  void DrawRow(const Group& row, const core::Activity& event, platform::EpochSeconds now);
  void Join(const core::Activity& event);
};

}  // namespace ui::screen1
